#include "host/erp/enumerations.h"

namespace velonte {

const Enumeration& EnumerationOf(PartyKind) {
    using enum PartyKind;
    static const Enumeration enumeration{49, {{Customer, "Cliente"}, {Supplier, "Fornitore"}}};
    return enumeration;
}

const Enumeration& EnumerationOf(ReferredDocument) {
    using enum ReferredDocument;
    static const Enumeration enumeration{102,
                                         {{SalesInvoice, "Fattura di vendita"},
                                          {AccompanyingInvoice, "Fattura accompagnatoria"},
                                          {CreditNote, "Nota di credito"},
                                          {Receipt, "Ricevuta fiscale"},
                                          {Other, "Altro"},
                                          {PurchaseInvoice, "Fattura di acquisto"},
                                          {PurchaseCreditNote, "Nota di credito ricevuta"}}};
    return enumeration;
}

}  // namespace velonte
