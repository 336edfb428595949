/*
 * Drives the outcome form of a dispatch list through the clerk, then reads the database back:
 * waybills, storage counters, the vehicle's odometer and the accounting entries. The trip has
 * three rows, waybill 15 in row 0, 13 in row 1 and 14 in row 2, and the row numbers in the tests
 * rest on that order. RecordTheTrip fills the form, and nothing reaches the database until the
 * save is confirmed. Several tests save one list twice, because a repeated save must not number or
 * post again what is already recorded.
 */
#include "tests/addon/dispatch/outcome_office.h"

namespace velonte {
namespace {

class DeliveryOutcome : public OutcomeOffice {
protected:
    // Reads the column from row 0 down, so the result lists waybills 15, 13 and 14 in that order.
    std::vector<bool> Flags(int column) {
        std::vector<bool> flags;
        for (int row = 0; row < clerk.RowCount(Rows); ++row) flags.push_back(clerk.Flag(column, row));
        return flags;
    }
};

TEST_F(DeliveryOutcome, TheFormShowsTheTripWithoutTheBarcodeBox) {
    EditList();
    EXPECT_TRUE(clerk.IsHidden(BarCode));
    EXPECT_TRUE(clerk.IsHidden(ReadBarcode));
    EXPECT_EQ(clerk.RowCount(Rows), 3);
    EXPECT_EQ(clerk.Number(TotInc, 0), 244);
    // The plate and the departure reading belong to the list as it was dispatched; of the fields
    // checked here the return reading alone is open.
    EXPECT_TRUE(clerk.IsLocked(TargaAutomezzo));
    EXPECT_TRUE(clerk.IsLocked(KmIniziali));
    EXPECT_FALSE(clerk.IsLocked(KmFinali));
}

// The story of the trip: one cashed, one stored, one delivered; the second save posts nothing more.
TEST_F(DeliveryOutcome, SavingTheTripStoresDatesAndPostsTheCashOnce) {
    RecordTheTrip();
    SaveOutcome();
    EXPECT_EQ(clerk.FormMode(), Mode::Browse);

    const TOrbBollette cashed = Stored(2005, 15);
    EXPECT_TRUE(cashed.Incassata);
    EXPECT_EQ(cashed.ConsEffettiva, MakeDate(2005, 3, 15));
    EXPECT_FALSE(cashed.Giacente);
    const TOrbBollette stored = Stored(2005, 13);
    EXPECT_TRUE(stored.Giacente);
    EXPECT_EQ(stored.IdGiacenza, 1);
    EXPECT_EQ(stored.MotivoGiacenza, "Destinatario assente");
    EXPECT_EQ(stored.GiacentePresso, "Magazzino Milano");
    EXPECT_TRUE(stored.ConsEffettiva.IsBlank());
    EXPECT_EQ(Stored(2005, 14).ConsEffettiva, MakeDate(2005, 3, 15));
    // The counter is kept per year and series: 13 is the one waybill stored, so the last number
    // given is 1, under the date of the save.
    const auto counter = Find<TOrbIdentificatori>(2005, TipoId::SeriesStoredDelivery);
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->UltimoNumero, 1);
    EXPECT_EQ(counter->UltimaData, MakeDate(2005, 3, 15));
    EXPECT_EQ(Find<TOrbAutomezzi>("FA123BC")->KmCorrente, 84350);
    EXPECT_EQ(Entries().size(), 1u);

