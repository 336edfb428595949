#pragma once

#include "host/erp/invoice_amounts.h"

// Both work inside the Transaction that writes the invoice. They set its `EntryId` and `OpenItemId`, and
// refuse by throwing Error.
namespace velonte {

// Writes the journal entry and, for a sale, the open item.
void PostInvoice(InvoiceRecord& invoice, const InvoiceAmounts& amounts, std::string_view partyAccount);

// Deletes them, unless there are payments.
void RemovePosting(InvoiceRecord& invoice);

}  // namespace velonte
