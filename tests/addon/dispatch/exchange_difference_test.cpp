#include "addon/resources/confirm_operations_dialog.h"
#include "addon/resources/dispatch_dialog.h"
#include "addon/resources/waybill_dialog.h"
#include "host/erp/currencies.h"
#include "host/erp/forms/record_form.h"
#include "host/erp/journal.h"
#include "host/erp/open_items.h"
#include "tests/support/all_rows.h"
#include "tests/support/books_are_whole.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

namespace bill = ids::waybill;
namespace trip = ids::dispatch;
namespace box = ids::confirm_operations;

struct Posted {
    std::string account;
    Side side;
    double inDollars;
    double inEuro;
    bool operator==(const Posted&) const = default;
};

void PrintTo(const Posted& line, std::ostream* out) {
    *out << line.account << (line.side == Side::Debit ? " D " : " C ") << line.inDollars << " $ "
         << line.inEuro << " EUR";
}

// The day's rate of the dollar when the cash comes in, and what the two collections post.
struct ExchangeCase {
    std::string_view story;
    double rate;
    std::vector<std::vector<Posted>> entries;
    std::string_view account;
    double onAccount;
    // Once the first collection is taken back.
    double onAccountThen;
};

// On 15 March two carriage-forward deliveries for C008 are billed in dollars, at the 1,25 dollars to the
// euro of that day: freight 100 and 50 dollars with 22 % VAT, invoices of 122 and 61 dollars, booked on
// the customer as 97,60 and 48,80 euro. They go out the same day; on the 21st, when the dollar stands at
// another rate, a colleague records the outcome and both are cashed. The dollars close the open items,
// the customer is credited the euro that his invoices booked, and the euro that the rate brought in more
// or less go to the exchange gains or losses.
class ExchangeDifference : public Office, public testing::WithParamInterface<ExchangeCase> {
protected:
    void AnswerNoToEveryQuestion() {
        while (!clerk.Question().empty()) clerk.No();
    }

    void IssueInDollars(std::string_view recipient, double freight) {
        clerk.New().Set(bill::Porto, "ASSEGN").Set(bill::CodiceCliente, "C008");
        AnswerNoToEveryQuestion();
        clerk.Set(bill::DestRagSoc, std::string(recipient)).Set(bill::DestIndirizzo, "Via Toledo 5");
        clerk.Set(bill::DestCAP, "80133").Set(bill::DestCitta, "Napoli");
        AnswerNoToEveryQuestion();
        clerk.Set(bill::NumeroColli, 1).Set(bill::Peso, 10.0);
        AnswerNoToEveryQuestion();
        clerk.Set(bill::Divisa, "USD").Set(bill::Nolo, freight);
        AnswerNoToEveryQuestion();
        clerk.Save().Set(box::Stampa, false).Ok();
    }

    // Debits less credits.
    static double Held(std::string_view account, std::string_view party = "") {
        double held = 0;
        for (const JournalLineRecord& line : All<JournalLineRecord>()) {
            if (line.Account == account && (party.empty() || line.Party == party))
                held += line.DebitOrCredit == Side::Debit ? line.Amount : -line.Amount;
        }
        return held;
    }
};

