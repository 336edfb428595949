/*
 * Plays a clerk at the contract form and checks what the form shows, asks and refuses, what is
 * then stored, and in some tests the freight that results. A contract is keyed by customer and
 * type and carries two grids, bands and charges. NewContract or EditContract starts the work,
 * AddBand and InsertBand fill rows, and StoredBands reads the bands back after a save. Messages
 * wait in Boxes, which empties as it is read, so each check sees only what came since the last
 * one; a question has to be answered with Yes or No before its effect can be checked.
 */
#include <regex>

#include "addon/resources/waybill_dialog.h"
#include "addon/waybills/pricing.h"
#include "tests/addon/masters/contracts_office.h"
#include "tests/support/books_are_whole.h"

namespace velonte {
namespace {

// A delivery of C005's of that weight to Bergamo on 15 March 2005, priced on his contract of that type.
TOrbBollette DeliveryToBergamo(Type type, double weight) {
    // The waybill is built in memory, without the waybill form. Its taxable weight is never set
    // here, so pricing has to work it out from Peso.
    TOrbBollette waybill;
    waybill.Data = MakeDate(2005, 3, 15);
    waybill.CodiceCliente = "C005";
    waybill.TipoContratto = type;
    waybill.Zona = "BG";
    waybill.Divisa = "EUR";
    waybill.CodiceIVA = "22";
    waybill.Peso = weight;
    waybill.PesoTassatoAuto = true;
    std::vector<TOrbBolletteSpese> charges;
    // No value returned means that the waybill was priced. A failure is only recorded here, and
    // the caller still gets the waybill and compares its figures.
    EXPECT_EQ(PriceWaybill(waybill, charges, false), std::nullopt);
    return waybill;
}

TEST_F(ContractsForm, TheTypeDecidesWhichTermsAndBandCellsTheClerkMayType) {
    struct Case {
        Type type;
        bool ratios, upperBound, price, percentage, scale, lowestFreight, trips;
    };
    using enum Type;
    // Price and percentage are never open together: only PercentOfValue takes the percentage. Flat
    // also locks the upper bound and the lowest freight, and only Subscription opens the trips.
    // The scale cells are open for the progressive types as well as the scaled ones.
    const Case cases[] = {
        {BracketByTaxableWeight, true, true, true, false, false, true, false},
        {PerParcel, false, true, true, false, false, true, false},
        {ScaledByTaxableWeight, true, true, true, false, true, true, false},
        {Flat, false, false, true, false, false, false, false},
        {Subscription, true, true, true, false, false, true, true},
        {BracketByActualWeight, false, true, true, false, false, true, false},
        {PercentOfValue, false, true, false, true, false, true, false},
        {BracketByVolume, false, true, true, false, false, true, false},
        {ScaledByVolume, false, true, true, false, true, true, false},
        {ProgressiveByTaxableWeight, true, true, true, false, true, true, false},
        {ProgressiveByVolume, true, true, true, false, true, true, false},
        {ScaledByActualWeight, false, true, true, false, true, true, false},
    };
    // One new contract goes from type 6 through every type in turn, so each lock is also released where
    // the next type allows it.
    NewContract("C005", PercentOfValue).AddRow(band::Grid);
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.type));
        clerk.Set(ids::contract::TipoContratto, test.type);
        for (const int ratio :
             {ids::contract::RapportoKG, RapportoPesoVolume, RapportoPesoSuperficie, RapportoPesoMetri}) {
            EXPECT_EQ(clerk.IsLocked(ratio), !test.ratios) << ratio;
        }
        // The start of a band is never typed, whatever the type, because the form works it out
        // from the band above.
        EXPECT_TRUE(clerk.IsLocked(band::DaQta));
        EXPECT_EQ(clerk.IsLocked(band::AQta), !test.upperBound);
        EXPECT_EQ(clerk.IsLocked(band::Prezzo), !test.price);
        EXPECT_EQ(clerk.IsLocked(band::Percentuale), !test.percentage);
        EXPECT_EQ(clerk.IsLocked(band::MinimoScalare), !test.scale);
        EXPECT_EQ(clerk.IsLocked(band::PassoScalare), !test.scale);
        EXPECT_EQ(clerk.IsLocked(band::PrezzoMinimo), !test.lowestFreight);
        EXPECT_EQ(clerk.IsLocked(band::ViaggiResAbb), !test.trips);
        EXPECT_FALSE(clerk.IsLocked(band::CodiceZona));
        EXPECT_FALSE(clerk.IsLocked(band::TipoInoltro));
        EXPECT_FALSE(clerk.IsLocked(CodiceCliente)) << "a new contract's key is the clerk's";
        EXPECT_FALSE(clerk.IsLocked(ids::contract::TipoContratto));
    }
}