    EditList().Set(Descrizione, "Rientro regolare");
    SaveOutcome();
    // The count covers both saves, so a second posting of the 244 cashed would make it 2.
    EXPECT_EQ(Entries().size(), 1u);
    // Still in storage from this trip, it keeps the number that the customer was told.
    EXPECT_EQ(Stored(2005, 13).IdGiacenza, 1);
    EXPECT_EQ(Find<TOrbIdentificatori>(2005, TipoId::SeriesStoredDelivery)->UltimoNumero, 1);
}

// The customer was told the storage number of 13: saved again, the outcome keeps it while 13 stays in
// storage, and gives a number only to what it sends to storage anew.
TEST_F(DeliveryOutcome, AWaybillStillInStorageKeepsItsNumberAndOnlyANewlyStoredOneTakesOne) {
    RecordTheTrip();
    SaveOutcome();
    ASSERT_EQ(Stored(2005, 13).IdGiacenza, 1);
    // Reads the database at each call: the storage number of 13, that of 14, and the last number
    // the series gave out.
    const auto storage = [] {
        return std::vector<int>{Stored(2005, 13).IdGiacenza, Stored(2005, 14).IdGiacenza,
                                Find<TOrbIdentificatori>(2005, TipoId::SeriesStoredDelivery)->UltimoNumero};
    };

    // Row 2 is waybill 14, delivered until now. Undelivered and with a reason it is newly stored,
    // so it takes 2, while 13 keeps 1.
    EditList().Set(Consegnata, 2, false).Set(MotivoGiacenza, 2, "Chiuso per ferie");
    SaveOutcome();
    EXPECT_EQ(storage(), (std::vector<int>{1, 2, 2}));

    // A new reason and place for a waybill already in storage are written to it without moving the
    // counter.
    EditList().Set(MotivoGiacenza, 1, "Indirizzo errato").Set(GiacentePresso, 1, "Magazzino Lodi");
    SaveOutcome();
    EXPECT_EQ(storage(), (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(Stored(2005, 13).MotivoGiacenza, "Indirizzo errato");
    EXPECT_EQ(Stored(2005, 13).GiacentePresso, "Magazzino Lodi");

    // Delivered, 13 leaves storage; back in it, it is stored anew.
    EditList().Set(Consegnata, 1, true);
    SaveOutcome();
    // Leaving storage sets the number of 13 to 0, but the counter stays at 2: a number given out
    // does not return to the series.
    EXPECT_EQ(storage(), (std::vector<int>{0, 2, 2}));
    EditList().Set(Consegnata, 1, false).Set(MotivoGiacenza, 1, "Destinatario assente");
    SaveOutcome();
    // The old number 1 is not restored; 13 takes the next one, 3.
    EXPECT_EQ(storage(), (std::vector<int>{3, 2, 3}));
}

TEST_F(DeliveryOutcome, ADeliveredRowClearsTheStorageOfAnEarlierSave) {
    RecordTheTrip();
    SaveOutcome();
    EditList().Set(Consegnata, 1, true);
    SaveOutcome();
    const TOrbBollette delivered = Stored(2005, 13);
    EXPECT_FALSE(delivered.Giacente);
    EXPECT_EQ(delivered.IdGiacenza, 0);
    EXPECT_EQ(delivered.MotivoGiacenza, "");
    EXPECT_EQ(delivered.GiacentePresso, "");
    EXPECT_EQ(delivered.ConsEffettiva, MakeDate(2005, 3, 15));
}

// A pickup not picked up is numbered in its own series and stays with the sender.
TEST_F(DeliveryOutcome, APickupNotPickedUpTakesThePickupSeriesAndKeepsItsPlace) {
    // The pickup already has its place before the outcome is recorded; the place typed later in
    // the form must not replace it.
    TOrbBollette pickup = Pickup(7, "L01");
    pickup.GiacentePresso = "Mittente";
    Put(pickup);
    clerk.Open("RunFormDistinte");
    // The code reads as kind, year and number: 1 for a pickup, 2005, then 07.
    SaveList({"1200507"});
    const int second = static_cast<int>(clerk.Number(IdDistinta));
    clerk.Open("RunFormConsegne").Find({{IdDistinta, second}}).Edit();
    clerk.Set(MotivoGiacenza, 0, "Chiuso").Set(GiacentePresso, 0, "Altrove");
    SaveOutcome();
    const TOrbBollette stored = Stored(2005, 7, true);
    EXPECT_TRUE(stored.Giacente);
    EXPECT_EQ(stored.IdGiacenza, 1);
    EXPECT_EQ(stored.GiacentePresso, "Mittente");
    EXPECT_TRUE(Find<TOrbIdentificatori>(2005, TipoId::SeriesStoredPickup));
    EXPECT_FALSE(Find<TOrbIdentificatori>(2005, TipoId::SeriesStoredDelivery));
}

TEST_F(DeliveryOutcome, TheOdometerIsNeverWoundBack) {
    // The vehicle stands at 84200. One reading lies below it and one equals it, and neither may
    // change it.
    for (const double reading : {84000.0, 84200.0}) {
        EditList().Set(KmFinali, reading);
        SaveOutcome();
        EXPECT_EQ(Find<TOrbAutomezzi>("FA123BC")->KmCorrente, 84200) << reading;
    }
}

TEST_F(DeliveryOutcome, WithoutStorageNoWaybillIsTouched) {
    RecordTheTrip();
    // With all three operations unticked the list itself is still saved. The waybills and the
    // accounts stay as they were, but the odometer moves on to 84350, so it does not depend on
    // these ticks.
    clerk.Save()
        .Set(ids::confirm_operations::Emetti, false)
        .Set(ids::confirm_operations::Contabilizza, false)
        .Set(ids::confirm_operations::Stampa, false)
        .Ok();
    EXPECT_FALSE(Stored(2005, 13).Giacente);
    EXPECT_TRUE(Stored(2005, 14).ConsEffettiva.IsBlank());
    EXPECT_FALSE(Stored(2005, 15).Incassata);
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(Find<TOrbAutomezzi>("FA123BC")->KmCorrente, 84350);
}

TEST_F(DeliveryOutcome, ACancelledSaveTouchesNothing) {
    RecordTheTrip();
    clerk.Save().Press(static_cast<int>(Answer::Cancel));
    EXPECT_FALSE(Stored(2005, 13).Giacente);
    EXPECT_TRUE(Entries().empty());
    // Unlike a save with nothing ticked, a cancelled one leaves even the odometer at its departure
    // reading.
    EXPECT_EQ(Find<TOrbAutomezzi>("FA123BC")->KmCorrente, 84200);
}

TEST_F(DeliveryOutcome, OnlyADeliveredRowWithCashToCollectCanBeCashed) {
    EditList();
    clerk.Set(Incassata, 0, true);
    EXPECT_FALSE(clerk.Flag(Incassata, 0));
    // The order matters: the cash tick is accepted once the row is delivered, and the same tick
    // was refused just before.
    clerk.Set(Consegnata, 0, true).Set(Incassata, 0, true);
    EXPECT_TRUE(clerk.Flag(Incassata, 0));
    clerk.Set(Consegnata, 0, false);
    EXPECT_FALSE(clerk.Flag(Incassata, 0));
    // Waybill 14 has nothing to collect, so being delivered is not enough.
    clerk.Set(Consegnata, 2, true).Set(Incassata, 2, true);
    EXPECT_FALSE(clerk.Flag(Incassata, 2));
}

TEST_F(DeliveryOutcome, TheToolbarRecordsOneOutcomeForTheWholeList) {
    using namespace outcome_commands;
    EXPECT_TRUE(clerk.IsLocked(AllDelivered.id));
    EditList();
    EXPECT_FALSE(clerk.IsLocked(AllDelivered.id));

    // No row is delivered yet, so the command finds nothing that it may tick.
    clerk.Press(AllCashed.id);
    EXPECT_FALSE(clerk.Flag(Incassata, 0));
    clerk.Press(AllDelivered.id).Press(AllCashed.id);
    EXPECT_EQ(Flags(Consegnata), (std::vector<bool>{true, true, true}));
    // Only 15 has something to collect.
    EXPECT_EQ(Flags(Incassata), (std::vector<bool>{true, false, false}));
    // Pressed again on rows already delivered, the command must not reset the cash recorded on
    // them.
    clerk.Press(AllDelivered.id);
    EXPECT_EQ(Flags(Incassata), (std::vector<bool>{true, false, false}));
    clerk.Press(NoneCashed.id);
    EXPECT_EQ(Flags(Incassata), (std::vector<bool>{false, false, false}));
    // Taking back the delivery takes back the cash too, as it does for a single row.
    clerk.Press(AllCashed.id).Press(NoneDelivered.id);
    EXPECT_EQ(Flags(Consegnata), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Flags(Incassata), (std::vector<bool>{false, false, false}));
}

// An old outcome saved again must not put back into storage what has gone out again and been delivered.
TEST_F(DeliveryOutcome, SavingAnOldOutcomeLeavesAWaybillThatMovedOnAlone) {
    RecordTheTrip();
    SaveOutcome();
    clerk.Open("RunFormDistinte").New().Set(TargaAutomezzo, "FA123BC");
    // Waybill 13 still names the first list, so the form asks before taking it, and Yes answers
    // that question.
    clerk.AddRow(Rows).Set(IdBolletta, 0, 13).Yes();
    clerk.Save().Set(ids::confirm_operations::Stampa, false).Ok();
    const int second = static_cast<int>(clerk.Number(IdDistinta));
    clerk.Open("RunFormConsegne").Find({{IdDistinta, second}}).Edit().Set(Consegnata, 0, true);
    SaveOutcome();
    ASSERT_FALSE(Stored(2005, 13).Giacente);

    // The first list still holds the row that says 13 was not delivered. The waybill now names the
    // second list, so this save must leave its date and storage alone and take no number.
    clerk.Find({{IdDistinta, list}}).Edit().Set(Descrizione, "Corretta");
    SaveOutcome();
    const TOrbBollette moved = Stored(2005, 13);
    EXPECT_FALSE(moved.Giacente);
    EXPECT_EQ(moved.ConsEffettiva, MakeDate(2005, 3, 15));
    EXPECT_EQ(moved.IdDistinta, second);
    EXPECT_EQ(Find<TOrbIdentificatori>(2005, TipoId::SeriesStoredDelivery)->UltimoNumero, 1);
}

TEST_F(DeliveryOutcome, TheOutcomePrintsItsOwnLayout) {
    RecordTheTrip();
    clerk.Save().Ok();
    const auto prints = clerk.Printed();
    // One save gives one print, so the checks on the first element cover all that was printed.
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_THAT(prints[0].layout, HasSubstr("Consegne.wrm"));
    EXPECT_THAT(prints[0].html, HasSubstr("In giacenza"));
    EXPECT_THAT(prints[0].html, HasSubstr("Destinatario assente"));
    EXPECT_THAT(prints[0].html, HasSubstr("244,00 EUR"));
}

}  // namespace
}  // namespace velonte
