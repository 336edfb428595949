/*
 * Keeps the debt on a customer's invoice as a header with rows for instalments and payments, and
 * values it in the company's currency. Callers set the header's party and currency, insert rows
 * that inherit both, and let the save work out the balance and close settled instalments. The two
 * functions at the end read saved rows through cursors, so they do not see changes still held in a
 * document.
 */
#include "host/erp/open_items.h"

#include <map>

#include "host/erp/core_application.h"
#include "host/erp/currencies.h"
#include "host/erp/fiscal_counters.h"
#include "host/erp/invoice_records.h"
#include "host/erp/journal.h"
#include "host/erp/parties.h"

namespace velonte {

void OpenItemRecord::Describe(Columns& columns) {
    DocumentRecord::Describe(columns);
    columns.Stored("InvoiceId", InvoiceId);
    columns.Stored("DocumentNumber", DocumentNumber, FiscalNumberLength);
    columns.Stored("DocumentDate", DocumentDate);
    columns.Stored("Party", Party, PartyLength).Code();
    columns.Stored("Currency", Currency, CodeLength).Code();
    columns.Stored("Total", Total);
    columns.Stored("Balance", Balance);
    // An invoice's open item is made and deleted with it.
    columns.BelongsTo<InvoiceRecord>(InvoiceId);
    columns.Names<CustomerSupplierRecord>(PartyKind::Customer, Party);
    columns.Names<CurrencyRecord>(Currency);
    columns.Caption("partite");
}

void OpenItemRowRecord::Describe(Columns& columns) {
    DocumentLineRecord::Describe(columns);
    columns.Stored("Instalment", Instalment);
    columns.Stored("Kind", Kind);
    columns.Stored("Date", Date);
    columns.Stored("Party", Party, PartyLength).Code();
    columns.Stored("Currency", Currency, CodeLength).Code();
    columns.Stored("Payment", Payment);
    columns.Stored("DebitOrCredit", DebitOrCredit);
    columns.Stored("Amount", Amount);
    columns.Stored("Closed", Closed);
    columns.Stored("Text", Text, DescriptionLength);
    columns.Stored("EntryId", EntryId);
    columns.BelongsTo<OpenItemRecord>(Id);
    columns.Names<CustomerSupplierRecord>(PartyKind::Customer, Party);
    columns.Names<CurrencyRecord>(Currency);
    columns.Names<JournalEntryRecord>(EntryId);
    columns.Caption("righe delle partite");
}

// Set the master's party and currency first, as later changes to them do not reach rows already
// inserted. The index must not be negative, since the cast would make it huge; GetLastRowIndex() +
// 1 gives 0 when there are no rows.
OpenItemRowRecord& ADMPartiteAttiveObj::InsertRow(int index) {
    OpenItemRowRecord& row = InsertLine(static_cast<std::size_t>(index));
    row.Party = GetMaster().Party;
    row.Currency = GetMaster().Currency;
    return row;
}

// It takes two passes, because payments come after their instalment and what is left of it is
// known once all rows are added up. With a debit of 100 and credits of 60 and 40 under number 1,
// owedOn[1] ends at 0 and the instalment closes; without the 40 it would end at 40.
void ADMPartiteAttiveObj::BeforeWrite() {
    OpenItemRecord& item = GetMaster();
    RequireParty(PartyKind::Customer, item.Party);
    const CurrencyRounder currency(item.Currency);
    std::map<int, double> owedOn;
    double balance = 0;
    for (OpenItemRowRecord& row : Lines()) {
        // Each amount is rounded before it is added, so the balance agrees with the amounts that
        // the rows store.
        row.Amount = currency.Round(row.Amount);
        owedOn[row.Instalment] += row.Owed();
        balance += row.Owed();
    }
    item.Balance = currency.Round(balance);
    for (OpenItemRowRecord& row : Lines()) {
        // The sum is rounded before the test, or a residue of floating-point addition could keep a
        // paid instalment from counting as zero.
        if (row.Kind == OpenItemRowKind::Instalment && IsZero(currency.Round(owedOn[row.Instalment])))
            row.Closed = true;
    }
}

// The rate is the ratio of the customer's lines in the invoice's entry. If they come to 1000 in
// the item's currency and 900 in the company's, an amount of 250 gives 250 * 900 / 1000 = 225.
double BookedInCompanyCurrency(const OpenItemRecord& item, double amount) {
    if (CurrencyOrCompanys(item.Currency) == CurrencyOrCompanys(CompanyCurrency)) return amount;
    double booked = 0;
    double inCurrency = 0;
    if (const auto invoice = Find<InvoiceRecord>(item.InvoiceId); invoice && !invoice->EntryId.IsBlank()) {
        JournalLineRecord line;
        TableCursor query(line);
        // An entry's debits and credits balance, so adding up all its lines would cancel out. The
        // filter keeps just those on this customer's account.
        query.Where(line.Id, invoice->EntryId)
            .Where(line.PartyType, PartyKind::Customer)
            .Where(line.Party, item.Party);
        while (query.Next()) {
            const double sign = line.DebitOrCredit == Side::Debit ? 1 : -1;
            booked += sign * line.Amount;
            inCurrency += sign * line.CurrencyAmount;
        }
    }
    // An item without its invoice's entry is taken at the rate of its document's day.
    if (IsZero(inCurrency))
        return CoreApplication::ConvertAmount(item.Currency, amount, item.DocumentDate, CompanyCurrency);
    // The multiplication comes before the division, and inCurrency cannot be zero here because the
    // test above has already returned. The result is not rounded, which is left to the caller.
    return amount * booked / inCurrency;
}

// One payment row is enough for the answer, so no more are read. An id without rows gives false.
bool HasPayments(int openItemId) {
    OpenItemRowRecord row;
    return TableCursor(row).Where(row.Id, openItemId).Where(row.Kind, OpenItemRowKind::Payment).ReadFirst();
}

}  // namespace velonte
