#pragma once

#include "addon/tables/waybill.h"
#include "host/erp/parties.h"

// The VAT code that a delivery's freight and fees are billed under. Its totals at pricing, its own
// invoice and the periodic invoicing all take it from here, so that a customer has one code on one day
// whichever way he is billed.
namespace velonte {

// The customer's alternative code while it holds on the waybill's date, else the waybill's own. The
// advanced expenses and the stamp duty keep their own codes.
std::string BilledVatCode(const TOrbBollette& waybill, const std::optional<CustomerRecord>& customer);

// The same for the waybill's own customer, read now.
std::string BilledVatCode(const TOrbBollette& waybill);

}  // namespace velonte