TEST_P(ExchangeDifference, ADollarReceiptAtAnotherRatePostsItsDifferenceAndLeavesNothingOnTheCustomer) {
    const ExchangeCase& story = GetParam();
    clerk.Open("RunFormBolletteConsegna");
    IssueInDollars("Argenteria Vomerese", 100);
    IssueInDollars("Bazar Salernitano", 50);
    ASSERT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_NEAR(Held("CLIENTI", "C008"), 146.4, 1e-7);
    clerk.Open("RunFormDistinte").New().Set(trip::TargaAutomezzo, "GK012LM");
    for (std::string_view code : {"020051", "020052"}) {
        clerk.Set(trip::BarCode, std::string(code)).Press(trip::ReadBarcode);
    }
    ASSERT_EQ(clerk.RowCount(trip::Rows), 2);
    clerk.Save().Set(box::Stampa, false).Ok();
    const int list = static_cast<int>(clerk.Number(trip::IdDistinta));

    Clerk colleague(On(MakeDate(2005, 3, 21)));
    const auto rate = [](std::string_view column) { return CellIdOf<CurrencyRateRecord>(0, column); };
    colleague.Open(CurrencyRecord::RunForm).Find({{FieldIdOf<CurrencyRecord>("Code"), "USD"}}).Edit();
    const int row = colleague.RowCount(record_form_ids::Grid(0));
    colleague.AddRow(record_form_ids::Grid(0));
    colleague.Set(rate("ValidFrom"), row, MakeDate(2005, 3, 21)).Set(rate("Rate"), row, story.rate).Save();
    colleague.Open("RunFormConsegne").Find({{trip::IdDistinta, list}}).Edit();
    colleague.Press(outcome_commands::AllDelivered.id).Press(outcome_commands::AllCashed.id);
    colleague.Save().Set(box::Stampa, false).Ok();
    EXPECT_THAT(colleague.Boxes(), IsEmpty());

    std::vector<std::vector<Posted>> posted;
    for (const JournalEntryRecord& entry : All<JournalEntryRecord>()) {
        if (entry.Kind != EntryKind::Pure) continue;
        std::vector<Posted>& lines = posted.emplace_back();
        for (const JournalLineRecord& line : DetailsOf<JournalLineRecord>(entry))
            lines.push_back(
                {line.Account.Get(), line.DebitOrCredit.Get(), line.CurrencyAmount.Get(), line.Amount.Get()});
    }
    EXPECT_EQ(posted, story.entries);
    for (const OpenItemRecord& item : All<OpenItemRecord>()) EXPECT_EQ(item.Balance, 0) << item.Id;
    EXPECT_NEAR(Held("CLIENTI", "C008"), 0, 1e-7);
    EXPECT_NEAR(Held(story.account), story.onAccount, 1e-7);
    EXPECT_THAT(BooksAreWhole(), IsEmpty());

    // The first was not paid after all: taken back, its 122 dollars are owed again, and the customer owes
    // again the 97,60 euro that they were booked at.
    colleague.Edit().Set(trip::Incassata, 0, false);
    colleague.Save().Set(box::Stampa, false).Ok();
    EXPECT_THAT(colleague.Boxes(), IsEmpty());
    EXPECT_NEAR(Held("CLIENTI", "C008"), 97.6, 1e-7);
    EXPECT_NEAR(Held(story.account), story.onAccountThen, 1e-7);
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// At 1,3077 the 122 dollars are 93,294 euro, so 93,29, 4,31 less than booked; the 61 are 46,647, so 46,65,
// 2,15 less: 6,46 lost on the exchange, 2,15 once the first is taken back.
const ExchangeCase DollarFallen{"DollarFallen",
                                1.3077,
                                {{{"CASSA", Side::Debit, 122, 93.29},
                                  {"CLIENTI", Side::Credit, 122, 97.6},
                                  {"PERDITECAMBI", Side::Debit, 0, 4.31}},
                                 {{"CASSA", Side::Debit, 61, 46.65},
                                  {"CLIENTI", Side::Credit, 61, 48.8},
                                  {"PERDITECAMBI", Side::Debit, 0, 2.15}}},
                                "PERDITECAMBI",
                                6.46,
                                2.15};

// At 1,20 they are 101,667 and 50,833 euro, so 101,67 and 50,83: 4,07 and 2,03 more than booked, 6,10
// gained, 2,03 once the first is taken back.
const ExchangeCase DollarRisen{"DollarRisen",
                               1.2,
                               {{{"CASSA", Side::Debit, 122, 101.67},
                                 {"CLIENTI", Side::Credit, 122, 97.6},
                                 {"UTILICAMBI", Side::Credit, 0, 4.07}},
                                {{"CASSA", Side::Debit, 61, 50.83},
                                 {"CLIENTI", Side::Credit, 61, 48.8},
                                 {"UTILICAMBI", Side::Credit, 0, 2.03}}},
                               "UTILICAMBI",
                               -6.1,
                               -2.03};

INSTANTIATE_TEST_SUITE_P(Rates, ExchangeDifference, testing::Values(DollarFallen, DollarRisen),
                         [](const auto& info) { return std::string(info.param.story); });

}  // namespace
}  // namespace velonte
