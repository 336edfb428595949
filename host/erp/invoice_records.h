#pragma once

#include <initializer_list>

#include "host/erp/document_records.h"
#include "host/erp/parties.h"

// Sales and purchase documents share their tables, so a query for one sort has a condition on `Kind`.
// Amounts are in the invoice's currency unless their name says otherwise. Each column is named as its
// member, the totals' too.
namespace velonte {

struct InvoiceTotals {
    // Given by whoever makes the invoice. The stamp duty is never a line.
    MoneyValue StampDuty;
    StringValue StampDutyVatCode;

    // Worked out by the save: the sum of the lines, the VAT, and those two with the stamp duty.
    MoneyValue Taxable;
    MoneyValue Tax;
    MoneyValue Total;
    // The stamp duty in the company's currency, as the entry posts it. The VAT summary's row of its code
    // holds it too, in both currencies.
    MoneyValue CompanyStampDuty;
};

// The name, address, VAT number and payment terms are the party's, as they were when it was applied.
struct InvoiceRecord : DocumentRecord, PostalAddress, PaymentTerms {
    static constexpr std::string_view TableName = "Invoices";
    InvoiceRecord() { BindColumns(*this); }
    void Describe(Columns& columns);

    bool IsSale() const { return PartyType == PartyKind::Customer; }
    bool IsCreditNote() const {
        return Kind == InvoiceKind::CreditNote || Kind == InvoiceKind::PurchaseCreditNote;
    }
    // "000012 del 15/03/2005"
    std::string Caption() const;

    EnumOf<InvoiceKind> Kind;
    StringValue Register;
    // The year whose counter gave the number. Left 0, the save takes that of `Date`.
    IntValue Year;
    StringValue Number;
    DateValue Date;
    // Left empty, the save takes `Date` for both. The second is the VAT competence date.
    DateValue PostingDate;
    DateValue VatDate;

    EnumOf<PartyKind> PartyType;
    StringValue Party;
    StringValue VatNumber;
    StringValue CustomerReference;
    // How the supplier has numbered and dated a purchase invoice.
    StringValue SupplierNumber;
    DateValue SupplierDate;

    StringValue Currency;
    StringValue Template;
    InvoiceTotals Totals;

    BoolValue Issued;
    BoolValue Posted;
    // False for a trial invoice.
    BoolValue Stored;
    BoolValue Closed;
    // 0 unless posted. Only a sale has an open item.
    LongValue EntryId;
    LongValue OpenItemId;
};
using SalesDocumentRecord = InvoiceRecord;
using PurchaseDocumentRecord = InvoiceRecord;

struct InvoiceLineRecord : DocumentLineRecord {
    static constexpr std::string_view TableName = "InvoiceLines";
    InvoiceLineRecord() { BindColumns(*this); }
    void Describe(Columns& columns);

    EnumOf<LineKind> Kind{LineKind::Service};
    // May be blank.
    StringValue Item;
    StringValue Description;
    StringValue UnitOfMeasure;
    QuantityValue Quantity;
    MoneyValue UnitPrice;
    // Quantity times price, rounded; worked out by the save.
    MoneyValue Amount;
    StringValue VatCode;

    // What was carried.
    LongValue Parcels;
    QuantityValue Weight;
    QuantityValue Volume;
    QuantityValue TaxedWeight;
    // What a driver did.
    QuantityValue Kilometres;
    QuantityValue Pickups;
    QuantityValue Deliveries;

    StringValue Reference;
    StringValue CustomerReference;
    StringValue Town;
    StringValue JobOrder;
    StringValue CostCentre;
};

// One row for each VAT code of the lines and of the stamp duty. Key order is that of the codes.
struct InvoiceVatRecord : SqlRecord {
    static constexpr std::string_view TableName = "InvoiceVatSummary";
    InvoiceVatRecord() { BindColumns(*this); }
    void Describe(Columns& columns);

    LongValue Id;
    StringValue VatCode;
    MoneyValue Taxable;
    MoneyValue Tax;
    MoneyValue Total;
    MoneyValue CompanyTaxable;
    MoneyValue CompanyTax;
    MoneyValue CompanyTotal;
};

// Another document that the invoice refers to.
struct InvoiceReferenceRecord : DocumentLineRecord {
    static constexpr std::string_view TableName = "InvoiceReferences";
    InvoiceReferenceRecord() { BindColumns(*this); }
    void Describe(Columns& columns);

    // What it is, such as "Ordine".
    StringValue Document;
    DateValue Date;
    StringValue Number;
};

// Together the instalments make the invoice's total.
struct InvoiceInstalmentRecord : DocumentLineRecord {
    static constexpr std::string_view TableName = "InvoiceInstalments";
    InvoiceInstalmentRecord() { BindColumns(*this); }
    void Describe(Columns& columns);

    DateValue DueDate;
    // Its share of the lines and the stamp duty, and its share of the VAT.
    MoneyValue Taxable;
    MoneyValue Tax;
};

using SalesDocumentDetailRecord1 = InvoiceVatRecord;
using SalesDocumentDetailRecord2 = InvoiceReferenceRecord;
using SalesDocumentDetailRecord3 = InvoiceInstalmentRecord;

struct SalesDocumentReader {
    static std::optional<SalesDocumentRecord> LoadById(int id);
};

// The caption of the invoice with that id if it is of one of those kinds, else the empty text.
std::string InvoiceCaption(int id, std::initializer_list<InvoiceKind> kinds);

// The condition on the kind of the documents that are of one of those kinds.
std::vector<Operand> KindsAsOperands(const std::vector<InvoiceKind>& kinds);

// The stored documents of those kinds in the working year, by number. The kinds are all sales or all
// purchases, which share a register and so one series of numbers.
class DocumentNumberLink : public Lookup<InvoiceRecord> {
public:
    explicit DocumentNumberLink(std::vector<InvoiceKind> kinds);

    std::string_view RunForm() const override;

private:
    void DefineQuery(TableCursor& query) override;
    std::string Summary() override;
    std::vector<const DataValue*> SummaryColumns() override;

    std::vector<InvoiceKind> kinds_;
};
using SalesDocumentLink = DocumentNumberLink;

inline constexpr std::string_view RunFormFattureVendita = "RunFormFattureVendita";
inline constexpr std::string_view RunFormFattureAcquisto = "RunFormFattureAcquisto";

}  // namespace velonte
