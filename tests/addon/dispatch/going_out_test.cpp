#include "addon/dispatch/outcome_form.h"
#include "tests/addon/dispatch/dispatch_office.h"
#include "tests/support/books_are_whole.h"

namespace velonte {
namespace {

using Key = std::pair<int, int>;

// Three deliveries of 14 March wait on Milan's line beside 12 and 13: 1 and 2 with nothing to collect, 3
// with 100 of cash on delivery and 20 collected for others. The next delivery entered is number 4.
class GoingOut : public DispatchOffice {
protected:
    GoingOut() {
        Put(Delivery(1, "L01", 2, 1));
        Put(Delivery(2, "L01", 6, 2));
        TOrbBollette collecting = Delivery(3, "L01", 3, 1);
        collecting.Contrassegno = 100;
        collecting.ImportoCTerzi = 20;
        Put(collecting);
        CountTo(TipoId::SeriesDeliveryWaybill, 3);
    }

    // The waybills put in took their numbers from the series.
    static void CountTo(TipoId series, int last) {
        auto counter = WithKey<TOrbIdentificatori>(2005, series);
        if (!Read(counter)) Insert(counter);
        Change(counter, [&](TOrbIdentificatori& stored) { stored.UltimoNumero = last; });
    }

    // A list of the waybills, saved without printing, by the van that works the line.
    int NewList(std::initializer_list<std::string_view> codes) {
        clerk.Open("RunFormDistinte");
        return SaveList(codes);
    }
    Clerk& EditOutcome(int list) { return clerk.Open("RunFormConsegne").Find({{IdDistinta, list}}).Edit(); }
    Clerk& SaveUnprinted() { return clerk.Save().Set(ids::confirm_operations::Stampa, false).Ok(); }

    // The delivery goes out on a list of its own and comes back: the recipient was away. Returns the list.
    int Store(int number) {
        const int list = NewList({"02005" + std::to_string(number)});
        EditOutcome(list).Set(MotivoGiacenza, 0, "Destinatario assente");
        SaveUnprinted();
        EXPECT_TRUE(Stored(2005, number).Giacente);
        EXPECT_THAT(clerk.Boxes(), IsEmpty());
        return list;
    }

    // The first row of the list's outcome is the delivery, delivered with the later list: the outcome
    // shows where it went, and saved with the recipient away it leaves it alone, and says so. Returns the
    // delivery as it stands then.
    TOrbBollette LeftAloneByTheOutcomeOf(int list, int number, int later) {
        EditOutcome(list);
        EXPECT_EQ(clerk.Text(OraIn, 0), "distinta 2005/" + std::to_string(later));
        clerk.Set(MotivoGiacenza, 0, "Destinatario assente");
        SaveUnprinted();
        EXPECT_THAT(clerk.Boxes(), ElementsAre("La consegna N.2005/" + std::to_string(number) +
                                               ": esito non registrato, la bolletta è passata alla distinta "
                                               "2005/" +
                                               std::to_string(later) + "."));
        TOrbBollette delivered = Stored(2005, number);
        EXPECT_FALSE(delivered.Giacente);
        EXPECT_EQ(delivered.ConsEffettiva, MakeDate(2005, 3, 15));
        return delivered;
    }
};

// Stored by list 1's outcome, waybill 2 is read into list 2 past the warning: its goods leave storage on
// that list, and no delivery is offered to load them. Given up before the trip, they are back in storage
// under their number; taken again and delivered, list 1's outcome saved again leaves them alone.
TEST_F(GoingOut, AStoredWaybillThatALaterListTookIsNoLongerOfferedForADelivery) {
    const int first = Store(2);
    EXPECT_EQ(OfferedFromStorage(), std::vector<double>{2});

    const int second = NewList({"020052"});
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("in un'altra distinta")));
    EXPECT_EQ(ListOf(2005, 2), Key(2005, second));
    EXPECT_THAT(OfferedFromStorage(), IsEmpty());

    clerk.Open("RunFormDistinte").Find({{IdDistinta, second}}).Edit().DeleteRow(Rows, 0);
    SaveUnprinted();
    EXPECT_EQ(ListOf(2005, 2), Key(0, 0));
    EXPECT_EQ(Stored(2005, 2).IdGiacenza, 1);
    EXPECT_EQ(OfferedFromStorage(), std::vector<double>{2});

