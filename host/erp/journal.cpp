/*
 * Builds journal entries and lets them be saved only if they balance. AddLine records each value
 * in the entry's currency and converts it to the company's; BeforeWrite then checks the parties,
 * accounts and balance, and rounds both columns so that each still balances. For an issued
 * document's entry the VAT date is checked first, and a repeated save copies it to the invoice.
 * Lines depend on the header's currency and posting date, so these are set before lines are added.
 */
#include "host/erp/journal.h"

#include <algorithm>
#include <cmath>

#include "host/erp/core_application.h"
#include "host/erp/currencies.h"
#include "host/erp/fiscal_counters.h"
#include "host/erp/invoice_records.h"
#include "host/erp/parties.h"
#include "host/forms/working_date.h"
#include "host/values/format.h"

namespace velonte {

Side Opposite(Side side) { return side == Side::Debit ? Side::Credit : Side::Debit; }

void JournalEntryRecord::Describe(Columns& columns) {
    DocumentRecord::Describe(columns);
    columns.Stored("Kind", Kind);
    columns.Stored("Status", Status);
    columns.Stored("Template", Template, CodeLength).Code();
    columns.Stored("PostingDate", PostingDate);
    columns.Stored("DocumentDate", DocumentDate);
    columns.Stored("VatDate", VatDate);
    columns.Stored("DocumentNumber", DocumentNumber, FiscalNumberLength);
    columns.Stored("Currency", Currency, CodeLength).Code();
    columns.Stored("DocumentType", DocumentType);
    // Ties the entry to its invoice; the VAT date goes back to the invoice through this id.
    columns.Stored("InvoiceId", InvoiceId);
    columns.Stored("PartyType", PartyType);
    columns.Stored("Party", Party, PartyLength).Code();
    columns.Names<AccountingTemplateRecord>(Template);
    columns.Names<CurrencyRecord>(Currency);
    // An invoice's entry is made and deleted with it.
    columns.BelongsTo<InvoiceRecord>(InvoiceId);
    columns.Names<CustomerSupplierRecord>(PartyType, Party);
    columns.Caption("registrazioni di prima nota");
    columns.Index(DocumentDate);
}

void JournalLineRecord::Describe(Columns& columns) {
    DocumentLineRecord::Describe(columns);
    columns.Stored("Reason", Reason, CodeLength).Code();
    columns.Stored("Date", Date);
    columns.Stored("Account", Account, AccountLength).Code();
    columns.Stored("PartyType", PartyType);
    columns.Stored("Party", Party, PartyLength).Code();
    columns.Stored("DebitOrCredit", DebitOrCredit);
    columns.Stored("Currency", Currency, CodeLength).Code();
    // `Amount` is in the company's currency and `CurrencyAmount` in the entry's. The second is 0
    // when the entry names no currency.
    columns.Stored("Amount", Amount);
    columns.Stored("CurrencyAmount", CurrencyAmount);
    columns.Stored("Text", Text, DescriptionLength);
    columns.BelongsTo<JournalEntryRecord>(Id);
    columns.Names<AccountingReasonRecord>(Reason);
    columns.Names<AccountRecord>(Account);
    columns.Names<CustomerSupplierRecord>(PartyType, Party);
    columns.Names<CurrencyRecord>(Currency);
    columns.Caption("righe di prima nota");
}

// Turns a negative line into a positive one on the other side, which leaves debits less credits
// unchanged: a debit of -50 becomes a credit of 50. Both amounts change sign together, so they
// must not have opposite signs beforehand.
void JournalLineRecord::MakePositive() {
    if (Amount >= 0 && CurrencyAmount >= 0) return;
    DebitOrCredit = Opposite(DebitOrCredit);
    // Subtracting from 0 keeps a zero amount at plain 0, where a unary minus would give a negative
    // zero.
    Amount = 0 - Amount;
    CurrencyAmount = 0 - CurrencyAmount;
}

// Currency and date are read from the header at the time of the call, so a later change there does
// not reach lines already added. The final rounding is left to BeforeWrite.
JournalLineRecord& JournalEntryObject::AddLine(std::string_view account, Side side, double value) {
    const JournalEntryRecord& entry = GetHeader();
    const double amount =
        CoreApplication::ConvertAmount(entry.Currency, value, entry.PostingDate, CompanyCurrency);
    JournalLineRecord& line = NewLine();
    line.Date = entry.PostingDate;
    line.Account = account;
    line.DebitOrCredit = side;
    line.Currency = entry.Currency;
    line.Amount = amount;
    line.CurrencyAmount = entry.Currency.IsBlank() ? 0 : value;
    return line;
}

void JournalEntryObject::OnNew() {
    JournalEntryRecord& entry = GetHeader();
    entry.Kind = kind_;
    // With the three dates equal, an entry left as it starts meets the VAT date rule of an issued
    // document.
    entry.PostingDate = entry.DocumentDate = entry.VatDate = GetWorkingDate();
}

void JournalEntryObject::BeforeWrite() {
    for (const JournalLineRecord& line : Lines()) {
        // A line without a party is allowed, but one with an unknown party is refused.
        if (!line.Party.IsBlank()) RequireParty(line.PartyType, line.Party);
        if (!Find<AccountRecord>(line.Account))
            throw Error(HostFormatText("Il conto '%s' non esiste.", line.Account));
    }
    const JournalEntryRecord& entry = GetHeader();
    const CurrencyContext currency(entry.Currency);
    // The balance is judged in the currency the values were given in, since converting line by
    // line can leave small differences in the company's. Rounding first keeps floating-point
    // residue from counting as an imbalance.
    const double imbalance = currency.Round(Imbalance(
        entry.Currency.IsBlank() ? &JournalLineRecord::Amount : &JournalLineRecord::CurrencyAmount));
    if (!IsZero(imbalance)) {
        // A pure entry may have no document, and is then named by its id.
        const std::string name = entry.DocumentNumber.IsBlank()
                                     ? HostFormatText("n. %s", entry.Id)
                                     : HostFormatText("del documento '%s'", entry.DocumentNumber);
        throw Error(HostFormatText("La prima nota %s non quadra: dare e avere differiscono di %s.", name,
                                   MoneyValue(std::abs(imbalance))));
    }
    // Must follow the check above: RoundAmounts moves whatever difference it finds into one line,
    // and would hide a real imbalance.
    RoundAmounts(&JournalLineRecord::Amount, CurrencyRounder(CompanyCurrency));
    if (!entry.Currency.IsBlank()) RoundAmounts(&JournalLineRecord::CurrencyAmount, currency);
}

// Debits less credits.
double JournalEntryObject::Imbalance(MoneyValue JournalLineRecord::*amount) const {
    // The sum is not rounded; both callers round it in the currency of the column they ask for.
    double imbalance = 0;
    for (const JournalLineRecord& line : Lines()) {
        imbalance += line.DebitOrCredit == Side::Debit ? (line.*amount).Get() : -(line.*amount);
    }
    return imbalance;
}

// Rounds each line, then puts the difference this causes into the largest line, where it weighs
// least. A debit of 10.00 against three credits of 3.3333 leaves 3.33 three times, or 9.99; the
// difference is 0.01, and the debit becomes 9.99.
void JournalEntryObject::RoundAmounts(MoneyValue JournalLineRecord::*amount,
                                      const CurrencyContext& currency) {
    const auto lines = Lines();
    for (JournalLineRecord& line : lines) line.*amount = currency.Round(line.*amount);
    const double difference = currency.Round(Imbalance(amount));
    // Also covers an entry without lines, for which max_element would return the end and must not
    // be dereferenced.
    if (IsZero(difference)) return;
    // Compares sizes without their signs; among equals the first line is taken.
    JournalLineRecord& largest = *std::ranges::max_element(
        lines, {}, [&](const JournalLineRecord& line) { return std::abs(line.*amount); });
    // A positive difference means too much debit, so a debit line is lowered and a credit line
    // raised.
    largest.*amount =
        currency.Round(largest.*amount + (largest.DebitOrCredit == Side::Debit ? -difference : difference));
}

// The VAT date may equal the document's date but not precede it. These checks come before the
// general ones, so a wrong date is reported ahead of an imbalance.
void ADMDocPrimaNotaEmessoObj::BeforeWrite() {
    const JournalEntryRecord& entry = GetHeader();
    if (entry.VatDate.IsBlank()) {
        throw Error(
            HostFormatText("Manca la data di competenza IVA del documento '%s'.", entry.DocumentNumber));
    }
    // A document counts for VAT from its own date on.
    if (entry.VatDate < entry.DocumentDate) {
        throw Error(HostFormatText("La data di competenza IVA %s del documento '%s' precede la sua data, %s.",
                                   entry.VatDate, entry.DocumentNumber, entry.DocumentDate));
    }
    JournalEntryObject::BeforeWrite();
    // The first save leaves the invoice alone; only a change to an existing entry is carried over.
    if (!StoredHeader()) return;
    InvoiceRecord invoice;
    // Sets the one column directly in the table. Saving through InvoiceObject would delete this
    // very entry and post another.
    TableCursor(invoice).Where(invoice.Id, entry.InvoiceId).UpdateAll({{invoice.VatDate, entry.VatDate}});
}

}  // namespace velonte
