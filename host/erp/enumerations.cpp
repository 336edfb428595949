/*
 * Pairs the values of each enumeration with the Italian words shown for them. The overloads of
 * EnumerationOf are told apart by the type of an argument whose value is never used, so generic
 * code can pass any value of the type. Each overload builds its table at the first call and then
 * returns a reference to that same table.
 */
#include "host/erp/enumerations.h"

namespace velonte {

const Enumeration& EnumerationOf(PartyKind) {
    using enum PartyKind;
    // A static local is built once, even when several threads call at the same time, and the
    // reference to it stays valid until the program ends. The number before the values differs in
    // every overload here.
    static const Enumeration enumeration{49, {{Customer, "Cliente"}, {Supplier, "Fornitore"}}};
    return enumeration;
}

// Several enumerations share names such as CreditNote. Each `using enum` is confined to its
// function, so the same short name means another type in the next one.
const Enumeration& EnumerationOf(ReferredDocument) {
    using enum ReferredDocument;
    // These words are kept apart from those of InvoiceKind: a SalesInvoice is "Fattura di vendita"
    // here and plain "Fattura" there, and Other exists only here. A change of wording in one does
    // not reach the other.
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

const Enumeration& EnumerationOf(PaymentType) {
    using enum PaymentType;
    // Draft is a bill of exchange, not an unfinished document, and BankReceipt is a way of paying,
    // unlike the Receipt of InvoiceKind, which is a document.
    static const Enumeration enumeration{41,
                                         {{Cash, "Rimessa diretta"},
                                          {BankTransfer, "Bonifico"},
                                          {Cheque, "Assegno"},
                                          {BankReceipt, "Ricevuta bancaria"},
                                          {DirectDebit, "Addebito diretto"},
                                          {Draft, "Tratta"},
                                          {PromissoryNote, "Cambiale"}}};
    return enumeration;
}

const Enumeration& EnumerationOf(InvoiceKind) {
    using enum InvoiceKind;
    static const Enumeration enumeration{52,
                                         {{SalesInvoice, "Fattura"},
                                          {CreditNote, "Nota di credito"},
                                          {AccompanyingInvoice, "Fattura accompagnatoria"},
                                          {Receipt, "Ricevuta fiscale"},
                                          {PurchaseInvoice, "Fattura di acquisto"},
                                          {PurchaseCreditNote, "Nota di credito ricevuta"}}};
    return enumeration;
}

const Enumeration& EnumerationOf(LineKind) {
    using enum LineKind;
    // Description is a kind of its own beside services and goods, so code that goes through the
    // lines of a document has three cases to handle.
    static const Enumeration enumeration{
        54, {{Description, "Descrizione"}, {Service, "Servizio"}, {Goods, "Merce"}}};
    return enumeration;
}

const Enumeration& EnumerationOf(Side) {
    using enum Side;
    // The two sides of double-entry bookkeeping: "Dare" is debit and "Avere" is credit.
    static const Enumeration enumeration{76, {{Debit, "Dare"}, {Credit, "Avere"}}};
    return enumeration;
}

const Enumeration& EnumerationOf(EntryKind) {
    using enum EntryKind;
    static const Enumeration enumeration{95,
                                         {{Pure, "Prima nota"},
                                          {IssuedDocument, "Documento emesso"},
                                          {ReceivedDocument, "Documento ricevuto"}}};
    return enumeration;
}

const Enumeration& EnumerationOf(EntryStatus) {
    using enum EntryStatus;
    static const Enumeration enumeration{142, {{Final, "Definitiva"}, {Provisional, "Provvisoria"}}};
    return enumeration;
}

const Enumeration& EnumerationOf(EntryDocument) {
    using enum EntryDocument;
    // Coarser than InvoiceKind: it does not tell sales from purchases, and None stands for an
    // entry without a document.
    static const Enumeration enumeration{
        5, {{Invoice, "Fattura"}, {CreditNote, "Nota di credito"}, {None, "Nessuno"}}};
    return enumeration;
}

const Enumeration& EnumerationOf(OpenItemRowKind) {
    using enum OpenItemRowKind;
    static const Enumeration enumeration{84, {{Instalment, "Rata"}, {Payment, "Pagamento"}}};
    return enumeration;
}

}  // namespace velonte