TEST_F(ContractsForm, AStoredContractKeepsItsCustomerAndTypeAndItsBandsAreLockedByTheType) {
    EditContract("C006", Type::Subscription);
    EXPECT_TRUE(clerk.IsLocked(CodiceCliente));
    EXPECT_TRUE(clerk.IsLocked(ids::contract::TipoContratto));
    EXPECT_FALSE(clerk.IsLocked(RapportoPesoVolume));
    // The locks must hold on a stored band other than the first, so the clerk moves to the second
    // one before they are read.
    clerk.SelectRow(band::Grid, 1);
    EXPECT_FALSE(clerk.IsLocked(band::ViaggiResAbb));
    EXPECT_TRUE(clerk.IsLocked(band::MinimoScalare));
    EXPECT_TRUE(clerk.IsLocked(band::DaQta));

    // The edit is cancelled before another contract is sought. C004 shows the opposite locks,
    // price closed and percentage open, so those left by C006 must not linger.
    clerk.Cancel().Find({{CodiceCliente, "C004"}}).Edit();
    EXPECT_TRUE(clerk.IsLocked(band::Prezzo));
    EXPECT_FALSE(clerk.IsLocked(band::Percentuale));
    EXPECT_TRUE(clerk.IsLocked(RapportoPesoVolume));
}

TEST_F(ContractsForm, EachBandOfAZoneStartsWhereTheOneAboveEnds) {
    NewContract("C005", Type::ScaledByTaxableWeight);
    // The scale step and the lowest freight are typed on the first band only. The second band must
    // copy them from it, together with its zone's running start: 100, the bound of the first.
    AddBand("MI", 100, 10).Set(band::PassoScalare, 0, 5.0).Set(band::PrezzoMinimo, 0, 7.0);
    AddBand("MI", 250, 18);
    EXPECT_EQ(clerk.Number(band::DaQta, 1), 100);
    EXPECT_EQ(clerk.Number(band::PassoScalare, 1), 5);
    EXPECT_EQ(clerk.Number(band::PrezzoMinimo, 1), 7);
    EXPECT_EQ(clerk.Text(band::Descrizione, 1), "Milano");

    // A bound and the start of the next band in the zone are one figure seen twice, so moving the
    // first from 100 to 150 must move the second, or a gap or overlap would open between them.
    clerk.Set(band::AQta, 0, 150.0);
    EXPECT_EQ(clerk.Number(band::DaQta, 1), 150);

    // A new zone starts again from nothing.
    AddBand("TO", 80, 12);
    EXPECT_EQ(clerk.Number(band::DaQta, 2), 0);
    // The band below belongs to TO, so the new bound of 300 must stop at the end of MI and not
    // reach it.
    clerk.Set(band::AQta, 1, 300.0);
    EXPECT_EQ(clerk.Number(band::DaQta, 2), 0);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());

    clerk.Save();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    const auto stored = StoredBands("C005", Type::ScaledByTaxableWeight);
    ASSERT_THAT(stored, SizeIs(3));
    EXPECT_EQ(stored[1].CodiceZona.Get(), "MI");
    EXPECT_EQ(stored[1].Riga, 2);
    EXPECT_EQ(stored[1].DaQta, 150);
    EXPECT_EQ(stored[1].AQta, 300);
}

// Figures by hand: 800 kg to Milano go 100 kg at 1, 100 at 0,80, 300 at 0,60 and the last 300 at 0,50,
// that is 100 + 80 + 180 + 150 = 510,00. Bands appended below Torino would start from 0, and the same
// delivery would cost 100 + 80 + 500 at 0,60 + 100 at 0,50 = 530,00.
TEST_F(ContractsForm, ABandPutInBetweenTwoZonesContinuesTheOneAboveAndPricesInItsPlace) {
    NewContract("C005", Type::ProgressiveByTaxableWeight);
    AddBand("MI", 100, 1.0);
    AddBand("MI", 200, 0.8);
    AddBand("TO", 1000, 2.0);
    // The band goes in before TO, at index 2, and takes its start of 200 from the MI band above.
    // TO moves down and keeps its start of 0. The next insertion, at index 3, starts from 500 in
    // the same way.
    InsertBand(2, "MI", 500, 0.6);
    // The row put in becomes the current one.
    EXPECT_EQ(Document().BandBinding.CurrentIndex(), 2);
    InsertBand(3, "MI", 1000, 0.5);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_THAT(Bands(), ElementsAre("MI 0-100 1", "MI 100-200 0.8", "MI 200-500 0.6", "MI 500-1000 0.5",
                                     "TO 0-1000 2"));
    clerk.Save();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    const auto stored = StoredBands("C005", Type::ProgressiveByTaxableWeight);
    ASSERT_THAT(stored, SizeIs(5));
    for (int index = 0; index < 5; ++index) EXPECT_EQ(stored[index].Riga, index + 1);
    EXPECT_EQ(stored[2].DaQta, 200);
    EXPECT_EQ(stored[3].DaQta, 500);
    EXPECT_EQ(stored[4].CodiceZona.Get(), "TO");

    namespace waybill = ids::waybill;
    // The contract type is not typed on the waybill, so a freight of 510 also depends on the form
    // finding C005's contract from the customer.
    clerk.Open("RunFormBolletteConsegna").New().Set(waybill::Peso, 800.0).Set(waybill::Porto, "FRANCO");
    clerk.Set(waybill::CodiceCliente, "C005").Set(waybill::Zona, "MI");
    EXPECT_EQ(clerk.Number(waybill::PesoTassato), 800);
    EXPECT_EQ(clerk.Number(waybill::Nolo), 510);
}

