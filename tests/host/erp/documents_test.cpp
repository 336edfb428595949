/*
 * Saves journal entries and movements directly through their document objects, with no form in
 * between, and checks what reaches the books. A document is started with the shared `messages`,
 * filled in and saved; a refusal returns false and leaves its reason there. Where nothing may
 * remain, the Contents taken beforehand are compared with those at the end.
 */
#include "host/erp/adm_fault.h"
#include "host/erp/journal.h"
#include "host/erp/movements.h"
#include "tests/host/erp/sample_company.h"

namespace velonte {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Documents = SampleCompany;

TEST_F(Documents, AForeignEntryBalancesInTheBooksAfterRounding) {
    const auto entry = HostStartDocument<ADMDocPrimaNotaPuroObj>(messages);
    entry->GetHeader().Currency = "ITL";
    entry->AddLine("CASSA", Side::Debit, 2000);
    entry->AddLine("CONTRASSEGNI", Side::Credit, 1000);
    // A debit of -1,000 becomes a credit of 1,000, as the third row expected below shows.
    entry->AddLine("CTERZI", Side::Debit, -1000).MakePositive();
    ASSERT_TRUE(entry->SaveDocument()) << messages.Text();

    // 2,000 lire are 1.03 euro, but 1,000 are 0.52.
    using Row = JournalLineRecord;
    // The two credits add up to 1,04, so the debit is stored as 1,04 and not as its own 1,03: the
    // cent lost in rounding goes to that line.
    EXPECT_THAT(Rows<Row>(entry->GetHeader().Id, &Row::DebitOrCredit, &Row::CurrencyAmount, &Row::Amount),
                ElementsAre("Dare 2.000,00 1,04", "Avere 1.000,00 0,52", "Avere 1.000,00 0,52"));
}

// Each line keeps its amounts to the cent of their currencies: 5,01 and 11 dollars added up are not quite
// 16,01 as a double holds them, nor is what is left of them for the customer quite nothing.
TEST_F(Documents, AForeignEntryKeepsEachAmountToTheCentOfItsCurrency) {
    const auto entry = HostStartDocument<ADMDocPrimaNotaPuroObj>(messages);
    entry->GetHeader().Currency = "USD";
    const double collected = 5.01 + 11;
    entry->AddLine("CASSA", Side::Debit, collected);
    entry->AddLine("CONTRASSEGNI", Side::Credit, 5.01);
    entry->AddLine("CTERZI", Side::Credit, 11);
    // Subtracted in this order, the remainder is a tiny fraction and not zero; it must be stored
    // as exactly 0.
    entry->AddLine("CLIENTI", Side::Credit, collected - 5.01 - 11).Party = "C001";
    ASSERT_TRUE(entry->SaveDocument()) << messages.Text();

    // At 1,25 dollars to the euro: 12,808, 4,008 and 8,80 euro.
    std::vector<std::pair<double, double>> amounts;
    for (const JournalLineRecord& line : DetailsOf<JournalLineRecord>(entry->GetHeader()))
        amounts.emplace_back(line.CurrencyAmount, line.Amount);
    // Compared as exact doubles, so an amount that was not rounded would fail. In euro 4,01 and
    // 8,80 make 12,81, so no cent has to be moved.
    EXPECT_THAT(amounts, ElementsAre(std::pair(16.01, 12.81), std::pair(5.01, 4.01), std::pair(11.0, 8.8),
                                     std::pair(0.0, 0.0)));
}

TEST_F(Documents, AnUnsoundEntryIsRefused) {
    // In turn: a cent missing, a lira missing, an unknown account and a supplier's code on the
    // customers' account. One lira is far less than a cent of euro and is still refused, so the
    // tolerance for rounding does not hide an entry that is unbalanced in its own currency.
    const struct {
        const char *currency, *number, *account, *party;
        double credit;
        const char* refusal;
    } cases[] = {
        {"", "", "CLIENTI", "C001", 9.99,
         "La prima nota n. 1 non quadra: dare e avere differiscono di 0,01."},
        {"ITL", "000012", "CLIENTI", "C001", 9, "del documento '000012' non quadra"},
        {"", "", "BANCA", "", 10, "'BANCA'"},
        {"", "", "CLIENTI", "F001", 10, "'F001'"},
    };
    const auto before = Contents();
    for (const auto& unsound : cases) {
        // Otherwise the refusal of an earlier case could satisfy the check of this one.
        messages.Clear();
        const auto entry = HostStartDocument<ADMDocPrimaNotaPuroObj>(messages);
        entry->GetHeader().Currency = unsound.currency;
        entry->GetHeader().DocumentNumber = unsound.number;
        entry->AddLine("CASSA", Side::Debit, 10);
        entry->AddLine(unsound.account, Side::Credit, unsound.credit).Party = unsound.party;
        EXPECT_FALSE(entry->SaveDocument());
        EXPECT_THAT(messages.Text(), HasSubstr(unsound.refusal));
    }
    EXPECT_EQ(Contents(), before);
}

TEST_F(Documents, MovementsShareTheIdsAndAreNumberedByKindAndYear) {
    // Gives the caption of the saved movement, or the messages if it was refused, so one string
    // serves both outcomes.
    const auto moveStock = [&](int year, const char* customer) {
        const auto movement = HostStartDocument<ADMMovimentiMagazzinoObj>(messages);
        movement->GetHeader().Date = MakeDate(year, 3, 1);
        movement->GetHeader().Customer = customer;
        movement->NewLine().Item = "MERCE";
        return movement->SaveDocument() ? CaptionOf<StockMovementRecord>(movement->GetHeader().Id)
                                        : messages.Text();
    };
    EXPECT_EQ(moveStock(2005, "C001"), "1 del 01/03/2005");
    // Another year starts again from 1 without disturbing 2005, which goes on to 2.
    EXPECT_EQ(moveStock(2004, ""), "1 del 01/03/2004");
    EXPECT_EQ(moveStock(2005, "C001"), "2 del 01/03/2005");
    EXPECT_THAT(moveStock(2005, "C999"), HasSubstr("'C999'"));

    const auto before = Contents();
    const auto movement = HostStartDocument<ADMMovimentiAgentiObj>(messages);
    const int id = movement->GetHeader().Id;
    // The three saved movements and the refused one took ids 1 to 4. An id is taken when a
    // document is started, whatever its kind, and is not given back when the save fails.
    EXPECT_EQ(id, 5);
    // Without an agent or a commission the save is refused, but the same object can be completed
    // and saved under the same id.
    EXPECT_FALSE(movement->SaveDocument());
    movement->ApplyAgent(*Find<AgentRecord>("A02"));
    movement->AddCommission(movement->GetHeader().Date, 50, false);
    movement->AddCommission(movement->GetHeader().Date, 12.5, true);
    ASSERT_TRUE(movement->SaveDocument());
    // Number 1, though the stock movements of 2005 have reached 2: each kind counts for itself.
    EXPECT_EQ(CaptionOf<AgentMovementRecord>(id), "1 del 15/03/2005");
    EXPECT_EQ(Find<AgentMovementRecord>(id)->Total, 62.5);

    EXPECT_TRUE(movement->DeleteDocument());
    EXPECT_EQ(Contents(), before);
    // The refused saves above left their messages, which would make the last check pass by
    // themselves.
    messages.Clear();
    EXPECT_FALSE(movement->DeleteDocument());
    EXPECT_TRUE(messages.HasErrors());
}

TEST_F(Documents, AnObjectThatCannotBeHadOrStartedSaysSo) {
    for (const AdmStep step : {AdmStep::Create, AdmStep::Start}) {
        // The fault lets one stock movement through and stops the next, at the step under test. It
        // lasts for one turn of the loop and does not touch the agents' movements.
        const AdmFault fault(AdmObjectId::StockMovement, step, 1);
        messages.Clear();
        EXPECT_TRUE(HostStartDocument<ADMMovimentiMagazzinoObj>(messages));
        EXPECT_FALSE(HostStartDocument<ADMMovimentiMagazzinoObj>(messages));
        EXPECT_THAT(messages.Text(), HasSubstr("Movimento di magazzino"));
        EXPECT_TRUE(HostStartDocument<ADMMovimentiAgentiObj>(messages));
    }
}

}  // namespace
}  // namespace velonte
