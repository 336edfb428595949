/*
 * Checks how a waybill gets its id and its fiscal number, working on the records without any
 * window. Proposing reads a counter and shows the next number, while taking moves the counter
 * inside the transaction of the save. Ids are counted by year and by kind of waybill, and fiscal
 * numbers by year and by receipt book or VAT register. When the id changes at the save, the parcel
 * labels built from it follow. The fixture sets and reads the counters, and its Start and Save
 * repeat the order of steps that numbering depends on.
 */
#include "addon/waybills/waybill_numbering.h"

#include "addon/tables/freight_term.h"
#include "addon/tables/numbering.h"
#include "addon/waybills/parcel_labels.h"
#include "host/erp/fiscal_counters.h"
#include "tests/addon/waybills/waybill_form.h"

namespace velonte {
namespace {

using enum TipoId;
using testing::ElementsAre;

class WaybillNumbering : public WaybillTables {
protected:
    // The counter stores the last number used, so 41 makes the next one 42. It is inserted, so a
    // test can set each year and series once.
    static void SetCounter(int year, TipoId series, int last) {
        auto counter = WithKey<TOrbIdentificatori>(year, series);
        counter.UltimoNumero = last;
        Insert(counter);
    }

    // Receipt books and VAT registers have the same fields, so one helper serves both. The suffix
    // follows the padded number: 42 with /A gives 000042/A.
    template <class Counter>
    static void SetFiscalCounter(std::string_view code, int year, int last, std::string_view suffix = "") {
        auto counter = WithKey<Counter>(code, year);
        counter.LastNumber = last;
        counter.Suffix = suffix;
        Insert(counter);
    }

    // A counter that does not exist reads as a fresh record instead of failing. Tests that must
    // know whether the row is there call Find themselves.
    static int LastNumber(int year, TipoId series) {
        return Find<TOrbIdentificatori>(year, series).value_or(TOrbIdentificatori()).UltimoNumero;
    }

    template <class Counter>
    static int LastFiscalNumber(std::string_view code, int year) {
        return Find<Counter>(code, year).value_or(Counter()).LastNumber;
    }

    // A new waybill as the form starts it, with parcels labelled by default.
    static void Start(WaybillForm& form, int parcels) {
        // The id has to be proposed before the parcels are added, since each label is built from
        // the year and number its row has at that moment.
        form.header.BeginNew();
        ProposeWaybillId(form.Waybill());
        for (int parcel = 1; parcel <= parcels; ++parcel) {
            TOrbBolletteColli& row = form.parcels.AddRow();
            row.Segnacollo = DefaultParcelLabel(row.Anno, row.IdBolletta, row.Collo);
        }
    }

    // The numbers are taken in the save's transaction, before the rows are written.
    static void Save(WaybillForm& form, bool issue = false) {
        // Leaving the function without reaching Commit, for example by an exception, would undo
        // the counters together with the rows.
        Transaction save;
        // The parcels are passed along so that their labels can follow the number if it is no
        // longer the proposed one.
        TakeWaybillId(form.Waybill(), form.parcels.Rows());
        if (issue) TakeFiscalNumber(form.Waybill());
        form.header.Write();
        save.Commit();
    }