// A band put in starts where the band above ends only while neither has a zone; at the top, or below a
// band of another zone, it starts from 0. Rows go in before any row or after the last, and nowhere else.
TEST_F(ContractsForm, ABandPutInStartsFromTheBandAboveOnlyWhenBothAreOfOneZone) {
    // In an empty grid, place 0 is both before the first row and after the last, and a row may go
    // in there.
    NewContract("C005", Type::BracketByTaxableWeight).InsertRow(charge::Grid, 0);
    EXPECT_EQ(clerk.RowCount(charge::Grid), 1);
    AddBand("MI", 100, 10);
    clerk.InsertRow(band::Grid, 0);
    // The row above is MI's and this one has no zone, so it starts from 0 and not from 100.
    clerk.InsertRow(band::Grid, 2).Set(band::AQta, 2, 50.0);
    EXPECT_EQ(Document().BandBinding.CurrentIndex(), 2);
    // Here neither row has a zone, so the new one continues the band above and starts from its
    // bound of 50.
    clerk.InsertRow(band::Grid, 3);
    EXPECT_THAT(Bands(), ElementsAre(" 0-0 0", "MI 0-100 10", " 0-50 0", " 50-0 0"));
    EXPECT_EQ(Document().BandBinding.Rows()[3].Riga, 4);
    // With four rows, 4 is the last place allowed, just after the end, and 5 is refused.
    EXPECT_THROW(clerk.InsertRow(band::Grid, 5), Refused);

    // Once the edit is cancelled even place 0 is refused, since rows may go in only while the
    // contract is being edited.
    clerk.Cancel();
    EXPECT_THROW(clerk.InsertRow(band::Grid, 0), Refused);
}

// A charge put in at the top is stored first and the others under the next line numbers. Put in and taken
// out again, or put in and cancelled, it leaves the contract as it was.
TEST_F(ContractsForm, AChargePutInAtTheTopIsStoredFirstAndTheWayBackLeavesTheContractAsItWas) {
    // Reads the charges afresh from the store at each call. They are sorted by line number because
    // the checks are about that order, and the number is part of the text so that a wrong
    // renumbering shows too.
    const auto stored = [] {
        auto charges =
            DetailsOf<TOrbContrattiSpese>(WithKey<TOrbContratti>("C001", Type::BracketByTaxableWeight));
        std::ranges::sort(charges, {}, [](const TOrbContrattiSpese& charge) { return charge.Riga.Get(); });
        std::vector<std::string> texts;
        for (const auto& charge : charges)
            texts.push_back(charge.Riga.FormatText() + " " + charge.CodiceSpesa.Get());
        return texts;
    };
    const std::vector<std::string> before = stored();
    ASSERT_THAT(before, ElementsAre("1 CARB", "2 SPONDA"));

    EditContract("C001", Type::BracketByTaxableWeight).InsertRow(charge::Grid, 0).DeleteRow(charge::Grid, 0);
    clerk.Save();
    EXPECT_EQ(stored(), before);
    EditContract("C001", Type::BracketByTaxableWeight).InsertRow(charge::Grid, 0);
    // Cancelling must also take the row out of the grid, not just leave it unsaved: the count goes
    // back to 2.
    clerk.Set(charge::CodiceSpesa, 0, "PREAVV").Cancel();
    EXPECT_EQ(clerk.RowCount(charge::Grid), 2);
    EXPECT_EQ(stored(), before);

    EditContract("C001", Type::BracketByTaxableWeight).InsertRow(charge::Grid, 0);
    clerk.Set(charge::CodiceSpesa, 0, "PREAVV").Save();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_THAT(stored(), ElementsAre("1 PREAVV", "2 CARB", "3 SPONDA"));
}

// A bound is refused with its old value kept; a minimum is refused and cleared.
TEST_F(ContractsForm, ABoundOrAMinimumOutsideTheBandIsRefused) {
    NewContract("C005", Type::ScaledByTaxableWeight);
    AddBand("MI", 50, 10);
    AddBand("MI", 80, 14);
    AddBand("MI", 200, 20);
    // The middle band runs from 50 to 80, so a bound of 40 would end it before it starts. The
    // refusal must leave 80 both here and as the start of the band below.
    clerk.Set(band::AQta, 1, 40.0);
    EXPECT_THAT(clerk.Boxes(), ElementsAre("Il campo 'A Q.tà' deve essere maggiore di 50,00 e minore di "
                                           "200,00, dove finisce la fascia seguente della stessa zona."));
    EXPECT_EQ(clerk.Number(band::AQta, 1), 80);
    EXPECT_EQ(clerk.Number(band::DaQta, 2), 80);
    // 60 lies between the start of 50 and the next bound of 200, so it is taken and the third band
    // now starts from 60.
    clerk.Set(band::AQta, 1, 60.0);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.Number(band::DaQta, 2), 60);

    const std::string outOfBand =
        "Il campo 'Minimo Scalare' deve essere compreso tra 1 e il valore campo 'A Q.tà'";
    // The band now ends at 200, and a minimum may equal that bound: 200 is kept and 200,5 refused.
    // The start of 60 is no limit, since 12 and 3 are kept. A refused minimum is left at 0, so a
    // kept figure of 0 also marks the cases that must bring the message.
    const std::pair<const char*, double> minimums[] = {{"0,5", 0.5}, {"12", 12},   {"3", 3},    {"0", 0},
                                                       {"-2", 0},    {"200", 200}, {"200,5", 0}};
    for (const auto& [typed, kept] : minimums) {
        clerk.Set(band::MinimoScalare, 2, typed);
        EXPECT_EQ(clerk.Number(band::MinimoScalare, 2), kept) << typed;
        EXPECT_EQ(clerk.Boxes(), kept == 0 ? std::vector{outOfBand} : std::vector<std::string>()) << typed;
    }
}

