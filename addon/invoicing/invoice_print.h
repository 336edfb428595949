#pragma once

#include <string_view>

#include "host/reports/report.h"

namespace velonte {

// The functions by which the invoice layouts read an invoice that their queries cannot: its VAT summary,
// in its own currency and in the company's, its references, its instalments and its customer's notes.
// Whoever prints an invoice, the invoicing run or a clerk who prints it again, answers through them, so
// that every print of an invoice shows the same figures.
class InvoicePrintFunctions {
public:
    // The id of the function that the layout names, whatever the case of its letters; 0 for none.
    static int Find(const ReportRequest& request);
    // About that invoice, and the notes of that customer. False for a request that is none of these.
    bool Answer(ReportRequest& request, int invoice, std::string_view customer);

    // The customer's notes are read one a call; each print starts again from the first.
    void StartPrint() { nextCustomerNote_ = 0; }

private:
    int nextCustomerNote_ = 0;
};

}  // namespace velonte