    const int third = NewList({"020052"});
    EditOutcome(third).Set(Consegnata, 0, true);
    SaveUnprinted();
    const TOrbBollette delivered = LeftAloneByTheOutcomeOf(first, 2, third);
    EXPECT_EQ(ListOf(2005, 2), Key(2005, third));
    EXPECT_THAT(OfferedFromStorage(), IsEmpty());
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// Delivery 3 goes out on list 1, list 2 takes it over and then list 3, each time as the clerk agrees,
// and list 3 gives it up before its trip: no list holds it, and list 2, the last with a row of it,
// records its trip: delivered, and its 120 collected. List 1, corrected and saved again, does not take it
// back: its outcome shows the delivery gone on with list 2, and leaves it alone when saved with the
// recipient away. The goods stay delivered, and the 120 is in the books once.
TEST_F(GoingOut, ADeliveryThatWentOutWithALaterListStaysOffAnEarlierListSavedAgain) {
    const int first = NewList({"020053"});
    std::vector<int> takers;
    for (const std::string_view van : {"FD456EF", "GG789HJ"}) {
        clerk.New().Set(TargaAutomezzo, std::string(van)).AddRow(Rows).Set(IdBolletta, 0, 3).Yes();
        SaveUnprinted();
        takers.push_back(static_cast<int>(clerk.Number(IdDistinta)));
    }
    const auto [second, third] = std::pair(takers[0], takers[1]);
    clerk.Find({{IdDistinta, third}}).Edit().DeleteRow(Rows, 0);
    SaveUnprinted();
    ASSERT_EQ(ListOf(2005, 3), Key(0, 0));
    EditOutcome(second).Press(outcome_commands::AllDelivered.id).Press(outcome_commands::AllCashed.id);
    SaveUnprinted();
    ASSERT_THAT(clerk.Boxes(), IsEmpty());
    ASSERT_TRUE(Stored(2005, 3).Incassata);

    clerk.Open("RunFormDistinte").Find({{IdDistinta, first}}).Edit().Set(Descrizione, "Corretta");
    SaveUnprinted();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(ListOf(2005, 3), Key(0, 0));
    const TOrbBollette delivered = LeftAloneByTheOutcomeOf(first, 3, second);
    EXPECT_EQ(delivered.IdGiacenza, 0);
    EXPECT_TRUE(delivered.Incassata);
    const CashCollections cash = CashCollectionsByWaybill().at(CashText(delivered));
    EXPECT_EQ(cash.Standing(), 1);
    EXPECT_EQ(cash.onAccount.at("CASSA"), 120);
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// Delivery 3, stored by list 1's outcome, is read into a colleague's list while the clerk corrects list 1,
// and the colleague's outcome delivers it and collects its 120. The clerk's save does not ask to take it
// back: its goods have gone out with the colleague's list, which keeps it, and list 1's outcome leaves it
// alone. The 120 is in the books once.
TEST_F(GoingOut, AStoredDeliveryThatAColleagueDeliveredMeanwhileStaysWithHisList) {
    const int first = Store(3);
    clerk.Open("RunFormDistinte").Find({{IdDistinta, first}}).Edit().Set(Descrizione, "Corretta");

    Clerk colleague(options);
    colleague.Open("RunFormDistinte").New().Set(TargaAutomezzo, "FD456EF");
    colleague.Set(BarCode, "020053").Press(ReadBarcode);
    colleague.Save().Set(ids::confirm_operations::Stampa, false).Ok();
    const int second = static_cast<int>(colleague.Number(IdDistinta));
    colleague.Open("RunFormConsegne").Find({{IdDistinta, second}}).Edit();
    colleague.Press(outcome_commands::AllDelivered.id).Press(outcome_commands::AllCashed.id);
    colleague.Save().Set(ids::confirm_operations::Stampa, false).Ok();
    ASSERT_THAT(colleague.Boxes(), ElementsAre(HasSubstr("in un'altra distinta")));
    ASSERT_TRUE(Stored(2005, 3).Incassata);

    SaveUnprinted();
    ASSERT_THAT(clerk.Question(), IsEmpty());
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.FormMode(), Mode::Browse);
    EXPECT_EQ(ListOf(2005, 3), Key(2005, second));
    const TOrbBollette delivered = LeftAloneByTheOutcomeOf(first, 3, second);
    EXPECT_TRUE(delivered.Incassata);
    const CashCollections cash = CashCollectionsByWaybill().at(CashText(delivered));
    EXPECT_EQ(cash.Standing(), 1);
    EXPECT_EQ(cash.onAccount.at("CASSA"), 120);
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// Stored by list 1's outcome, waybill 2 goes out again as delivery 4. A list that reads it, by barcode
// or by number, is told so and takes delivery 4 instead; list 1's outcome shows where 2 went.
TEST_F(GoingOut, AStoredWaybillThatADeliveryLoadedIsRefusedByAListThatTakesTheDeliveryInstead) {
    const int first = Store(2);
    ASSERT_EQ(LoadFromStorage(MakeDate(2005, 3, 15)), 4);

    clerk.Open("RunFormDistinte").New().Set(TargaAutomezzo, "FD456EF");
    const std::string refusal =
        "La consegna N.2005/2 è già stata caricata nella consegna N.2005/4: in distinta va quella!";
    Scan("020052");
    EXPECT_THAT(clerk.Boxes(), ElementsAre(refusal));
    EXPECT_EQ(clerk.RowCount(Rows), 0);
    clerk.AddRow(Rows).Set(IdBolletta, 0, 2);
    EXPECT_THAT(clerk.Boxes(), ElementsAre(refusal));
    EXPECT_EQ(clerk.Number(IdBolletta, 0), 0);
    clerk.Set(IdBolletta, 0, 4);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    SaveUnprinted();
    const int second = static_cast<int>(clerk.Number(IdDistinta));
    EXPECT_EQ(ListOf(2005, 4), Key(2005, second));
    EXPECT_EQ(ListOf(2005, 2), Key(2005, first));

    EditOutcome(first);
    EXPECT_EQ(clerk.Text(OraIn, 0), "consegna 2005/4");
    clerk.Cancel();
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// A stored delivery is read into a new list while a colleague loads it into a new delivery: whichever
// saves first takes its goods out of storage, and the other is told and goes without them.
TEST_F(GoingOut, AListAndADeliveryThatTakeAStoredWaybillAtOnceDoNotBothTakeIt) {
    Clerk colleague(options);
    for (const auto& [number, listFirst] : {std::pair(1, true), std::pair(2, false)}) {
        SCOPED_TRACE(listFirst ? "the list saves first" : "the delivery saves first");
        const int storing = Store(number);
        const std::string code = "02005" + std::to_string(number);
        clerk.Open("RunFormDistinte").New().Set(TargaAutomezzo, "FD456EF");
        Scan(code);
        EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("in un'altra distinta")));
        colleague.Open("RunFormBolletteConsegna").New().Press(ids::waybill::CaricaGiacenza).Pick();
        while (!colleague.Question().empty()) colleague.No();

        if (listFirst) {
            SaveUnprinted();
            const int list = static_cast<int>(clerk.Number(IdDistinta));
            StoreOnly(colleague);
            EXPECT_THAT(
                colleague.Boxes(),
                ElementsAre(HostFormatText(
                    "La bolletta 2005/%s non è più in giacenza: il salvataggio non è possibile.", number)));
            EXPECT_EQ(colleague.FormMode(), Mode::New);
            colleague.Cancel();
            EXPECT_EQ(ListOf(2005, number), Key(2005, list));
            EXPECT_EQ(Stored(2005, number).IdBollCons, 0);
        } else {
            StoreOnly(colleague);
            ASSERT_THAT(colleague.Boxes(), IsEmpty());
            const int delivery = static_cast<int>(colleague.Number(ids::waybill::IdBolletta));
            SaveUnprinted();
            EXPECT_THAT(clerk.Boxes(), ElementsAre(HostFormatText(
                                           "La consegna N.2005/%s è già stata caricata nella consegna "
                                           "N.2005/%s: in distinta va quella!\nÈ stata tolta da questa "
                                           "distinta.",
                                           number, delivery)));
            EXPECT_EQ(clerk.FormMode(), Mode::Browse);
            EXPECT_EQ(clerk.RowCount(Rows), 0);
            EXPECT_EQ(ListOf(2005, number), Key(2005, storing));
            EXPECT_EQ(Stored(2005, number).IdBollCons, delivery);
        }
        EXPECT_FALSE(Stored(2005, number).Giacente);
    }
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// Pickup 1 of the 12th has become delivery 4. Delivery 3, with 120 to collect, went out on list 1 and
// was delivered, and the list was tidied after the trip: its row was taken off. The next list's "Carica
// linea" brings only what still waits to go out, and neither waybill comes in by hand either.
TEST_F(GoingOut, ALineBringsOnlyTheWaybillsThatStillWaitToGoOut) {
    TOrbBollette pickup = Pickup(1, "L01");
    pickup.AnnoBollCons = 2005;
    pickup.IdBollCons = 4;
    Put(pickup);
    Put(Delivery(4, "L01", 1, 1));
    CountTo(TipoId::SeriesPickupWaybill, 1);
    CountTo(TipoId::SeriesDeliveryWaybill, 4);
    const int first = NewList({"020053"});
    EditOutcome(first).Set(Consegnata, 0, true);
    SaveUnprinted();
    ASSERT_EQ(Stored(2005, 3).ConsEffettiva, MakeDate(2005, 3, 15));
    clerk.Open("RunFormDistinte").Find({{IdDistinta, first}}).Edit().DeleteRow(Rows, 0);
    SaveUnprinted();
    ASSERT_EQ(ListOf(2005, 3), Key(0, 0));

    clerk.New().Set(TargaAutomezzo, "FA123BC").Press(dispatch_commands::CaricaLinea.id);
    EXPECT_EQ(Column(IdBolletta), (std::vector<double>{1, 2, 4, 12, 13}));
    EXPECT_FALSE(clerk.Flag(Ritiro, 0));
    EXPECT_EQ(clerk.Number(TotControvalore), 0);

    clerk.AddRow(Rows).Set(IdBolletta, 5, 3);
    EXPECT_THAT(clerk.Boxes(), ElementsAre("La consegna N.2005/3 è già stata consegnata il 15/03/2005!"));
    clerk.Set(Ritiro, 5, true).Set(IdBolletta, 5, 1);
    EXPECT_THAT(clerk.Boxes(),
                ElementsAre("Il ritiro N.2005/1 è già stata caricata nella consegna N.2005/4: in "
                            "distinta va quella!"));
    EXPECT_EQ(clerk.Number(IdBolletta, 5), 0);
    clerk.DeleteRow(Rows, 5);
    SaveUnprinted();
    EXPECT_EQ(ListOf(2005, 3), Key(0, 0));
    EXPECT_EQ(ListOf(2005, 1, true), Key(0, 0));
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// After the trip of list 1, the clerk adds at its outcome delivery 3, which the driver took along, and
// delivery 2, which list 2 holds; he types delivery 1 twice. Saved delivered, and 3 cashed, both become
// list 1's as they would through its own form, and list 2's outcome shows that 2 went on with list 1.
TEST_F(GoingOut, ARowAddedAtTheOutcomeTakesItsWaybillOntoTheList) {
    const int first = NewList({"020051"});
    const int second = NewList({"020052"});
    EditOutcome(first).AddRow(Rows).Set(IdBolletta, 1, 3);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.Number(TotInc, 1), 120);
    clerk.AddRow(Rows).Set(IdBolletta, 2, 2);
    EXPECT_EQ(clerk.Question(),
              "La consegna N.2005/2 è già stata inserita in un'altra distinta!\n"
              "Vuoi inserirla comunque anche in questa distinta?");
    clerk.Yes().AddRow(Rows).Set(IdBolletta, 3, 1);
    EXPECT_THAT(clerk.Boxes(), ElementsAre("La consegna N.2005/1 è già stata inserita in questa distinta!"));
    clerk.DeleteRow(Rows, 3);
    clerk.Press(outcome_commands::AllDelivered.id).Press(outcome_commands::AllCashed.id);
    SaveUnprinted();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());

    EXPECT_EQ(ListOf(2005, 3), Key(2005, first));
    EXPECT_EQ(ListOf(2005, 2), Key(2005, first));
    EXPECT_TRUE(Stored(2005, 3).Incassata);
    EXPECT_EQ(Stored(2005, 2).ConsEffettiva, MakeDate(2005, 3, 15));
    EditOutcome(second);
    EXPECT_EQ(clerk.Text(OraIn, 0), "distinta 2005/" + std::to_string(first));
    clerk.Cancel();
    clerk.Open("RunFormDistinte")
        .New()
        .Set(TargaAutomezzo, "FA123BC")
        .Press(dispatch_commands::CaricaLinea.id);
    EXPECT_EQ(Column(IdBolletta), (std::vector<double>{12, 13}));
    clerk.Cancel();
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

}  // namespace
}  // namespace velonte