    // Each stored parcel's label, and each charge's amount, of that waybill.
    static std::vector<std::string> StoredRows(int id) {
        // The key is enough to find the detail rows, so this also works, and gives an empty list,
        // for a waybill that was never stored.
        const auto header = WithKey<TOrbBollette>(2005, id, false);
        std::vector<std::string> rows;
        for (const auto& parcel : DetailsOf<TOrbBolletteColli>(header))
            rows.push_back(parcel.Segnacollo.Get());
        for (const auto& charge : DetailsOf<TOrbBolletteSpese>(header))
            rows.push_back(charge.Importo.FormatText());
        return rows;
    }
};

// The waybill number is padded to five digits and the parcel to two: 2005, 00123 and 04. Longer
// numbers are not cut, so 1234567 appears whole.
TEST_F(WaybillNumbering, ADefaultLabelPadsTheWaybillAndParcelNumbers) {
    EXPECT_EQ(DefaultParcelLabel(2005, 123, 4), "20050012304");
    EXPECT_EQ(DefaultParcelLabel(2005, 1234567, 12), "2005123456712");
}

TEST_F(WaybillNumbering, AProposalDatesTheWaybillOnTheWorkingDayAndWritesNothing) {
    SetCounter(2005, SeriesDeliveryWaybill, 41);
    SetFiscalCounter<ReceiptBookNumberRecord>("B1", 2005, 41, "/A");

    TOrbBollette delivery;
    // This date is earlier than the working day, so the check below shows that a proposal replaces
    // it.
    delivery.Data = MakeDate(2005, 3, 10);
    delivery.Bollettario = "B1";
    ProposeWaybillId(delivery);
    ProposeFiscalNumber(delivery);
    EXPECT_EQ(delivery.Anno, 2005);
    EXPECT_EQ(delivery.IdBolletta, 42);
    EXPECT_EQ(delivery.Data, MakeDate(2005, 3, 15));
    EXPECT_EQ(delivery.ConsPrevista, MakeDate(2005, 3, 15));
    EXPECT_EQ(delivery.Numero, "000042/A");

    TOrbBollette pickup;
    pickup.Ritiro = true;
    ProposeWaybillId(pickup);
    EXPECT_EQ(pickup.IdBolletta, 1);
    EXPECT_TRUE(pickup.ConsPrevista.IsBlank());

    EXPECT_EQ(LastNumber(2005, SeriesDeliveryWaybill), 41);
    // Even the counter row must not be created by a proposal, which reading the last number could
    // not tell.
    EXPECT_FALSE(Find<TOrbIdentificatori>(2005, SeriesPickupWaybill));
    EXPECT_EQ(LastFiscalNumber<ReceiptBookNumberRecord>("B1", 2005), 41);
}

TEST_F(WaybillNumbering, TwoWaybillsSavedUnderOneProposedNumberGetConsecutiveOnesAndTheirOwnRows) {
    WaybillForm mine(false);
    WaybillForm colleagues(false);
    Start(mine, 2);
    Start(colleagues, 2);
    EXPECT_EQ(mine.Waybill().IdBolletta, 1);
    EXPECT_EQ(colleagues.Waybill().IdBolletta, 1);
    mine.charges.AddRow().Importo = 5;
    colleagues.charges.AddRow().Importo = 8;
    // A label typed by hand replaces the default one. When the id moves from 1 to 2, the first
    // label becomes 20050000201 and this one stays.
    colleagues.parcels.Rows()[1].Segnacollo = "FRAGILE";
    // Also typed after the proposal: taking the final number must not set the date back to the
    // working day.
    colleagues.Waybill().Data = MakeDate(2005, 3, 14);

    // The order of the two saves decides who keeps number 1.
    Save(mine);
    Save(colleagues);

    EXPECT_EQ(colleagues.Waybill().IdBolletta, 2);
    EXPECT_EQ(colleagues.Waybill().Data, MakeDate(2005, 3, 14));
    EXPECT_EQ(colleagues.Waybill().ConsPrevista, MakeDate(2005, 3, 15));
    EXPECT_THAT(StoredRows(1), ElementsAre("20050000101", "20050000102", "5,00"));
    EXPECT_THAT(StoredRows(2), ElementsAre("20050000201", "FRAGILE", "8,00"));
    const auto counter = Find<TOrbIdentificatori>(2005, SeriesDeliveryWaybill);
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->UltimoNumero, 2);
    // The counter holds the date of the last waybill saved, though the one before it was dated a
    // day later.
    EXPECT_EQ(counter->UltimaData, MakeDate(2005, 3, 14));

