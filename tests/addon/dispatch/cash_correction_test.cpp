#include "tests/addon/dispatch/outcome_office.h"
#include "tests/support/all_rows.h"
#include "tests/support/books_are_whole.h"

namespace velonte {
namespace {

using testing::Not;

struct Posted {
    std::string account;
    Side side;
    double amount;
    std::string text;
    bool operator==(const Posted&) const = default;
};

void PrintTo(const Posted& line, std::ostream* out) {
    *out << line.account << (line.side == Side::Debit ? " D " : " C ") << line.amount << " " << line.text;
}

// The outcome of the trip of 15 March is corrected the next day, by a colleague whose working date is the
// 16th. Besides 15, with 244 to collect (100 cash on delivery and 20 for others, 124 the customer's), 14
// now collects 30 on a carriage-forward invoice of its own.
class CashCorrection : public OutcomeOffice {
protected:
    CashCorrection() {
        Change(Stored(2005, 14), [](TOrbBollette& waybill) {
            waybill.Porto = "ASSEGN";
            waybill.Numero = "F14";
            waybill.TotaleDaPagare = 30;
            waybill.TotaleDocumento = 30;
        });
        nextDay.workingDate = MakeDate(2005, 3, 16);
    }

    // What the cash account holds: its debits less its credits.
    static double Cash() {
        double held = 0;
        for (const JournalLineRecord& line : All<JournalLineRecord>()) {
            if (line.Account == "CASSA")
                held += line.DebitOrCredit == Side::Debit ? line.Amount : -line.Amount;
        }
        return held;
    }
    static std::vector<Posted> Lines(const JournalEntryRecord& entry) {
        std::vector<Posted> lines;
        for (const JournalLineRecord& line : LinesOf(entry))
            lines.push_back(
                {line.Account.Get(), line.DebitOrCredit.Get(), line.Amount.Get(), line.Text.Get()});
        return lines;
    }
    static int EntryOfRow(int list, int position) {
        return Find<TOrbDistinteRighe>(2005, list, position)->IdIncasso;
    }

    // All three delivered, 15 and 14 cashed: 274 in the cash account.
    void CashTheTrip() {
        EditList().Set(Consegnata, 0, true).Set(Incassata, 0, true);
        clerk.Set(Consegnata, 1, true).Set(Consegnata, 2, true).Set(Incassata, 2, true);
        SaveOutcome();
        ASSERT_EQ(Cash(), 274);
    }

    StartOptions nextDay = options;
};

// 14's recipient did not pay after all, and 15 was never delivered: the colleague clears the one's
// Incassata and sends the other to storage. Each posted collection is taken back by a counter-entry of its
// own lines on the 16th, and the cash account holds nothing. Ticked again, 14 is posted again, once.
TEST_F(CashCorrection, ACollectionTakenBackIsReversedOnTheDayOfTheCorrectionAndPostedAgainWhenTickedAgain) {
    CashTheTrip();
    const int entryOf15 = EntryOfRow(list, 1);
    const int entryOf14 = EntryOfRow(list, 3);
    const std::string day14 = Stored(2005, 15).Data.FormatText();
    Clerk colleague(nextDay);
    colleague.Open("RunFormConsegne").Find({{IdDistinta, list}}).Edit();
    colleague.Set(Incassata, 2, false);
    colleague.Set(Consegnata, 0, false).Set(MotivoGiacenza, 0, "Destinatario assente");
    EXPECT_FALSE(colleague.Flag(Incassata, 0));
    colleague.Save().Set(ids::confirm_operations::Stampa, false).Ok();
    EXPECT_THAT(colleague.Boxes(), IsEmpty());

    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[2].PostingDate, MakeDate(2005, 3, 16));
    EXPECT_EQ(entries[2].DocumentNumber, "F15");
    const std::string back15 =
        "Storno B.C. Nr.2005/15 del " + day14 + ", distinta 2005/" + std::to_string(list);
    EXPECT_THAT(Lines(entries[2]), ElementsAre(Posted{"CASSA", Side::Credit, 244, back15},
                                               Posted{"CLIENTI", Side::Debit, 124, back15},
                                               Posted{"CONTRASSEGNI", Side::Debit, 100, back15},
                                               Posted{"CTERZI", Side::Debit, 20, back15}));
    EXPECT_EQ(LinesOf(entries[2])[1].Party, "C001");
    const std::string back14 =
        "Storno B.C. Nr.2005/14 del " + day14 + ", distinta 2005/" + std::to_string(list);
    EXPECT_THAT(Lines(entries[3]), ElementsAre(Posted{"CASSA", Side::Credit, 30, back14},
                                               Posted{"CLIENTI", Side::Debit, 30, back14}));
    EXPECT_EQ(Cash(), 0);
    EXPECT_FALSE(Stored(2005, 15).Incassata);
    EXPECT_TRUE(Stored(2005, 15).Giacente);
    EXPECT_FALSE(Stored(2005, 14).Incassata);
    EXPECT_EQ(EntryOfRow(list, 1), 0);
    EXPECT_EQ(EntryOfRow(list, 3), 0);
    // The entries that were taken back stay in the books, with what took them back.
    EXPECT_TRUE(Find<JournalEntryRecord>(entryOf15));
    EXPECT_TRUE(Find<JournalEntryRecord>(entryOf14));

