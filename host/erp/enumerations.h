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

}  // namespace velonte