TEST_F(ContractsForm, AZoneTypedAgainWhereItMayNotBeIsPointedOutButKept) {
    const std::string repeated = "La zona indicata è già stata inserita nel contratto.";
    NewContract("C005", Type::Flat);
    AddBand("MI", 0, 30);
    // A flat contract has no bounds to tell two bands of one zone apart, so the second MI is
    // pointed out at once. The form still keeps the zone and fills in its description.
    AddBand("MI", 0, 35);
    EXPECT_THAT(clerk.Boxes(), ElementsAre(repeated));
    EXPECT_EQ(clerk.Text(band::CodiceZona, 1), "MI");
    EXPECT_EQ(clerk.Text(band::Descrizione, 1), "Milano");
    clerk.Cancel();

    // A, B, A and then A again: the last continues the band above it, and the zone is split.
    NewContract("C005", Type::BracketByTaxableWeight);
    AddBand("MI", 100, 10);
    AddBand("TO", 100, 12);
    AddBand("MI", 300, 14);
    EXPECT_THAT(clerk.Boxes(), ElementsAre(repeated));
    // The band directly above is TO's, so this one starts from 0, although the first MI band ends
    // at 100.
    EXPECT_EQ(clerk.Number(band::DaQta, 2), 0);
    AddBand("MI", 500, 16);
    // Continuing the MI band above does not silence the message, because the zone also stands
    // further up, beyond TO.
    EXPECT_THAT(clerk.Boxes(), ElementsAre(repeated));
    EXPECT_EQ(clerk.Number(band::DaQta, 3), 300);
}

TEST_F(ContractsForm, DuplicatingAZoneAppendsItsBandsForAnotherZone) {
    // Row 4 is the second band of MB. The command works on the whole zone of the current row, so
    // the band above it is copied too.
    EditContract("C001", Type::BracketByTaxableWeight).SelectRow(band::Grid, 4);
    clerk.Press(DuplicaZona);
    EXPECT_EQ(clerk.Question(), "Confermi la duplicazione della zona: MB - Monza e Brianza?");
    clerk.Yes();
    ASSERT_EQ(clerk.RowCount(band::Grid), 9);
    // The copies go to the end with their bounds and prices but with the zone left empty, for the
    // clerk to type.
    EXPECT_THAT(Bands(),
                ElementsAre("MI 0-50 8", "MI 50-100 12", "MI 100-1000 35", "MB 0-100 15", "MB 100-1000 38",
                            "LOM 0-100 20", "LOM 100-1000 45", " 0-100 15", " 100-1000 38"));
    EXPECT_EQ(clerk.Number(band::PrezzoInoltro, 8), 6);
    EXPECT_EQ(clerk.Number(band::TipoInoltro, 8), static_cast<int>(TipoInoltro::Flat));

    // The two copies are still one zone: BG typed on row 7 also names row 8 and fills in its
    // description. Otherwise the second copy would be left without a zone, which a save refuses.
    clerk.Set(band::CodiceZona, 7, "BG");
    EXPECT_EQ(clerk.Text(band::CodiceZona, 8), "BG");
    EXPECT_EQ(clerk.Text(band::Descrizione, 8), "Bergamo");
    EXPECT_EQ(clerk.Number(band::PrezzoMinimo, 8), 10);
    clerk.Save();

    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    const auto stored = StoredBands("C001", Type::BracketByTaxableWeight);
    ASSERT_THAT(stored, SizeIs(9));
    EXPECT_EQ(stored[8].CodiceZona.Get(), "BG");
    EXPECT_EQ(stored[8].Prezzo, 38);
}

TEST_F(ContractsForm, ASubscriptionZoneDuplicatedKeepsItsTrips) {
    EditContract("C006", Type::Subscription).Press(DuplicaZona).Yes();
    // The contract has two bands, both of VR, so the copy makes four and row 3 is the copy of the
    // second.
    ASSERT_EQ(clerk.RowCount(band::Grid), 4);
    EXPECT_EQ(clerk.Number(band::ViaggiResAbb, 3), 40);
}

TEST_F(ContractsForm, DeletingAZoneTakesAllItsBandsWhereverTheyStand) {
    NewContract("C005", Type::BracketByTaxableWeight);
    AddBand("MI", 100, 10);
    AddBand("TO", 100, 12);
    AddBand("MI", 300, 14);
    // Discards the message about MI typed again below TO, which is not what this test is about.
    clerk.Boxes();
    clerk.Press(EliminaZona);
    EXPECT_EQ(clerk.Question(), "Confermi l'eliminazione della zona: MI - Milano?");
    clerk.No();
    EXPECT_EQ(clerk.RowCount(band::Grid), 3);
    clerk.Press(EliminaZona).Yes();
    EXPECT_THAT(Bands(), ElementsAre("TO 0-100 12"));

    clerk.Save();
    const auto stored = StoredBands("C005", Type::BracketByTaxableWeight);
    ASSERT_THAT(stored, SizeIs(1));
    EXPECT_EQ(stored[0].Riga, 1);
}

