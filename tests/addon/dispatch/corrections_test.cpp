#include "tests/addon/dispatch/outcome_office.h"
#include "tests/support/books_are_whole.h"

namespace velonte {
namespace {

// The week after the trip of 15 March: the clerk goes back to the list and its outcome to correct them,
// while the waybills have gone on with their lives.
class Corrections : public OutcomeOffice {
protected:
    Clerk& SaveWithoutPrinting() { return SaveOutcome(); }

    static int LastStorageNumber() {
        const auto counter = Find<TOrbIdentificatori>(2005, TipoId::SeriesStoredDelivery);
        return counter ? counter->UltimoNumero.Get() : 0;
    }
};

// Stored on the 15th, 13 goes out again on a delivery of the 22nd. Corrected on the 23rd, the outcome
// sends 14 back to storage, and then marks 13 delivered by mistake: 13 stays as the delivery left it.
TEST_F(Corrections, SavingTheOutcomeAgainLeavesAStoredWaybillThatADeliveryTookOutAgain) {
    RecordTheTrip();
    SaveOutcome();
    ASSERT_EQ(Stored(2005, 13).IdGiacenza, 1);
    const int delivery = LoadFromStorage(MakeDate(2005, 3, 22));
    ASSERT_FALSE(Stored(2005, 13).Giacente);

    clerk.Open("RunFormConsegne");
    EditList().Set(Consegnata, 2, false).Set(MotivoGiacenza, 2, "Chiuso per inventario");
    SaveOutcome();
    const auto leftAlone = [&] {
        const TOrbBollette loaded = Stored(2005, 13);
        EXPECT_FALSE(loaded.Giacente);
        EXPECT_EQ(loaded.IdGiacenza, 1);
        EXPECT_EQ(loaded.AnnoBollCons, 2005);
        EXPECT_EQ(loaded.IdBollCons, delivery);
        EXPECT_TRUE(loaded.ConsEffettiva.IsBlank());
        EXPECT_EQ(loaded.MotivoGiacenza, "Destinatario assente");
    };
    leftAlone();
    const TOrbBollette restored = Stored(2005, 14);
    EXPECT_TRUE(restored.Giacente);
    EXPECT_EQ(restored.IdGiacenza, 2) << "the only number the correction takes";
    EXPECT_EQ(LastStorageNumber(), 2);
    EXPECT_EQ(OfferedFromStorage(), std::vector<double>{14});

    clerk.Open("RunFormConsegne");
    EditList().Set(Consegnata, 1, true);
    SaveOutcome();
    leftAlone();
    EXPECT_EQ(Stored(2005, 14).IdGiacenza, 2) << "14, still in storage, keeps its number";
    EXPECT_EQ(LastStorageNumber(), 2);
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// 15, carriage forward with 244 to collect, stayed in storage and went out again on a delivery. The
// outcome corrected to delivered and cashed posts nothing for it: the delivery collects that cash.
TEST_F(Corrections, ACorrectedOutcomeCashesNothingForAWaybillThatWentOutAgain) {
    EditList().Set(MotivoGiacenza, 0, "Destinatario assente");
    clerk.Set(Consegnata, 1, true).Set(Consegnata, 2, true);
    SaveOutcome();
    ASSERT_TRUE(Stored(2005, 15).Giacente);
    const int delivery = LoadFromStorage(MakeDate(2005, 3, 22));

    clerk.Open("RunFormConsegne");
    EditList().Set(Consegnata, 0, true).Set(Incassata, 0, true);
    SaveOutcome();
    const TOrbBollette loaded = Stored(2005, 15);
    EXPECT_FALSE(loaded.Incassata);
    EXPECT_FALSE(loaded.Giacente);
    EXPECT_TRUE(loaded.ConsEffettiva.IsBlank());
    EXPECT_EQ(loaded.IdBollCons, delivery);
    EXPECT_TRUE(Entries().empty());
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// 15, delivered and cashed, was sent back to storage by a correction saved without posting, so its 244
// stood in the books. The delivery that loads it the next day collects that cash: its outcome takes 15's
// collection back and posts its own, and the cash account holds the cash once, as the print says.
TEST_F(Corrections, AStoredWaybillWhoseCashStillStandsHandsItToTheDeliveryThatLoadsIt) {
    EditList().Set(Consegnata, 0, true).Set(Incassata, 0, true);
    clerk.Set(Consegnata, 1, true).Set(Consegnata, 2, true);
    SaveOutcome();
    ASSERT_EQ(Entries().size(), 1u);
    EditList().Set(Consegnata, 0, false).Set(MotivoGiacenza, 0, "Destinatario assente");
    clerk.Save()
        .Set(ids::confirm_operations::Contabilizza, false)
        .Set(ids::confirm_operations::Stampa, false)
        .Ok();
    ASSERT_TRUE(Stored(2005, 15).Giacente);
    ASSERT_TRUE(Stored(2005, 15).Incassata);

    const int delivery = LoadFromStorage(MakeDate(2005, 3, 16));
    clerk.Open("RunFormDistinte");
    const int second = SaveList({"02005" + std::to_string(delivery)});
    clerk.Open("RunFormConsegne").Find({{IdDistinta, second}}).Edit();
    clerk.Set(Consegnata, 0, true).Set(Incassata, 0, true);
    const double collected = clerk.Number(TotInc, 0);
    clerk.Save().Ok();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());

    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 3u);
    double cash = 0;
    for (const auto& entry : entries) {
        for (const JournalLineRecord& line : LinesOf(entry)) {
            if (line.Account == "CASSA")
                cash += line.DebitOrCredit == Side::Debit ? line.Amount : -line.Amount;
        }
    }
    EXPECT_EQ(cash, collected);
    EXPECT_EQ(LinesOf(entries[1])[0].Text, "Storno B.C. Nr.2005/15 del " +
                                               Stored(2005, 15).Data.FormatText() + ", distinta 2005/" +
                                               std::to_string(list));
    EXPECT_EQ(LinesOf(entries[2])[0].Amount, collected);
    EXPECT_FALSE(Stored(2005, 15).Incassata);
    EXPECT_EQ(Find<TOrbDistinteRighe>(2005, list, 1)->IdIncasso, 0);
    EXPECT_TRUE(Stored(2005, delivery).Incassata);
    const auto printed = clerk.Printed();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_THAT(printed[0].html, HasSubstr(MoneyValue(collected).FormatText() + " EUR<br>"));
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// The same removal in the list form and in the outcome: 12 goes on a list of its own, comes off it, and
// the next list loads it again.
TEST_F(Corrections, AWaybillTakenOffTheListInEitherFormIsFreeForTheNextList) {
    for (const std::string_view form : {"RunFormDistinte", "RunFormConsegne"}) {
        SCOPED_TRACE(form);
        clerk.Open("RunFormDistinte");
        const int own = SaveList({"0200512"});
        ASSERT_EQ(ListOf(2005, 12), std::pair(2005, own));
        clerk.Open(form).Find({{IdDistinta, own}}).Edit().DeleteRow(Rows, 0);
        SaveWithoutPrinting();
        EXPECT_EQ(ListOf(2005, 12), std::pair(0, 0));

        clerk.Open("RunFormDistinte").New().Set(TargaAutomezzo, "FA123BC");
        clerk.Press(dispatch_commands::CaricaLinea.id);
        EXPECT_EQ(Column(IdBolletta), std::vector<double>{12}) << "13 and 15 are on the list of the 15th";
        clerk.Cancel();
    }
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// 13 is on the list of the 15th; the clerk takes it into a list of his own, by its number or by its
// barcode. Saved again, in either form, the old list leaves it there, and its outcome says so. Given up by
// the new list, it goes back to the old one, where it still is a row, at that one's next save.
TEST_F(Corrections, AWaybillTakenIntoAnotherListStaysThereWhenTheOldListIsSavedAgain) {
    for (const bool scanned : {false, true}) {
        SCOPED_TRACE(scanned ? "scanned" : "typed");
        clerk.Open("RunFormDistinte").New().Set(TargaAutomezzo, "FD456EF");
        if (scanned) {
            Scan("0200513");
            EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("in un'altra distinta")));
        } else {
            clerk.AddRow(Rows).Set(IdBolletta, 0, 13).Yes();
        }
        SaveWithoutPrinting();
        const int other = static_cast<int>(clerk.Number(IdDistinta));
        ASSERT_EQ(ListOf(2005, 13), std::pair(2005, other));

        clerk.Find({{IdDistinta, list}}).Edit().Set(Descrizione, "Corretta");
        SaveWithoutPrinting();
        EXPECT_EQ(ListOf(2005, 13), std::pair(2005, other));
        clerk.Open("RunFormConsegne");
        EditList().Set(Descrizione, "Rientro");
        EXPECT_EQ(clerk.Text(OraIn, 1), "distinta 2005/" + std::to_string(other));
        SaveOutcome();
        EXPECT_THAT(clerk.Boxes(), ElementsAre("La consegna N.2005/13: esito non registrato, la bolletta è "
                                               "passata alla distinta 2005/" +
                                               std::to_string(other) + "."));
        EXPECT_EQ(ListOf(2005, 13), std::pair(2005, other));
        EXPECT_FALSE(Stored(2005, 13).Giacente) << "its trip is the other list's";
        EXPECT_TRUE(Stored(2005, 14).Giacente);

        clerk.Open("RunFormDistinte").Find({{IdDistinta, other}}).Edit().DeleteRow(Rows, 0);
        SaveWithoutPrinting();
        EXPECT_EQ(ListOf(2005, 13), std::pair(0, 0));
        clerk.Find({{IdDistinta, list}}).Edit().Set(Descrizione, "Di nuovo completa");
        SaveWithoutPrinting();
        EXPECT_EQ(ListOf(2005, 13), std::pair(2005, list));
    }
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

}  // namespace
}  // namespace velonte
