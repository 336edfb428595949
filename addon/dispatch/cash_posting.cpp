#include <algorithm>
#include <cmath>
#include <set>

#include "addon/dispatch/outcome_document.h"
#include "addon/dispatch/standing_cash.h"
#include "addon/tables/settings.h"
#include "host/erp/core_application.h"
#include "host/erp/currencies.h"
#include "host/erp/invoice_records.h"
#include "host/erp/journal.h"
#include "host/erp/open_items.h"
#include "host/erp/parties.h"
#include "host/forms/working_date.h"
#include "host/values/numbers.h"

// The cash that the driver brought back goes into the books, one journal entry per waybill, and pays the
// invoice that billed the waybill where there is one. A waybill is stamped cashed together with its
// entry and payments, so that however often the list is saved its cash is posted once. An invoice in another
// currency is paid at the rate of the day and credited at the rate it was booked at, the difference going
// to exchange gains or losses: the customer's receivable in the company's currency stays what his open
// items hold.
//
// A collection that the outcome takes back is corrected by the books: a counter-entry of the same lines,
// and counter-payments of the same instalments, on the day of the correction. So the cash account always
// holds a waybill's cash once for each time the outcome says it was collected.
namespace velonte {
namespace {

// Paid otherwise than in cash: a bank receipt, a direct debit, a draft or a promissory note.
bool IsSkippedPaymentType(PaymentType type) {
    return type == PaymentType::BankReceipt || type == PaymentType::DirectDebit ||
           type == PaymentType::Draft || type == PaymentType::PromissoryNote;
}

std::string WaybillCaption(const TOrbBollette& waybill) {
    return waybill.Anno.FormatText() + "/" + waybill.IdBolletta.FormatText();
}

std::string LineText(const TOrbBollette& waybill) {
    return "B.C. Nr." + WaybillCaption(waybill) + " del " + waybill.Data.FormatText();
}

std::string ListCaption(const TOrbDistinte& list) {
    return list.Anno.FormatText() + "/" + list.IdDistinta.FormatText();
}

std::string PaymentText(const TOrbDistinte& list) {
    return "Distinta " + ListCaption(list) + " del " + list.Data.FormatText();
}

// Names the waybill as the entry it takes back does, and the list whose outcome took it back.
std::string ReversalText(const TOrbBollette& waybill, const TOrbDistinte& list) {
    return "Storno " + LineText(waybill) + ", distinta " + ListCaption(list);
}

bool SameList(const TOrbDistinteRighe& row, const TOrbDistinte& list) {
    return row.Anno == list.Anno && row.IdDistinta == list.IdDistinta;
}

// What one collection puts on each account, in one currency: each part rounded to it, and the customer
// credited with what is left of the cash, so that the entry balances as it stands.
struct CashParts {
    double cash = 0;
    double customer = 0;
    double cashOnDelivery = 0;
    double forOthers = 0;
};

CashParts PartsOf(double cash, double cashOnDelivery, double forOthers, const CurrencyRounder& currency) {
    CashParts parts{.cash = currency.Round(cash),
                    .cashOnDelivery = currency.Round(cashOnDelivery),
                    .forOthers = currency.Round(forOthers)};
    parts.customer = currency.Round(parts.cash - parts.cashOnDelivery - parts.forOthers);
    return parts;
}

// In the row's currency, and in the company's at the rates of the posting date. The cash in euro is the
// collected amount brought into euro, as the list shows it; the rounding of the parts falls on the
// customer.
struct CashFigures {
    CashParts inCurrency;
    CashParts inCompanyCurrency;
};

CashFigures FiguresOf(const TOrbDistinteRighe& row, const TOrbBollette& waybill, const DateValue& date) {
    const CurrencyRounder currency(row.Divisa);
    const CashParts own = PartsOf(row.TotInc, waybill.Contrassegno, waybill.ImportoCTerzi, currency);
    const auto inEuro = [&](double value) {
        return CoreApplication::ConvertAmount(row.Divisa, value, date, CompanyCurrency);
    };
    return {own, PartsOf(inEuro(own.cash), inEuro(own.cashOnDelivery), inEuro(own.forOthers),
                         CurrencyRounder(CompanyCurrency))};
}

void FillHeader(JournalEntryRecord& header, const TOrbParametri& settings, const TOrbBollette& waybill,
                const TOrbDistinteRighe& row) {
    header.Template = settings.ModelloIncasso;
    header.Status = EntryStatus::Final;
    header.PostingDate = GetWorkingDate();
    header.DocumentDate = header.PostingDate;
    header.VatDate = header.PostingDate;
    header.DocumentNumber = waybill.Numero;
    header.Currency = row.Divisa;
}

// The customer is credited in the company's currency with what his invoice booked for the part of the cash
// that paid it, and what the rate of the day brought in more or less goes to the exchange gains or losses.
// `exchange` is that difference: the company's currency collected less that booked.
void WriteLines(JournalEntryObject& entry, const TOrbParametri& settings, const TOrbBollette& waybill,
                const CashFigures& figures, double exchange) {
    const std::string text = LineText(waybill);
    const auto post = [&](std::string_view account, Side side,
                          double CashParts::*part) -> JournalLineRecord& {
        JournalLineRecord& line = entry.AddLine(account, side, figures.inCurrency.*part);
        line.Amount = figures.inCompanyCurrency.*part;
        line.Reason = settings.CausaleIncasso;
        line.Text = text;
        return line;
    };
    post(settings.ContoIncasso, Side::Debit, &CashParts::cash);
    const auto customer = PartyAccountFinder::Find(PartyKind::Customer, waybill.CodiceCliente.Get());
    JournalLineRecord& customerLine =
        post(customer ? customer->Account.Get() : "", Side::Credit, &CashParts::customer);
    customerLine.PartyType = PartyKind::Customer;
    customerLine.Party = waybill.CodiceCliente;
    customerLine.Amount = customerLine.Amount - exchange;
    customerLine.MakePositive();
    if (!IsZero(figures.inCurrency.cashOnDelivery))
        post(settings.ContoContrassegno, Side::Credit, &CashParts::cashOnDelivery);
    if (!IsZero(figures.inCurrency.forOthers))
        post(settings.ContoCTerzi, Side::Credit, &CashParts::forOthers);
    if (!IsZero(exchange)) {
        JournalLineRecord& line = exchange > 0 ? entry.AddLine(settings.ContoUtiliCambi, Side::Credit, 0)
                                               : entry.AddLine(settings.ContoPerditeCambi, Side::Debit, 0);
        line.Amount = std::abs(exchange);
        line.Reason = settings.CausaleIncasso;
        line.Text = text;
    }
}

// The customer's part in the open item's currency: as the entry credits it where the currency is one of
// the entry's, converted otherwise.
double PaidInItemCurrency(const OpenItemRecord& item, const TOrbDistinteRighe& row,
                          const CashFigures& figures) {
    const std::string currency = CurrencyOrCompanys(item.Currency.Get());
    if (currency == CurrencyOrCompanys(CompanyCurrency)) return figures.inCompanyCurrency.customer;
    if (currency == CurrencyOrCompanys(row.Divisa.Get())) return figures.inCurrency.customer;
    return CoreApplication::ConvertAmount(row.Divisa, figures.inCurrency.customer, GetWorkingDate(),
                                          item.Currency);
}

bool IsPayable(const OpenItemRowRecord& row) {
    return row.Kind == OpenItemRowKind::Instalment && !row.Closed &&
           !IsSkippedPaymentType(row.Payment.Get()) && row.DebitOrCredit == Side::Debit;
}

// Pays the open instalments in their order, each up to what is still owed on it, until `paid` is used up.
// Returns what it paid.
double PayInstalments(ADMPartiteAttiveObj& item, double paid, int entryId, const TOrbDistinte& list) {
    double remaining = paid;
    for (int j = 0; j <= item.GetLastRowIndex() && remaining >= Epsilon; ++j) {
        const OpenItemRowRecord& instalment = item.GetRow(j);
        if (!IsPayable(instalment)) continue;
        double owed = instalment.Amount;
        int k = j + 1;
        for (; k <= item.GetLastRowIndex() && item.GetRow(k).Instalment == instalment.Instalment; ++k)
            owed += item.GetRow(k).Owed();
        if (owed < Epsilon) continue;
        const int number = instalment.Instalment;
        OpenItemRowRecord& payment = item.InsertRow(k);
        payment.EntryId = entryId;
        payment.Instalment = number;
        payment.Kind = OpenItemRowKind::Payment;
        payment.Date = GetWorkingDate();
        payment.Payment = PaymentType::Cash;
        payment.DebitOrCredit = Side::Credit;
        payment.Amount = std::min(owed, remaining);
        payment.Text = PaymentText(list);
        remaining -= payment.Amount;
    }
    return paid - remaining;
}

// The company's currency that the part of the customer's cash paid on the item brought in, less what the
// item's invoice booked for it. `owed` is the customer's part in the item's currency, of which `paid` went to
// its instalments.
double ExchangeDifference(const OpenItemRecord& item, double paid, double owed, const CashFigures& figures) {
    const CurrencyRounder company(CompanyCurrency);
    const double collected = figures.inCompanyCurrency.customer;
    const double collectedForItem = IsZero(paid - owed) ? collected : company.Round(collected * paid / owed);
    return company.Round(collectedForItem - company.Round(BookedInCompanyCurrency(item, paid)));
}

// The open items that the entry paid.
std::set<int> ItemsPaidBy(int entryId) {
    OpenItemRowRecord row;
    TableCursor query(row);
    query.Where(row.EntryId, entryId).Where(row.Kind, OpenItemRowKind::Payment);
    std::set<int> items;
    while (query.Next()) items.insert(row.Id);
    return items;
}

// Right after each payment of the entry, the same amount back on its instalment, which is open again.
void TakeBackPayments(ADMPartiteAttiveObj& item, int entryId, int reversalId, const TOrbDistinte& list) {
    for (int j = 0; j <= item.GetLastRowIndex(); ++j) {
        const OpenItemRowRecord paid = item.GetRow(j);
        if (paid.Kind != OpenItemRowKind::Payment || paid.EntryId != entryId) continue;
        for (int i = 0; i <= item.GetLastRowIndex(); ++i) {
            OpenItemRowRecord& instalment = item.GetRow(i);
            if (instalment.Kind == OpenItemRowKind::Instalment && instalment.Instalment == paid.Instalment)
                instalment.Closed = false;
        }
        OpenItemRowRecord& back = item.InsertRow(++j);
        back.EntryId = reversalId;
        back.Instalment = paid.Instalment;
        back.Kind = OpenItemRowKind::Payment;
        back.Date = GetWorkingDate();
        back.Payment = paid.Payment;
        back.DebitOrCredit = Opposite(paid.DebitOrCredit);
        back.Amount = paid.Amount;
        back.Text = "Storno " + PaymentText(list);
    }
}

// The stored delivery that this delivery was loaded from: the same goods, and the same cash.
std::optional<TOrbBollette> LoadedFrom(const TOrbBollette& waybill) {
    if (waybill.Ritiro) return std::nullopt;
    TOrbBollette source;
    TableCursor query(source);
    query.Where(source.Ritiro, false)
        .Where(source.AnnoBollCons, waybill.Anno)
        .Where(source.IdBollCons, waybill.IdBolletta);
    if (!query.ReadFirst()) return std::nullopt;
    return source;
}

}  // namespace

std::optional<TOrbDistinteRighe> StandingCash(const TOrbBollette& waybill) {
    TOrbDistinteRighe row;
    TableCursor query(row);
    query.Where(row.AnnoBolletta, waybill.Anno)
        .Where(row.IdBolletta, waybill.IdBolletta)
        .Where(row.Ritiro, waybill.Ritiro)
        .Where(row.IdIncasso, Comparison::NotEqual, 0);
    if (!query.ReadFirst()) return std::nullopt;
    return row;
}

void COrbConsegneDoc::PostCashCollection() {
    const TOrbDistinte& list = MasterBinding.Record;
    const TOrbParametri settings = ReadSettings();
    for (TOrbDistinteRighe& row : RowsBinding.Rows()) {
        const auto waybill = Find<TOrbBollette>(row.AnnoBolletta, row.IdBolletta, row.Ritiro);
        if (!waybill) continue;
        // As the books stand now, whatever the form read: a colleague may have corrected them since.
        const auto standing = StandingCash(*waybill);
        const bool postedHere = standing && SameList(*standing, list);
        row.IdIncasso = postedHere ? standing->IdIncasso.Get() : 0;
        RowPosting outcome = RowPosting::Passed;
        if (!row.Incassata && postedHere) {
            outcome = ReverseRow(row, *waybill);
        } else if (row.Incassata && !postedHere && !waybill->Incassata && !HasMovedOn(*waybill)) {
            outcome = PostRow(row, *waybill, settings);
        }
        if (outcome == RowPosting::Failed) break;
    }
}

// A row that cannot be posted now is told to the clerk and left as it was, for the next save to post.
COrbConsegneDoc::RowPosting COrbConsegneDoc::PostRow(TOrbDistinteRighe& row, const TOrbBollette& waybill,
                                                     const TOrbParametri& settings) {
    MessageCollector refusal;
    const auto tell = [&](RowPosting outcome) {
        TellRefusal("Incasso della bolletta " + WaybillCaption(waybill) + " non registrato: ", refusal);
        return outcome;
    };
    Transaction transaction;
    try {
        // The stored delivery that it goes on from may stand cashed still, though it was not delivered:
        // that cash is this delivery's, collected now.
        std::set<std::pair<int, int>> seen;
        for (auto source = LoadedFrom(waybill);
             source && seen.emplace(source->Anno.Get(), source->IdBolletta.Get()).second;
             source = LoadedFrom(*source)) {
            const auto standing = StandingCash(*source);
            if (!standing) continue;
            const auto postedBy = Find<TOrbDistinte>(standing->Anno, standing->IdDistinta);
            const RowPosting reversed =
                Reverse(standing->IdIncasso, *source, postedBy ? *postedBy : MasterBinding.Record, refusal);
            if (reversed != RowPosting::Posted) return tell(reversed);
            Change(*standing, [](TOrbDistinteRighe& stored) { stored.IdIncasso = 0; });
        }

        const auto entry = HostStartDocument<ADMDocPrimaNotaPuroObj>(refusal);
        if (!entry) return tell(RowPosting::Passed);
        FillHeader(entry->GetHeader(), settings, waybill, row);
        const int entryId = entry->GetHeader().Id;
        const CashFigures figures = FiguresOf(row, waybill, entry->GetHeader().PostingDate);

        // The invoice is paid first, so that the entry knows the exchange difference of what was paid.
        std::unique_ptr<ADMPartiteAttiveObj> item;
        double paid = 0;
        double exchange = 0;
        const auto invoice = Find<InvoiceRecord>(waybill.IdFattura);
        if (invoice && invoice->OpenItemId != 0 && figures.inCurrency.customer >= Epsilon) {
            item = HostLoadDocument<ADMPartiteAttiveObj>(invoice->OpenItemId, refusal);
            if (!item) return tell(RowPosting::Passed);
            const double owed = PaidInItemCurrency(item->GetMaster(), row, figures);
            paid = PayInstalments(*item, owed, entryId, MasterBinding.Record);
            if (paid >= Epsilon) exchange = ExchangeDifference(item->GetMaster(), paid, owed, figures);
        }
        WriteLines(*entry, settings, waybill, figures, exchange);
        if (!entry->SaveDocument()) return tell(RowPosting::Failed);
        if (paid >= Epsilon && !item->SaveDocument()) return tell(RowPosting::Failed);
        Change(waybill, [](TOrbBollette& stored) { stored.Incassata = true; });
        transaction.Commit();
        // The list keeps the entry in its row, which the save writes next, and stays while it does.
        row.IdIncasso = entryId;
        return RowPosting::Posted;
    } catch (const Error& error) {
        refusal.AddMessage(error.what());
        return tell(RowPosting::Failed);
    }
}

// A reversal that cannot be posted now leaves the cash in the books, and the row naming it, for the next
// save to take back.
COrbConsegneDoc::RowPosting COrbConsegneDoc::ReverseRow(TOrbDistinteRighe& row, const TOrbBollette& waybill) {
    MessageCollector refusal;
    const auto tell = [&](RowPosting outcome) {
        TellRefusal("Storno dell'incasso della bolletta " + WaybillCaption(waybill) + " non registrato: ",
                    refusal);
        return outcome;
    };
    Transaction transaction;
    try {
        const RowPosting reversed = Reverse(row.IdIncasso, waybill, MasterBinding.Record, refusal);
        if (reversed != RowPosting::Posted) return tell(reversed);
        transaction.Commit();
        row.IdIncasso = 0;
        return RowPosting::Posted;
    } catch (const Error& error) {
        refusal.AddMessage(error.what());
        return tell(RowPosting::Failed);
    }
}

// Within the caller's transaction, which it commits only when the reversal is posted whole.
COrbConsegneDoc::RowPosting COrbConsegneDoc::Reverse(int entryId, const TOrbBollette& waybill,
                                                     const TOrbDistinte& postedBy,
                                                     MessageCollector& refusal) {
    const auto original = Find<JournalEntryRecord>(entryId);
    if (original) {
        const auto entry = HostStartDocument<ADMDocPrimaNotaPuroObj>(refusal);
        if (!entry) return RowPosting::Passed;
        JournalEntryRecord& header = entry->GetHeader();
        header.Template = original->Template;
        header.Status = original->Status;
        header.DocumentNumber = original->DocumentNumber;
        header.Currency = original->Currency;
        const std::string text = ReversalText(waybill, postedBy);
        for (const JournalLineRecord& posted : DetailsOf<JournalLineRecord>(*original)) {
            JournalLineRecord& line = entry->NewLine();
            line.Reason = posted.Reason;
            line.Date = header.PostingDate;
            line.Account = posted.Account;
            line.PartyType = posted.PartyType;
            line.Party = posted.Party;
            line.DebitOrCredit = Opposite(posted.DebitOrCredit);
            line.Currency = posted.Currency;
            line.Amount = posted.Amount;
            line.CurrencyAmount = posted.CurrencyAmount;
            line.Text = text;
        }
        if (!entry->SaveDocument()) return RowPosting::Failed;
        const int reversalId = header.Id;
        for (const int itemId : ItemsPaidBy(entryId)) {
            const auto item = HostLoadDocument<ADMPartiteAttiveObj>(itemId, refusal);
            if (!item) return RowPosting::Passed;
            TakeBackPayments(*item, entryId, reversalId, postedBy);
            if (!item->SaveDocument()) return RowPosting::Failed;
        }
    }
    Change(waybill, [](TOrbBollette& stored) { stored.Incassata = false; });
    return RowPosting::Posted;
}

void COrbConsegneDoc::TellRefusal(const std::string& caption, const MessageCollector& refusal) {
    for (const auto& message : refusal.Messages()) Messages.AddMessage(caption + message.text);
}

}  // namespace velonte