TEST_F(ContractsForm, ZoneCommandsWantABandWithAZoneAndAContractBeingEdited) {
    clerk.Find({{CodiceCliente, "C001"}});
    EXPECT_TRUE(clerk.IsLocked(DuplicaZona));
    EXPECT_TRUE(clerk.IsLocked(EliminaZona));
    EXPECT_TRUE(clerk.IsLocked(CaricaContrattoStandard));
    clerk.Edit();
    EXPECT_FALSE(clerk.IsLocked(DuplicaZona));
    // The standard contract can be loaded only into a new contract. Editing a stored one releases
    // the zone command but not this one.
    EXPECT_TRUE(clerk.IsLocked(CaricaContrattoStandard));

    // The added band has no zone, so the commands have nothing to work on: no question comes up,
    // and the rows stay at the seven stored bands and the new one.
    clerk.AddRow(band::Grid).Press(DuplicaZona).Press(EliminaZona);
    EXPECT_EQ(clerk.Question(), "");
    EXPECT_EQ(clerk.RowCount(band::Grid), 8);
}

TEST_F(ContractsForm, TheStandardContractGivesANewContractItsTermsBandsAndCharges) {
    NewContract("C005", Type::BracketByTaxableWeight).Set(Descrizione, "Ferramenta");
    // This band shows the difference between the answers: after No it is still the only one, and
    // after Yes it has given way to the nine standard bands.
    AddBand("BG", 100, 99);
    clerk.Press(CaricaContrattoStandard);
    EXPECT_EQ(clerk.Question(),
              "Confermi il caricamento del contratto standard: 'STD', tipo: 'A fasce di peso tassato'?");
    clerk.No();
    EXPECT_EQ(clerk.RowCount(band::Grid), 1);

    clerk.Press(CaricaContrattoStandard).Yes();
    // The description typed by the clerk is kept, while the other terms checked below come from
    // the standard contract.
    EXPECT_EQ(clerk.Text(Descrizione), "Ferramenta");
    EXPECT_EQ(clerk.Number(DirittoFisso), 2);
    EXPECT_EQ(clerk.Number(MaxProvAss), 50);
    EXPECT_EQ(clerk.Number(RapportoPesoVolume), 250);
    EXPECT_EQ(clerk.Text(Imballo), "SCAT");
    EXPECT_EQ(clerk.Text(ImballoDescrizione), "Scatola");
    ASSERT_EQ(clerk.RowCount(band::Grid), 9);
    EXPECT_EQ(Bands()[0], "IT 0-50 18");
    EXPECT_EQ(Bands()[8], "MI 100-500 30");
    ASSERT_EQ(clerk.RowCount(charge::Grid), 2);
    EXPECT_EQ(clerk.Text(charge::CodiceSpesaDescrizione, 1), "Consegna al piano");

    // Loading again replaces what the first load brought.
    clerk.Press(CaricaContrattoStandard).Yes();
    EXPECT_EQ(clerk.RowCount(band::Grid), 9);
    EXPECT_EQ(clerk.RowCount(charge::Grid), 2);
    clerk.Save();

    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_THAT(StoredBands("C005", Type::BracketByTaxableWeight), SizeIs(9));
    EXPECT_THAT(DetailsOf<TOrbContrattiSpese>(WithKey<TOrbContratti>("C005", Type::BracketByTaxableWeight)),
                SizeIs(2));
}

TEST_F(ContractsForm, AStandardPercentageContractBringsItsPercentages) {
    // The standard contract loaded is the one of the same type as the new contract, so a STD by
    // percentage of value has to exist, with a band of its own.
    Insert(WithKey<TOrbContratti>("STD", Type::PercentOfValue));
    auto standardBand = WithKey<TOrbContrattiZone>("STD", Type::PercentOfValue, "IT", 1);
    standardBand.Percentuale = 2.5;
    standardBand.PrezzoMinimo = 20;
    Insert(standardBand);

    NewContract("C005", Type::PercentOfValue).Press(CaricaContrattoStandard).Yes();
    ASSERT_EQ(clerk.RowCount(band::Grid), 1);
    EXPECT_EQ(clerk.Number(band::Percentuale, 0), 2.5);
    EXPECT_EQ(clerk.Number(band::PrezzoMinimo, 0), 20);
}

TEST_F(ContractsForm, AStandardContractInAnotherCurrencyArrivesConvertedAtTheDaysRate) {
    Change(WithKey<TOrbContratti>("STD", Type::BracketByTaxableWeight),
           [](TOrbContratti& standard) { standard.Divisa = "USD"; });
    NewContract("C005", Type::BracketByTaxableWeight).Press(CaricaContrattoStandard).Yes();

    // 1,25 dollars to the euro on 15 March 2005.
    EXPECT_EQ(clerk.Text(Divisa), "EUR");
    // Amounts are divided by the rate: the fixed fee of 2 becomes 2 / 1,25 = 1,60, and the price
    // of 30 in the last band becomes 24. Percentages, days and the bounds of the bands are not
    // money and must arrive unchanged.
    EXPECT_EQ(clerk.Number(DirittoFisso), 1.6);
    EXPECT_EQ(clerk.Number(MinProvAss), 4);
    EXPECT_EQ(clerk.Number(PercProvAss), 2);
    EXPECT_EQ(clerk.Number(GGFranchiGiac), 3);
    EXPECT_EQ(clerk.Number(band::Prezzo, 8), 24);
    EXPECT_EQ(clerk.Number(band::PrezzoInoltro, 8), 4);
    EXPECT_EQ(clerk.Number(band::AQta, 8), 500);
    EXPECT_EQ(clerk.Number(charge::Importo, 1), 6.4);
    EXPECT_EQ(clerk.Number(charge::Percentuale, 0), 3);
}

