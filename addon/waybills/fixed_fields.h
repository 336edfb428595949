#pragma once

#include "addon/tables/waybill.h"

// What a stored delivery may no longer change. Its invoice, of the invoicing run or its own, bills its
// customer on the terms of its freight term, contract, currency and zone, for its quantities, amounts,
// charges and parcels, under its date and fiscal number: changed, the waybill would no longer say what
// the invoice bills. An issued delivery keeps its freight term and its number, which say whether a run
// bills it and leave no hole in its receipt book. Notes, references, names and addresses stay the
// clerk's to correct.
namespace velonte {

// The fields that the waybill, as it stands, fixes: none on a pickup, or on a delivery that is neither
// issued nor invoiced. On an invoiced one they include the code, branch, town and province of the other
// end of the shipment, which give its zone and forwarding.
std::vector<DataValue*> FixedFields(TOrbBollette& waybill);

// Whether its charge and parcel rows are fixed too, as those of an invoiced delivery are.
bool FixesRows(const TOrbBollette& waybill);

// Why the stored waybill fixes them, for a clerk whose change of one is refused.
std::string WhyFixed(const TOrbBollette& stored);

// The invoice that bills the waybill, as the clerk reads it: 000001 del 31/03/2005.
std::string InvoiceCaptionOf(const TOrbBollette& waybill);

}  // namespace velonte
