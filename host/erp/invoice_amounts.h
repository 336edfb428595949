#pragma once

#include <map>

#include "host/erp/currencies.h"
#include "host/erp/invoice_records.h"

namespace velonte {

struct InvoiceAmounts {
    std::vector<InvoiceVatRecord> vatSummary;
    std::vector<InvoiceInstalmentRecord> instalments;
};

// Fills the invoice's totals from the sum of its lines under each VAT code. VAT is rounded once for each
// code. Throws Error for an unknown code or a missing rate.
InvoiceAmounts ComputeAmounts(InvoiceRecord& invoice, std::map<std::string, double> taxableByCode,
                              const CurrencyRounder& currency);

}  // namespace velonte