TEST_F(ContractsForm, AStandardContractInACurrencyWithoutARateLeavesTheNewOneAsItWas) {
    // The currency exists but is given no rate, so the load fails at the conversion.
    Insert(WithKey<CurrencyRecord>("CHF"));
    Change(WithKey<TOrbContratti>("STD", Type::BracketByTaxableWeight),
           [](TOrbContratti& standard) { standard.Divisa = "CHF"; });
    NewContract("C005", Type::BracketByTaxableWeight).Set(DirittoFisso, 3.0);
    AddBand("BG", 100, 99);
    clerk.Press(CaricaContrattoStandard).Yes();

    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("Manca il cambio della divisa 'CHF'")));
    // The load is all or nothing: the typed fee and band are still there, and no packaging or
    // charge has slipped in.
    EXPECT_EQ(clerk.Number(DirittoFisso), 3);
    EXPECT_EQ(clerk.Text(Imballo), "");
    EXPECT_THAT(Bands(), ElementsAre("BG 0-100 99"));
    EXPECT_EQ(clerk.RowCount(charge::Grid), 0);
}

TEST_F(ContractsForm, AnIACPercentageTypedRaisesEveryPriceAtSaveIfTheClerkSaysSo) {
    // The price is changed in the same edit as the percentage, so the increase must start from the
    // 12,34 just typed and not from the stored 8. Raised by 10 % it is 13,574, kept as 13,57.
    EditContract("C001", Type::BracketByTaxableWeight).Set(band::Prezzo, 0, 12.34).Set(PercIAC, 10.0);
    clerk.Save();
    EXPECT_EQ(clerk.Question(), "Vuoi aumentare le tariffe di tutte le zone del 10,00%?");
    clerk.Yes();

    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    // Once the increase is in the prices the percentage goes back to 0. If it stayed at 10, it
    // would be saved for the waybills on top of prices already raised.
    EXPECT_EQ(Find<TOrbContratti>("C001", Type::BracketByTaxableWeight)->PercIAC, 0);
    const auto stored = StoredBands("C001", Type::BracketByTaxableWeight);
    EXPECT_EQ(stored[0].Prezzo, 13.57);
    // Forwarding prices and lowest freights are raised along with the prices: 4 becomes 4,40 and
    // 10 becomes 11.
    EXPECT_EQ(stored[0].PrezzoInoltro, 4.4);
    EXPECT_EQ(stored[3].PrezzoMinimo, 11);
    EXPECT_EQ(stored[6].Prezzo, 49.5);

    // A decrease asks the same words, and takes 10 % off.
    EditContract("C001", Type::BracketByTaxableWeight).Set(PercIAC, -10.0).Save();
    EXPECT_EQ(clerk.Question(), "Vuoi aumentare le tariffe di tutte le zone del 10,00%?");
    clerk.Yes();
    // The decrease starts from the price already raised: 13,57 less 10 % is 12,213, kept as 12,21.
    EXPECT_EQ(StoredBands("C001", Type::BracketByTaxableWeight)[0].Prezzo, 12.21);
}

// A price for each kilogram keeps the decimals of a price for a unit, as typed and as raised, and only the
// lowest freight, an amount, is kept in cents: 0,8002, 0,6012 and a forwarding of 0,0152 a kilogram raised
// by 10 % are 0,8802, 0,6613 and 0,0167 (0,88022, 0,66132 and 0,01672), and the lowest freight of 12,34 is
// 13,57. So 1000 kg to Bergamo, 500 in each band, cost 440,10 + 330,65 = 770,75, where prices in cents
// would make them 0,88 and 0,66, and the freight 770,00.
TEST_F(ContractsForm, APriceForAUnitKeepsItsFourDecimalsAsTypedAndAsRaised) {
    NewContract("C005", Type::ProgressiveByTaxableWeight).Set(GiacPeso, 0.0125);
    AddBand("BG", 500, 0.8002)
        .Set(band::TipoInoltro, 0, TipoInoltro::PerKilogram)
        .Set(band::PrezzoInoltro, 0, 0.0152)
        .Set(band::PrezzoMinimo, 0, 12.34);
    // The order matters: the save brings up the question about the increase, and Yes then raises
    // the prices and completes the save.
    AddBand("BG", 2000, 0.6012).Set(PercIAC, 10.0).Save().Yes();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());

    const auto stored = StoredBands("C005", Type::ProgressiveByTaxableWeight);
    ASSERT_THAT(stored, SizeIs(2));
    EXPECT_THAT((std::vector<double>{stored[0].Prezzo, stored[0].PrezzoInoltro, stored[0].PrezzoMinimo,
                                     stored[1].Prezzo}),
                ElementsAre(0.8802, 0.0167, 13.57, 0.6613));
    // The increase covers the bands only. This price belongs to the contract's own terms, so it
    // stays at 0,0125 and also keeps its four decimals.
    EXPECT_EQ(Find<TOrbContratti>("C005", Type::ProgressiveByTaxableWeight)->GiacPeso, 0.0125);

    EXPECT_EQ(DeliveryToBergamo(Type::ProgressiveByTaxableWeight, 1000).Nolo, 770.75);
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

