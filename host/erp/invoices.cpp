/*
 * Takes an invoice from its defaults through its save to its deletion, keeping rows, posting and
 * register counter in step. A save runs BeforeWrite, which completes and checks the header,
 * replaces the computed rows and posts, and then AfterWrite, which adds the references and moves
 * the counter. A deletion is refused in BeforeDelete or finished in AfterDelete. These steps share
 * the header, whose `Year`, `Register` and `Stored` choose the counter, if there is one. Errors
 * are thrown midway, so the work relies on the surrounding Transaction to undo it.
 */
#include "host/erp/invoices.h"

#include "host/erp/core_application.h"
#include "host/erp/fiscal_counters.h"
#include "host/erp/invoice_amounts.h"
#include "host/erp/invoice_posting.h"
#include "host/forms/working_date.h"
#include "host/values/format.h"

namespace velonte {
namespace {

// Needs `Year` filled in, so during a save it may be called only after CompleteHeader.
FiscalSeries SeriesOf(const InvoiceRecord& invoice) {
    return FiscalSeries::OfVatRegister(invoice.Register, invoice.Year);
}

// Trial invoices and those without a register neither move the counter nor hold up a deletion.
bool UsesCounter(const InvoiceRecord& invoice) { return invoice.Stored && !invoice.Register.IsBlank(); }

// The stored invoice that has this number in the same register and year; only its id and date are read.
std::optional<InvoiceRecord> FindInSeries(const InvoiceRecord& invoice, std::string_view number) {
    InvoiceRecord other;
    TableCursor query(other);
    // The condition on `Stored` lets a trial invoice carry a number without blocking it for a real
    // one.
    query.Select(other.Date)
        .Where(other.Register, invoice.Register)
        .Where(other.Year, invoice.Year)
        .Where(other.Number, number)
        .Where(other.Stored, true);
    return query.ReadFirst() ? std::optional(other) : std::nullopt;
}

// The function returned keeps a reference to the invoice, so it must not outlive it. It asks the
// table at each call, and its answer therefore depends on whether the invoice's own row is already
// written or already deleted.
FiscalSeries::NumberHolder HoldersBeside(const InvoiceRecord& invoice) {
    return [&invoice](const std::string& number) {
        const auto holder = FindInSeries(invoice, number);
        return holder ? std::optional(holder->Date) : std::nullopt;
    };
}

}  // namespace

void CheckNewInvoiceDate(PartyKind kind) {
    const std::string book = kind == PartyKind::Customer
                                 ? CoreApplication::GetCompany().SalesRegister.Get()
                                 : CoreApplication::GetPurchaseSettings().Register.Get();
    // Without a register there is no series whose dates could be broken, so nothing is checked.
    if (!book.empty())
        FiscalSeries::OfVatRegister(book, WorkingYear()).CheckNextDate(DateValue(GetWorkingDate()));
}

// Clears what the previous invoice left, as the object can start several in turn. `PartyType` is
// set before IsSale, which reads it. A sale's `Kind` is not set here and is up to the caller.
void InvoiceObject::OnNew() {
    items_.clear();
    newReferences_.clear();
    InvoiceRecord& invoice = GetHeader();
    const CompanyRecord company = CoreApplication::GetCompany();
    invoice.PartyType = partyKind_;
    if (invoice.IsSale()) {
        invoice.Register = company.SalesRegister;
        invoice.Template = company.SalesTemplate;
    } else {
        const PurchaseSettings purchases = CoreApplication::GetPurchaseSettings();
        invoice.Kind = InvoiceKind::PurchaseInvoice;
        invoice.Register = purchases.Register;
        invoice.Template = purchases.Template;
    }
    invoice.Currency = company.Currency;
    invoice.Date = GetWorkingDate();
    // Uses the working year because the header's `Year` is still blank and gets its value in
    // CompleteHeader.
    invoice.Number = FiscalSeries::OfVatRegister(invoice.Register, WorkingYear()).Propose();
    invoice.Stored = true;
}

// An unknown code is still put in the header, with address, VAT number and terms emptied; the save
// then refuses it through RequireParty.
void InvoiceObject::ApplyParty(std::string_view code) {
    const auto party = Find<CustomerSupplierRecord>(partyKind_, code).value_or(CustomerSupplierRecord());
    InvoiceRecord& invoice = GetHeader();
    invoice.Party = code;
    invoice.VatNumber = party.VatNumber;
    // The casts copy just the address and the payment terms, each as a whole, and leave the rest
    // of the header alone.
    static_cast<PostalAddress&>(invoice) = party;
    static_cast<PaymentTerms&>(invoice) = party;
}

void InvoiceObject::ApplyCurrency(std::string_view code) { GetHeader().Currency = CurrencyOrCompanys(code); }

void InvoiceObject::ApplyAccountingTemplate(std::string_view code) {
    if (!code.empty()) GetHeader().Template = code;
}

void InvoiceObject::SetSaveOptions(SaveOptions options) {
    InvoiceRecord& invoice = GetHeader();
    invoice.Issued = options.issued;
    invoice.Posted = options.posted;
    invoice.Stored = options.stored;
}

InvoiceLineRecord& InvoiceObject::AddDescriptionLine(std::string_view text) {
    InvoiceLineRecord& line = NewLine();
    line.Kind = LineKind::Description;
    line.Description = text;
    return line;
}

InvoiceLineRecord& InvoiceObject::AddPricedLine(std::string_view item, double unitPrice,
                                                std::string_view vatCode) {
    const ItemRecord& master = FindItem(item);
    InvoiceLineRecord& line = NewLine();
    line.Item = item;
    // FindItem gives an empty record for an unknown code, recognised by its blank `Code`.
    line.Description = master.Code.IsBlank() ? line.Item : master.Description;
    line.UnitOfMeasure = master.UnitOfMeasure;
    line.Quantity = 1;
    line.UnitPrice = unitPrice;
    line.VatCode = vatCode;
    return line;
}

// Unknown codes are kept too, as empty records, so they are not searched again. A std::map leaves
// its elements in place as it grows, so the reference holds until OnNew clears the map.
const ItemRecord& InvoiceObject::FindItem(std::string_view code) {
    auto known = items_.find(code);
    if (known == items_.end())
        known = items_.emplace(code, Find<ItemRecord>(code).value_or(ItemRecord())).first;
    return known->second;
}

// The references wait in memory, numbered from 1, until AfterWrite inserts them at the first save.
void InvoiceObject::AddReference(std::string_view document, std::string_view number, const DateValue& date) {
    InvoiceReferenceRecord& reference = newReferences_.emplace_back();
    reference.Id = GetHeader().Id;
    reference.Line = std::ssize(newReferences_);
    reference.Document = document;
    reference.Number = number;
    reference.Date = date;
}

// The order matters: CheckNumber needs the year and the rounder needs the currency, both from
// CompleteHeader. Posting sets `EntryId` and `OpenItemId`, so it comes before the header is
// written.
void InvoiceObject::BeforeWrite() {
    InvoiceRecord& invoice = GetHeader();
    CompleteHeader();
    CheckNumber();
    const CustomerSupplierRecord party = RequireParty(partyKind_, invoice.Party);
    // A repeated save starts afresh: the old posting and computed rows go, or their replacements
    // would stand beside them. The references are not computed and stay. RemovePosting throws here
    // if there are payments.
    if (StoredHeader()) {
        RemovePosting(invoice);
        DeleteRowsOf<InvoiceVatRecord, InvoiceInstalmentRecord>(invoice.Id);
    }

    const CurrencyRounder currency(invoice.Currency);
    const InvoiceAmounts amounts = ComputeAmounts(invoice, PriceLines(currency), currency);
    for (const InvoiceVatRecord& row : amounts.vatSummary) Insert(row);
    for (const InvoiceInstalmentRecord& row : amounts.instalments) Insert(row);
    if (invoice.Posted) PostInvoice(invoice, amounts, party.Account);
}

void InvoiceObject::CompleteHeader() {
    InvoiceRecord& invoice = GetHeader();
    if (invoice.Date.IsBlank())
        throw Error(HostFormatText("Manca la data del documento '%s'.", invoice.Number));
    if (invoice.Year.IsBlank()) invoice.Year = invoice.Date.Year();
    if (invoice.PostingDate.IsBlank()) invoice.PostingDate = invoice.Date;
    if (invoice.VatDate.IsBlank()) invoice.VatDate = invoice.Date;
    ApplyCurrency(invoice.Currency);
    // A posted invoice is always an issued one, whatever the save options said.
    invoice.Posted = invoice.Posted && invoice.Issued;
}

void InvoiceObject::CheckNumber() const {
    const InvoiceRecord& invoice = GetHeader();
    if (!invoice.Stored) return;
    if (invoice.Number.IsBlank()) throw Error("Manca il numero del documento.");
    const auto holder = FindInSeries(invoice, invoice.Number);
    // On a repeated save the search finds the invoice itself, which is no duplicate.
    if (holder && holder->Id != invoice.Id) {
        throw Error(HostFormatText("Il numero '%s' è già usato nel registro '%s' per l'anno %s.",
                                   invoice.Number, invoice.Register, invoice.Year));
    }
    // For example, `Year` 2005 with a date of 10/01/2006 is refused when the invoice uses a
    // counter.
    if (UsesCounter(invoice) && invoice.Date.Year() != invoice.Year) {
        throw Error(
            HostFormatText("Il documento %s del %s non può stare nel %s: la sua data non è "
                           "di quell'anno.",
                           invoice.Number, invoice.Date, SeriesOf(invoice).Caption()));
    }
}

// Returns the sum of the lines under each VAT code.
std::map<std::string, double> InvoiceObject::PriceLines(const CurrencyRounder& currency) {
    std::map<std::string, double> taxable;
    for (InvoiceLineRecord& line : Lines()) {
        // Without this a description line, which has no VAT code, would add a blank code to the
        // sums.
        if (line.Kind == LineKind::Description) continue;
        // Each line is rounded before it is summed, so the sums match the stored amounts. With two
        // decimals, two lines of 0.3 at 1.11 give 0.33 each and 0.66 together, not the 0.67 of
        // rounding 0.666.
        line.Amount = currency.Round(line.Quantity * line.UnitPrice);
        taxable[line.VatCode.Get()] += line.Amount;
    }
    return taxable;
}

void InvoiceObject::AfterWrite() {
    const InvoiceRecord& invoice = GetHeader();
    if (!StoredHeader()) {
        for (const InvoiceReferenceRecord& reference : newReferences_) Insert(reference);
    }
    // Comes after the write so that the search for holders finds this invoice's number in use.
    if (UsesCounter(invoice)) SeriesOf(invoice).PassUsedNumbers(HoldersBeside(invoice));
}

// The later numbers go first, from the last down.
void InvoiceObject::BeforeDelete() {
    const InvoiceRecord& invoice = GetHeader();
    if (!UsesCounter(invoice)) return;
    const FiscalSeries series = SeriesOf(invoice);
    // If 000012 is the last number given, deleting 000010 is refused and the message names 000011
    // to 000012; deleting 000012 passes.
    const auto later = series.GivenAfter(invoice.Number);
    if (!later) return;
    const std::string given = later->first == later->last
                                  ? HostFormatText("il numero %s", later->first)
                                  : HostFormatText("i numeri da %s a %s", later->first, later->last);
    throw Error(
        HostFormatText("Il documento %s non può essere eliminato: il %s ha già dato %s. Annullare "
                       "prima i documenti dal %s in poi.",
                       invoice.Number, series.Caption(), given, later->first));
}

// RemovePosting may still refuse here because of a payment, after the row is gone, and its Error
// must undo the deletion too. The number is given back last, when the search no longer finds this
// invoice as its holder.
void InvoiceObject::AfterDelete() {
    InvoiceRecord& invoice = GetHeader();
    RemovePosting(invoice);
    DeleteRowsOf<InvoiceVatRecord, InvoiceReferenceRecord, InvoiceInstalmentRecord>(invoice.Id);
    if (UsesCounter(invoice)) SeriesOf(invoice).GiveBack(invoice.Number, HoldersBeside(invoice));
}

}  // namespace velonte
