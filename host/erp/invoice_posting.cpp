/*
 * Writes the journal entry of an invoice and, for a sale, its open item, and removes both again.
 * PostInvoice makes the entry first because the rows of the open item carry its id. Both documents
 * are saved through WriteDocument, which turns a refusal into an Error. The invoice record holds
 * the two ids that RemovePosting later works from; they are set and cleared in memory here, and
 * storing the invoice is left to the caller.
 */
#include "host/erp/invoice_posting.h"

#include <cmath>

#include "host/erp/journal.h"
#include "host/erp/open_items.h"
#include "host/values/format.h"

namespace velonte {
namespace {

// Starts the object's document, has it filled, saves it and returns its id.
template <class Object, class Fill>
int WriteDocument(Object&& object, Fill fill) {
    // Gathers what the document reports, so that the Error carries its own reason for refusing to
    // start or to save.
    MessageCollector refusal;
    object.AttachMessages(refusal);
    if (!object.NewDocument()) throw Error(refusal.Text());
    fill(object);
    if (!object.SaveDocument()) throw Error(refusal.Text());
    // Read after the save has succeeded, so the caller does not get the id of a document that was
    // refused.
    return object.GetHeader().Id;
}

// A sale debits the party and its credit note credits it; a purchase credits the party and its
// credit note debits it. The two flags differ in exactly the two debit cases.
Side PartySide(const InvoiceRecord& invoice) {
    return invoice.IsSale() != invoice.IsCreditNote() ? Side::Debit : Side::Credit;
}

std::string Title(const InvoiceRecord& invoice) {
    return HostFormatText("%s %s", invoice.Kind, invoice.Caption());
}

void FillEntryHeader(JournalEntryRecord& entry, const InvoiceRecord& invoice) {
    entry.Template = invoice.Template;
    entry.PostingDate = invoice.PostingDate;
    entry.DocumentDate = invoice.Date;
    entry.VatDate = invoice.VatDate;
    entry.DocumentNumber = invoice.Number;
    entry.Currency = invoice.Currency;
    entry.DocumentType = invoice.IsCreditNote() ? EntryDocument::CreditNote : EntryDocument::Invoice;
    entry.InvoiceId = invoice.Id;
    entry.PartyType = invoice.PartyType;
    entry.Party = invoice.Party;
}

// The company's amounts come from the VAT summary, so that the books agree with the printed invoice.
void FillEntryLines(JournalEntryObject& entry, const InvoiceRecord& invoice, const InvoiceAmounts& amounts,
                    std::string_view partyAccount) {
    const auto accounts = Find<AccountingTemplateRecord>(invoice.Template);
    if (!accounts) throw Error(HostFormatText("Il modello contabile '%s' non esiste.", invoice.Template));
    // Returns the new line so that the caller can add what only some lines have, such as the
    // party.
    const auto post = [&](std::string_view account, Side side, double value,
                          double companyAmount) -> JournalLineRecord& {
        JournalLineRecord& line = entry.NewLine();
        line.Reason = accounts->Reason;
        line.Date = invoice.PostingDate;
        line.Account = account;
        line.DebitOrCredit = side;
        line.Currency = invoice.Currency;
        line.CurrencyAmount = value;
        line.Amount = companyAmount;
        line.Text = Title(invoice);
        line.MakePositive();
        return line;
    };

    // Summed from the converted rows, not converted anew from the invoice's totals, which could
    // round differently and leave the entry out of step with the summary.
    double companyTaxable = 0;
    double companyTax = 0;
    for (const InvoiceVatRecord& row : amounts.vatSummary) {
        companyTaxable += row.CompanyTaxable;
        companyTax += row.CompanyTax;
    }
    const InvoiceTotals& totals = invoice.Totals;
    JournalLineRecord& partyLine =
        post(partyAccount, PartySide(invoice), totals.Total, companyTaxable + companyTax);
    // Completed before the next line is added, so the reference is not needed after that.
    partyLine.PartyType = invoice.PartyType;
    partyLine.Party = invoice.Party;

    const Side other = Opposite(PartySide(invoice));
    // The VAT summary includes the stamp duty, so it is taken out here and posted on its own line
    // below. With lines of 100, tax 22 and duty 2, the party's 124 stands against 100, 22 and 2.
    post(accounts->LinesAccount, other, totals.Taxable, companyTaxable - totals.CompanyStampDuty);
    // A document without tax gets no VAT line, and the same holds for the duty, so no line of zero
    // is written for either.
    if (!totals.Tax.IsBlank()) post(accounts->VatAccount, other, totals.Tax, companyTax);
    if (!totals.StampDuty.IsBlank())
        post(accounts->StampDutyAccount, other, totals.StampDuty, totals.CompanyStampDuty);
}

void FillOpenItem(ADMPartiteAttiveObj& item, const InvoiceRecord& invoice, const InvoiceAmounts& amounts) {
    OpenItemRecord& master = item.GetMaster();
    master.InvoiceId = invoice.Id;
    master.DocumentNumber = invoice.Number;
    master.DocumentDate = invoice.Date;
    master.Party = invoice.Party;
    master.Currency = invoice.Currency;
    master.Total = invoice.Totals.Total;
    for (const InvoiceInstalmentRecord& instalment : amounts.instalments) {
        const double amount = instalment.Taxable + instalment.Tax;
        // Appends after the last row, which keeps the order of the instalments.
        OpenItemRowRecord& row = item.InsertRow(item.GetLastRowIndex() + 1);
        row.Instalment = instalment.Line;
        row.Date = instalment.DueDate;
        row.Payment = invoice.Payment;
        // The amount is stored without its sign, so the side has to express it: an instalment of
        // -50 on a sale becomes 50 in credit.
        row.DebitOrCredit = amount < 0 ? Opposite(PartySide(invoice)) : PartySide(invoice);
        row.Amount = std::abs(amount);
        row.Text = Title(invoice);
        // Already set by PostInvoice when this runs.
        row.EntryId = invoice.EntryId;
    }
}

}  // namespace

void PostInvoice(InvoiceRecord& invoice, const InvoiceAmounts& amounts, std::string_view partyAccount) {
    const EntryKind kind = invoice.IsSale() ? EntryKind::IssuedDocument : EntryKind::ReceivedDocument;
    invoice.EntryId = WriteDocument(ADMDocPrimaNotaEmessoObj(kind), [&](JournalEntryObject& entry) {
        FillEntryHeader(entry.GetHeader(), invoice);
        FillEntryLines(entry, invoice, amounts, partyAccount);
    });
    // A purchase ends with its journal entry, and its OpenItemId is left as it was.
    if (!invoice.IsSale()) return;
    invoice.OpenItemId = WriteDocument(
        ADMPartiteAttiveObj(), [&](ADMPartiteAttiveObj& item) { FillOpenItem(item, invoice, amounts); });
}

// Does nothing for an invoice with neither id, so it can be called on one that was not posted.
void RemovePosting(InvoiceRecord& invoice) {
    if (!invoice.OpenItemId.IsBlank()) {
        // Tested before the first deletion, so a refusal leaves the open item, the entry and both
        // ids as they were.
        if (HasPayments(invoice.OpenItemId)) {
            throw Error(HostFormatText(
                "Il documento %s ha già dei pagamenti: non può essere eliminato né modificato.",
                invoice.Caption()));
        }
        DeleteRowsOf<OpenItemRowRecord, OpenItemRecord>(invoice.OpenItemId);
    }
    if (!invoice.EntryId.IsBlank()) DeleteRowsOf<JournalLineRecord, JournalEntryRecord>(invoice.EntryId);
    // With the ids blank, a second call deletes nothing and the invoice no longer points at rows
    // that are gone.
    Clear(invoice.EntryId, invoice.OpenItemId);
}

}  // namespace velonte