TEST_F(ContractsForm, WithoutAnIncreaseTheIACPercentageIsSavedForTheWaybills) {
    EditContract("C001", Type::BracketByTaxableWeight).Set(PercIAC, 10.0).Save().No();
    EXPECT_EQ(Find<TOrbContratti>("C001", Type::BracketByTaxableWeight)->PercIAC, 10);
    // No still saves the contract: the percentage is stored and the price stays at 8.
    EXPECT_EQ(StoredBands("C001", Type::BracketByTaxableWeight)[0].Prezzo, 8);

    // Nothing typed, or a percentage typed back to zero, asks nothing.
    EditContract("C001", Type::BracketByTaxableWeight).Set(Descrizione, "Nuove fasce").Save();
    // The contract still carries the 10 stored above, so the question must depend on what was
    // typed in this edit and not on the percentage found there.
    EXPECT_EQ(clerk.Question(), "");
    EditContract("C001", Type::BracketByTaxableWeight).Set(PercIAC, 5.0).Set(PercIAC, 0.0).Save();
    EXPECT_EQ(clerk.Question(), "");
    // The form is back to browsing, so the save went through and is not waiting for an answer.
    EXPECT_EQ(clerk.FormMode(), Mode::Browse);

    // Neither does a percentage that the standard contract brought.
    Change(WithKey<TOrbContratti>("STD", Type::BracketByTaxableWeight),
           [](TOrbContratti& standard) { standard.PercIAC = 4; });
    NewContract("C005", Type::BracketByTaxableWeight).Press(CaricaContrattoStandard).Yes().Save();
    EXPECT_EQ(clerk.Question(), "");
    EXPECT_EQ(Find<TOrbContratti>("C005", Type::BracketByTaxableWeight)->PercIAC, 4);
}

TEST_F(ContractsForm, BandsAndChargesTypedBeforeTheKeyAreStoredUnderTheContractSaved) {
    clerk.New();
    // The rows go in while the contract has neither customer nor type of its own choosing, so they
    // cannot yet carry the right key. They must take it from the contract at the save.
    AddBand("MI", 100, 10);
    clerk.AddRow(charge::Grid).Set(charge::CodiceSpesa, 0, "PIANO");
    clerk.Set(CodiceCliente, "C005").Set(ids::contract::TipoContratto, Type::PerParcel);
    AddBand("TO", 100, 12);
    // The key changes once more after rows have been added under C005, and both bands and the
    // charge must follow it to C007.
    clerk.Set(CodiceCliente, "C007").Set(ids::contract::TipoContratto, Type::Subscription).Save();

    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_THAT(StoredBands("C007", Type::Subscription), SizeIs(2));
    EXPECT_THAT(DetailsOf<TOrbContrattiSpese>(WithKey<TOrbContratti>("C007", Type::Subscription)), SizeIs(1));
    // These are keys that the form may have held on the way. A band left under one of them would
    // belong to no contract.
    for (const char* customer : {"", "C005"}) {
        for (const Type type : {Type::BracketByTaxableWeight, Type::PerParcel}) {
            EXPECT_THAT(StoredBands(customer, type), IsEmpty()) << customer;
        }
    }
}

TEST_F(ContractsForm, ASecondContractOfTheSameCustomerAndTypeIsRefusedAndTheFirstStays) {
    NewContract("C002", Type::ScaledByTaxableWeight);
    // The clash is pointed out as soon as the key is typed, but the clerk may go on. Only the save
    // refuses the contract.
    EXPECT_THAT(clerk.Boxes(),
                ElementsAre("Il contratto 'Scalare a peso tassato' per il cliente 'C002' esiste già!"));
    clerk.Set(Descrizione, "Doppione");
    AddBand("MI", 100, 10);
    clerk.Save();

    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("Esiste già un record con la chiave")));
    // The form stays on the new contract, so what was typed is not lost, and the stored contract
    // keeps its description and its four bands.
    EXPECT_EQ(clerk.FormMode(), Mode::New);
    EXPECT_EQ(Find<TOrbContratti>("C002", Type::ScaledByTaxableWeight)->Descrizione.Get(),
              "Scalare in quintali");
    const auto stored = StoredBands("C002", Type::ScaledByTaxableWeight);
    ASSERT_THAT(stored, SizeIs(4));
    EXPECT_EQ(stored[0].CodiceZona.Get(), "TO");
}

TEST_F(ContractsForm, ABandWithoutAZoneRefusesTheSaveAndTakesTheClerkToIt) {
    NewContract("C005", Type::BracketByTaxableWeight);
    AddBand("MI", 100, 10);
    // The clerk goes back to the first row before saving, so that the current row at the end can
    // be 1 only if the refusal moved him there.
    clerk.AddRow(band::Grid).Set(band::Prezzo, 1, 5.0).SelectRow(band::Grid, 0).Save();

    EXPECT_THAT(clerk.Boxes(), ElementsAre("Il Campo CodiceZona è obbligatorio"));
    EXPECT_EQ(clerk.FormMode(), Mode::New);
    // One bad band stops the whole contract: the header is not stored either.
    EXPECT_FALSE(Find<TOrbContratti>("C005", Type::BracketByTaxableWeight));
    // The keyboard request is taken from the view of the front form. It is null when nothing asked
    // for the keyboard, hence the assertion before its use.
    const Control* focus = HostApplication::Current().FrontForm()->GetView().TakeFocusRequest();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->Id(), band::CodiceZona);
    EXPECT_EQ(Document().BandBinding.CurrentIndex(), 1);
}