    // Pickups are counted apart.
    WaybillForm pickup(true);
    Start(pickup, 0);
    Save(pickup);
    EXPECT_EQ(pickup.Waybill().IdBolletta, 1);
}

TEST_F(WaybillNumbering, TheFiscalNumberComesFromTheBookOrRegisterOfTheFreightTermInTheWaybillsYear) {
    SetFiscalCounter<ReceiptBookNumberRecord>("B1", 2005, 41, "/A");
    SetFiscalCounter<VatRegisterNumberRecord>("VEN", 2005, 7);
    // The same register has another count for 2004, far from the first, so a mix-up of the years
    // would give a visibly wrong number.
    SetFiscalCounter<VatRegisterNumberRecord>("VEN", 2004, 99);

    struct Case {
        std::string_view freightTerm;
        int year;
        std::string_view number;
        int bookLast;
        int registerLast2005;
        int registerLast2004;
    };
    // The cases build on each other, as the counters are not reset: the book stays at 42 after the
    // first, and the register goes to 8 in 2005 and then to 100 in 2004.
    for (const Case& issue :
         {Case{"FRANCO", 2005, "000042/A", 42, 7, 99}, Case{"ASSEGN", 2005, "000008", 42, 8, 99},
          Case{"ASSEGN", 2004, "000100", 42, 8, 100}}) {
        SCOPED_TRACE(issue.number);
        const auto term = Find<TOrbPorti>(issue.freightTerm);
        ASSERT_TRUE(term);
        TOrbBollette waybill;
        waybill.Anno = issue.year;
        waybill.Data = MakeDate(issue.year, 3, 1);
        waybill.Bollettario = term->Bollettario;
        waybill.RegistroIVA = term->RegistroIVA;

        ProposeFiscalNumber(waybill);
        EXPECT_EQ(waybill.Numero, issue.number);
        // It is blanked so that the next check cannot pass on what the proposal left behind.
        waybill.Numero = "";
        TakeFiscalNumber(waybill);
        EXPECT_EQ(waybill.Numero, issue.number);
        EXPECT_EQ(LastFiscalNumber<ReceiptBookNumberRecord>("B1", 2005), issue.bookLast);
        EXPECT_EQ(LastFiscalNumber<VatRegisterNumberRecord>("VEN", 2005), issue.registerLast2005);
        EXPECT_EQ(LastFiscalNumber<VatRegisterNumberRecord>("VEN", 2004), issue.registerLast2004);
    }
}

TEST_F(WaybillNumbering, TheReceiptBookComesFirstAndOnlyADeliveryWithABookOrRegisterIsNumbered) {
    TOrbBollette both;
    both.Anno = 2005;
    both.Data = MakeDate(2005, 3, 15);
    both.Bollettario = "B1";
    both.RegistroIVA = "VEN";
    TakeFiscalNumber(both);
    EXPECT_EQ(both.Numero, "000001");
    EXPECT_EQ(LastFiscalNumber<ReceiptBookNumberRecord>("B1", 2005), 1);
    // The register's counter was not even created, so the book alone was used.
    EXPECT_FALSE(Find<VatRegisterNumberRecord>("VEN", 2005));

    // The copy still names a book and a register, so being a pickup is the one reason it gets no
    // number.
    TOrbBollette pickup = both;
    pickup.Ritiro = true;
    pickup.Numero = "";
    TOrbBollette neither;
    neither.Anno = 2005;
    // A number written by hand must outlast both calls when there is no book or register to draw
    // from.
    neither.Numero = "A MANO";
    for (TOrbBollette* waybill : {&pickup, &neither}) {
        const std::string before = waybill->Numero.Get();
        ProposeFiscalNumber(*waybill);
        TakeFiscalNumber(*waybill);
        EXPECT_EQ(waybill->Numero, before);
    }
    EXPECT_EQ(LastFiscalNumber<ReceiptBookNumberRecord>("B1", 2005), 1);
}

TEST_F(WaybillNumbering, ASaveRefusedLateGivesEveryNumberBackAndTheNextTryTakesThemOnce) {
    SetFiscalCounter<ReceiptBookNumberRecord>("B1", 2005, 41);
    WaybillForm form(false);
    Start(form, 1);
    form.Waybill().Bollettario = "B1";
    {
        // The block ends without Commit, so the transaction is rolled back after the numbers were
        // taken and the rows written.
        Transaction refused;
        TakeWaybillId(form.Waybill(), form.parcels.Rows());
        TakeFiscalNumber(form.Waybill());
        form.header.Write();
    }
    EXPECT_FALSE(Find<TOrbIdentificatori>(2005, SeriesDeliveryWaybill));
    EXPECT_EQ(LastFiscalNumber<ReceiptBookNumberRecord>("B1", 2005), 41);
    EXPECT_FALSE(Find<TOrbBollette>(2005, 1, false));
    EXPECT_THAT(StoredRows(1), ElementsAre());

    // The same form is saved again. The counters go from 41 to 42 and from nothing to 1, not a
    // step further for the refused try.
    Save(form, true);
    EXPECT_EQ(form.Waybill().IdBolletta, 1);
    EXPECT_EQ(form.Waybill().Numero, "000042");
    EXPECT_EQ(LastNumber(2005, SeriesDeliveryWaybill), 1);
    EXPECT_EQ(LastFiscalNumber<ReceiptBookNumberRecord>("B1", 2005), 42);
    EXPECT_THAT(StoredRows(1), ElementsAre("20050000101"));
}

TEST_F(WaybillNumbering, AnExhaustedSeriesNeverWrapsRound) {
    // The largest value of a 32-bit int: adding 1 would overflow.
    constexpr int Last = 2147483647;
    SetCounter(2005, SeriesDeliveryWaybill, Last);
    SetFiscalCounter<ReceiptBookNumberRecord>("B1", 2005, Last);
    TOrbBollette waybill;
    waybill.Anno = 2005;
    waybill.Bollettario = "B1";

    EXPECT_THROW(ProposeWaybillId(waybill), Error);
    // No transaction is open here, so the error must come before the counter is written. The last
    // two checks would otherwise find it changed.
    EXPECT_THROW(TakeWaybillId(waybill, {}), Error);
    EXPECT_THROW(ProposeFiscalNumber(waybill), Error);
    EXPECT_THROW(TakeFiscalNumber(waybill), Error);
    EXPECT_EQ(LastNumber(2005, SeriesDeliveryWaybill), Last);
    EXPECT_EQ(LastFiscalNumber<ReceiptBookNumberRecord>("B1", 2005), Last);
}

}  // namespace
}  // namespace velonte
