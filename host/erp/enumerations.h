#pragma once

#include "host/values/values.h"

namespace velonte {

enum class PartyKind { Customer = 0, Supplier = 1 };
const Enumeration& EnumerationOf(PartyKind);

// The kind of document that a note refers to.
enum class ReferredDocument {
    SalesInvoice = 5,
    AccompanyingInvoice = 6,
    CreditNote = 7,
    Receipt = 8,
    Other = 9,
    PurchaseInvoice = 13,
    PurchaseCreditNote = 14,
};
const Enumeration& EnumerationOf(ReferredDocument);

enum class PaymentType {
    Cash = 0,
    BankTransfer = 1,
    Cheque = 2,
    BankReceipt = 4,
    DirectDebit = 5,
    Draft = 12,
    PromissoryNote = 13,
};
const Enumeration& EnumerationOf(PaymentType);

enum class InvoiceKind {
    SalesInvoice,
    CreditNote,
    AccompanyingInvoice,
    Receipt,
    PurchaseInvoice,
    PurchaseCreditNote
};
const Enumeration& EnumerationOf(InvoiceKind);

// A description line is only a text. The other two are priced; `Goods` is for an item kept in stock.
enum class LineKind { Description = 1, Service = 2, Goods = 3 };
const Enumeration& EnumerationOf(LineKind);

enum class Side { Debit = 0, Credit = 1 };
const Enumeration& EnumerationOf(Side);

// Where a journal entry is registered: on its own, or as the posting of an invoice.
enum class EntryKind { Pure = 0, IssuedDocument = 1, ReceivedDocument = 2 };
const Enumeration& EnumerationOf(EntryKind);

enum class EntryStatus { Final = 0, Provisional = 1 };
const Enumeration& EnumerationOf(EntryStatus);

// What a journal entry posts.
enum class EntryDocument { Invoice = 0, CreditNote = 1, None = 2 };
const Enumeration& EnumerationOf(EntryDocument);

enum class OpenItemRowKind { Instalment = 0, Payment = 1 };
const Enumeration& EnumerationOf(OpenItemRowKind);

}  // namespace velonte