TEST_F(ContractsForm, AChargeTakesItsFiguresFromTheTableOfCharges) {
    // The contract has two charges already, so the added row has index 2.
    EditContract("C001", Type::BracketByTaxableWeight).AddRow(charge::Grid);
    clerk.Set(charge::CodiceSpesa, 2, "PREAVV");
    EXPECT_EQ(clerk.Text(charge::CodiceSpesaDescrizione, 2), "Preavviso telefonico");
    EXPECT_EQ(clerk.Number(charge::Importo, 2), 1.5);
    // The charge came with an amount of 1,50. As in the table of charges, a figure other than 0 in
    // one field clears the other, in both directions.
    clerk.Set(charge::Percentuale, 2, 2.0);
    EXPECT_EQ(clerk.Number(charge::Importo, 2), 0);
    clerk.Set(charge::Importo, 2, 3.0);
    EXPECT_EQ(clerk.Number(charge::Percentuale, 2), 0);

    // A code that brings no description is accepted all the same: the charge is stored with the
    // typed amount and without any message.
    clerk.AddRow(charge::Grid).Set(charge::CodiceSpesa, 3, "NESSUNA").Set(charge::Importo, 3, 4.0).Save();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.Text(charge::CodiceSpesaDescrizione, 0), "Supplemento carburante");
    EXPECT_EQ(clerk.Text(charge::CodiceSpesaDescrizione, 3), "");
    const auto stored =
        DetailsOf<TOrbContrattiSpese>(WithKey<TOrbContratti>("C001", Type::BracketByTaxableWeight));
    ASSERT_THAT(stored, SizeIs(4));
    EXPECT_EQ(stored[3].CodiceSpesa.Get(), "NESSUNA");
    EXPECT_EQ(stored[2].Importo, 3);
}

TEST_F(ContractsForm, TheCustomerBringsItsNameAndCurrencyAndCrossedCommissionBoundsArePointedOut) {
    NewContract("C005", Type::BracketByTaxableWeight);
    EXPECT_EQ(clerk.Text(ClienteRagSoc), "Ferramenta Locarelli S.a.s.");
    EXPECT_EQ(clerk.Text(Divisa), "EUR");

    // The maximum has not been typed yet, so a minimum of 50 crosses nothing and brings no
    // message.
    clerk.Set(MinProvAss, 50.0);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    clerk.Set(MaxProvAss, 40.0);
    EXPECT_THAT(clerk.Boxes(), ElementsAre("Dati non validi nei campi 'Min Prov.Ass.' e 'Max Prov.Ass.'"));
    EXPECT_EQ(clerk.Number(MinProvAss), 50);
    // Equal bounds are allowed; only a maximum below the minimum, such as 40 against 50, is
    // pointed out.
    clerk.Set(MaxProvAss, 50.0);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
}

// The zones come as the contract gives them, the nearest first.
TEST_F(ContractsForm, ItsPrintIsAPriceListByZone) {
    const auto printed = clerk.Find({{CodiceCliente, "C001"}}).Press(commands::Print).Printed();
    ASSERT_THAT(printed, SizeIs(1));
    EXPECT_THAT(printed[0].layout, HasSubstr("Contratti.wrm"));
    // Each run of tags and white space becomes one space, so the cells of the table read as one
    // line of text and the checks do not depend on the markup.
    const std::string text = std::regex_replace(printed[0].html, std::regex(R"((<[^>]*>|\s)+)"), " ");
    EXPECT_THAT(text, HasSubstr("Imballo PALL Pallet"));
    // The zone is printed once, before its first band; the band 50-100 follows with its figures
    // alone.
    EXPECT_THAT(text, HasSubstr("MI Milano 0 50 8,00 Sulla tariffa 4,00 50 100 12,00"));
    // In order of code LOM would come first and MI last, so these two checks tell the contract's
    // own order from a sorted one.
    EXPECT_LT(text.find("MI Milano"), text.find("MB Monza e Brianza"));
    EXPECT_LT(text.find("MB Monza e Brianza"), text.find("LOM Lombardia"));
}

// Figures by hand: 150 kg to Bergamo fall in the band 100-1000 of the zone copied from MB, at 38 raised by
// 10 %, that is 41,80; with the fixed fee of 1,50 the taxable total is 43,30, VAT at 22 % 9,53.
TEST_F(ContractsForm, AContractTypedThroughTheFormPricesAWaybill) {
    NewContract("C005", Type::BracketByTaxableWeight).Set(DirittoFisso, 1.5);
    AddBand("MB", 100, 15);
    AddBand("MB", 1000, 38);
    // The first Yes confirms the copy of MB into rows 2 and 3, and BG typed on row 2 names both.
    // The second Yes, after the save, raises the prices, so the waybill is priced on 41,80 and not
    // on 38.
    clerk.Press(DuplicaZona).Yes().Set(band::CodiceZona, 2, "BG").Set(PercIAC, 10.0).Save().Yes();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());

    const TOrbBollette waybill = DeliveryToBergamo(Type::BracketByTaxableWeight, 150);
    EXPECT_EQ(waybill.Nolo, 41.8);
    EXPECT_EQ(waybill.TotaleImponibile, 43.3);
    EXPECT_EQ(waybill.TotaleImposta, 9.53);
}

}  // namespace
}  // namespace velonte