    colleague.Edit().Set(Incassata, 2, true);
    colleague.Save().Ok();
    const auto printed = colleague.Printed();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_THAT(printed[0].html, HasSubstr("30,00 EUR<br>"));
    EXPECT_THAT(printed[0].html, Not(HasSubstr("244,00 EUR")));
    ASSERT_EQ(Entries().size(), 5u);
    EXPECT_EQ(Entries()[4].PostingDate, MakeDate(2005, 3, 16));
    EXPECT_EQ(EntryOfRow(list, 3), Entries()[4].Id);
    EXPECT_EQ(Cash(), 30);
    EXPECT_TRUE(Stored(2005, 14).Incassata);

    // Saved again as it is, nothing moves.
    colleague.Edit().Set(Descrizione, "Rientro corretto");
    colleague.Save().Set(ids::confirm_operations::Stampa, false).Ok();
    EXPECT_EQ(Entries().size(), 5u);
    EXPECT_EQ(Cash(), 30);
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// "Non consegnate/Ritirate" takes back every collection of the list, and the payment that 15's collection
// made on its invoice: 124 of the instalment of 300 is owed again.
TEST_F(CashCorrection, TakingBackACollectionTakesBackThePaymentOfTheInvoiceToo) {
    Bill({{1, OpenItemRowKind::Instalment, 124}});
    CashTheTrip();
    const auto owed = [] { return Find<OpenItemRecord>(601)->Balance.Get(); };
    EXPECT_EQ(owed(), 0);
    EXPECT_TRUE(Find<OpenItemRowRecord>(601, 1)->Closed);

    Clerk colleague(nextDay);
    colleague.Open("RunFormConsegne").Find({{IdDistinta, list}}).Edit();
    colleague.Press(outcome_commands::NoneDelivered.id);
    colleague.Save().Set(ids::confirm_operations::Stampa, false).Ok();
    EXPECT_THAT(colleague.Boxes(), IsEmpty());
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(owed(), 124);
    EXPECT_FALSE(Find<OpenItemRowRecord>(601, 1)->Closed);
    const auto rows = DetailsOf<OpenItemRowRecord>(WithKey<OpenItemRecord>(601));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].Kind, OpenItemRowKind::Payment);
    EXPECT_EQ(rows[2].DebitOrCredit, Side::Debit);
    EXPECT_EQ(rows[2].Amount, 124);
    EXPECT_EQ(rows[2].Date, MakeDate(2005, 3, 16));
    EXPECT_EQ(rows[2].EntryId, Entries()[2].Id);

    // Delivered and cashed again, the instalment is paid again.
    colleague.Edit().Press(outcome_commands::AllDelivered.id).Press(outcome_commands::AllCashed.id);
    colleague.Save().Set(ids::confirm_operations::Stampa, false).Ok();
    EXPECT_EQ(Cash(), 274);
    EXPECT_EQ(owed(), 0);
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// A row whose collection the books hold stays on the list until the outcome has taken that collection
// back; then it goes.
TEST_F(CashCorrection, ARowWhoseCashIsPostedLeavesTheListOnlyOnceItsCashIsTakenBack) {
    CashTheTrip();
    const std::string refusal =
        "La bolletta 2005/14 non può essere tolta dalla distinta: il suo incasso è "
        "registrato in Prima Nota (Id " +
        std::to_string(EntryOfRow(list, 3)) + ").";
    for (const char* form : {"RunFormConsegne", "RunFormDistinte"}) {
        clerk.Open(form).Find({{IdDistinta, list}}).Edit().DeleteRow(Rows, 2);
        EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr(refusal))) << form;
        EXPECT_EQ(clerk.RowCount(Rows), 3) << form;
        clerk.Cancel();
    }
    clerk.Open("RunFormConsegne");
    EditList().Set(Incassata, 2, false);
    SaveOutcome();
    EXPECT_EQ(Cash(), 244);
    EditList().DeleteRow(Rows, 2);
    SaveOutcome();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.RowCount(Rows), 2);
    EXPECT_EQ(ListOf(2005, 14), std::pair(0, 0));
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

}  // namespace
}  // namespace velonte
