/*
 * Maps the invoice header and its four kinds of rows to table columns, keys, references and
 * indexes, and answers small read questions about stored invoices. The rows hang on the header by
 * its `Id`, so deleting or reading an invoice means going through that id in each table. Sales and
 * purchases lie in the same table, so the readers here test the party type or the kind after or
 * within the query. DocumentNumberLink builds its lookup from a list of kinds, which decides both
 * its rows and its form.
 */
#include "host/erp/invoice_records.h"

#include <algorithm>

#include "host/erp/currencies.h"
#include "host/erp/fiscal_counters.h"
#include "host/erp/journal.h"
#include "host/erp/open_items.h"
#include "host/erp/parties.h"
#include "host/forms/working_date.h"
#include "host/values/format.h"

namespace velonte {

// The members of `Totals` are stored as plain columns of the header, beside its own. A new member
// of the record or of the totals has to be added here to be stored.
void InvoiceRecord::Describe(Columns& columns) {
    DocumentRecord::Describe(columns);
    columns.Stored("Kind", Kind);
    columns.Stored("Register", Register, CodeLength).Code();
    columns.Stored("Year", Year);
    columns.Stored("Number", Number, FiscalNumberLength);
    columns.Stored("Date", Date);
    columns.Stored("PostingDate", PostingDate);
    columns.Stored("VatDate", VatDate);
    columns.Stored("PartyType", PartyType);
    columns.Stored("Party", Party, PartyLength).Code();
    DescribeAddress(columns);
    columns.Stored("VatNumber", VatNumber, VatNumberLength).Code();
    DescribeTerms(columns);
    columns.Stored("CustomerReference", CustomerReference, ReferenceLength);
    columns.Stored("SupplierNumber", SupplierNumber, 20);
    columns.Stored("SupplierDate", SupplierDate);
    columns.Stored("Currency", Currency, CodeLength).Code();
    columns.Stored("Template", Template, CodeLength).Code();
    columns.Stored("StampDuty", Totals.StampDuty);
    columns.Stored("StampDutyVatCode", Totals.StampDutyVatCode, VatCodeLength).Code();
    columns.Stored("Taxable", Totals.Taxable);
    columns.Stored("Tax", Totals.Tax);
    columns.Stored("Total", Totals.Total);
    columns.Stored("CompanyStampDuty", Totals.CompanyStampDuty).Since(2);
    columns.Stored("Issued", Issued);
    columns.Stored("Posted", Posted);
    columns.Stored("Stored", Stored);
    columns.Stored("Closed", Closed);
    columns.Stored("EntryId", EntryId);
    columns.Stored("OpenItemId", OpenItemId);
    columns.Names<VatRegisterRecord>(Register);
    // A party is found by type and code together, so a customer and a supplier may bear the same
    // code.
    columns.Names<CustomerSupplierRecord>(PartyType, Party);
    columns.Names<CurrencyRecord>(Currency);
    columns.Names<AccountingTemplateRecord>(Template);
    columns.Names<VatCodeRecord>(Totals.StampDutyVatCode);
    columns.Names<JournalEntryRecord>(EntryId);
    columns.Names<OpenItemRecord>(OpenItemId);
    columns.Caption("fatture");
    // FindInSeries searches by these three columns. They don't identify a row by themselves: a
    // trial invoice skips the number check and may repeat a stored one's number.
    columns.Index(Register, Year, Number);
    // Fits DocumentNumberLink, which picks by kind and goes by number.
    columns.Index(Kind, Number);
    columns.Index(Party, Kind, Date);
    columns.Index(PartyType, Id);
}

std::string InvoiceRecord::Caption() const { return HostFormatText("%s del %s", Number, Date); }

void InvoiceLineRecord::Describe(Columns& columns) {
    DocumentLineRecord::Describe(columns);
    columns.Stored("Kind", Kind);
    columns.Stored("Item", Item, ItemLength).Code();
    columns.Stored("Description", Description, 128);
    columns.Stored("UnitOfMeasure", UnitOfMeasure, CodeLength).Code();
    columns.Stored("Quantity", Quantity);
    columns.Stored("UnitPrice", UnitPrice);
    columns.Stored("Amount", Amount);
    columns.Stored("VatCode", VatCode, VatCodeLength).Code();
    columns.Stored("Parcels", Parcels);
    columns.Stored("Weight", Weight);
    columns.Stored("Volume", Volume);
    columns.Stored("TaxedWeight", TaxedWeight);
    columns.Stored("Kilometres", Kilometres);
    columns.Stored("Pickups", Pickups);
    columns.Stored("Deliveries", Deliveries);
    columns.Stored("Reference", Reference, ReferenceLength);
    columns.Stored("CustomerReference", CustomerReference, ReferenceLength);
    columns.Stored("Town", Town, 32);
    columns.Stored("JobOrder", JobOrder, JobOrderLength).Code();
    columns.Stored("CostCentre", CostCentre, CodeLength).Code();
    // A line's `Id` is that of its invoice, not one of its own.
    columns.BelongsTo<InvoiceRecord>(Id);
    columns.Names<ItemRecord>(Item);
    columns.Names<VatCodeRecord>(VatCode);
    columns.Names<JobOrderRecord>(JobOrder);
    columns.Names<CostCentreRecord>(CostCentre);
    columns.Caption("righe delle fatture");
}

// This row has no line number: invoice id and VAT code are its key. Two lines with the same code
// must therefore be summed before they get here, as InvoiceObject::PriceLines does with its map.
void InvoiceVatRecord::Describe(Columns& columns) {
    columns.Key("Id", Id);
    columns.Key("VatCode", VatCode, VatCodeLength).Code();
    columns.Stored("Taxable", Taxable);
    columns.Stored("Tax", Tax);
    columns.Stored("Total", Total);
    columns.Stored("CompanyTaxable", CompanyTaxable);
    columns.Stored("CompanyTax", CompanyTax);
    columns.Stored("CompanyTotal", CompanyTotal);
    columns.BelongsTo<InvoiceRecord>(Id);
    columns.Names<VatCodeRecord>(VatCode);
    columns.Caption("riepiloghi IVA delle fatture");
}

void InvoiceReferenceRecord::Describe(Columns& columns) {
    DocumentLineRecord::Describe(columns);
    columns.Stored("Document", Document, ReferenceLength);
    columns.Stored("Date", Date);
    columns.Stored("Number", Number, ReferenceLength);
    columns.BelongsTo<InvoiceRecord>(Id);
    columns.Caption("riferimenti delle fatture");
}

// There is no column for the instalment's total, which is `Taxable` plus `Tax`.
void InvoiceInstalmentRecord::Describe(Columns& columns) {
    DocumentLineRecord::Describe(columns);
    columns.Stored("DueDate", DueDate);
    columns.Stored("Taxable", Taxable);
    columns.Stored("Tax", Tax);
    columns.BelongsTo<InvoiceRecord>(Id);
    columns.Caption("rate delle fatture");
}

// The id of a purchase finds a row too, as the table is shared, so it is dropped here and gives
// nullopt like an unknown id.
std::optional<SalesDocumentRecord> SalesDocumentReader::LoadById(int id) {
    auto invoice = Find<InvoiceRecord>(id);
    if (invoice && !invoice->IsSale()) invoice.reset();
    return invoice;
}

// Id 0 stands for no invoice and is answered without a read. An unknown id, another kind and an
// empty list of kinds all give the empty text.
std::string InvoiceCaption(int id, std::initializer_list<InvoiceKind> kinds) {
    const auto invoice = id == 0 ? std::nullopt : Find<InvoiceRecord>(id);
    return invoice && std::ranges::find(kinds, invoice->Kind.Get()) != kinds.end() ? invoice->Caption() : "";
}

std::vector<Operand> KindsAsOperands(const std::vector<InvoiceKind>& kinds) {
    std::vector<Operand> operands;
    for (const InvoiceKind kind : kinds) operands.emplace_back(kind);
    return operands;
}

DocumentNumberLink::DocumentNumberLink(std::vector<InvoiceKind> kinds)
    : Lookup({}, &InvoiceRecord::Number, &InvoiceRecord::Name), kinds_(std::move(kinds)) {}

// The first kind speaks for the whole list, which is why sales and purchases must not be mixed in
// one link. With an empty list `at` throws std::out_of_range.
std::string_view DocumentNumberLink::RunForm() const {
    const InvoiceKind kind = kinds_.at(0);
    const bool isPurchase = kind == InvoiceKind::PurchaseInvoice || kind == InvoiceKind::PurchaseCreditNote;
    return isPurchase ? RunFormFattureAcquisto : RunFormFattureVendita;
}

// Trial invoices are left out. The year is tested on `Date`, not on `Year`; for a stored invoice
// with a register the two agree, because CheckNumber refuses a date outside its year. With working
// year 2005 the range runs from 1 January to 31 December 2005.
void DocumentNumberLink::DefineQuery(TableCursor& query) {
    query.WhereIn(Record.Kind, KindsAsOperands(kinds_))
        .Where(Record.Stored, true)
        .WhereBetween(Record.Date, MakeDate(WorkingYear(), 1, 1), MakeDate(WorkingYear(), 12, 31));
}

std::string DocumentNumberLink::Summary() { return HostFormatText("%s, %s", Record.Date, Record.Name); }

// The same two columns that Summary formats; change them together.
std::vector<const DataValue*> DocumentNumberLink::SummaryColumns() { return {&Record.Date, &Record.Name}; }

}  // namespace velonte
