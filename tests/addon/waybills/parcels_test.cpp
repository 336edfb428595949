/*
 * Drives the waybill form as a clerk would and checks that the count of parcels, the rows of the
 * grid and the header's figures keep in step. A figure typed in the header is shared out among the
 * parcels without measures of their own; one typed in a row is multiplied by its quantity and
 * added up into the header, and a new weight prices the delivery again. Where old rows are needed,
 * they are stored first and then edited through the form. The steps of a test build on one
 * another, so a figure left early on enters later sums.
 */
#include <cmath>
#include <numeric>

#include "addon/resources/waybill_dialog.h"
#include "addon/tables/settings.h"
#include "addon/waybills/waybill_document.h"
#include "host/erp/masters.h"
#include "tests/addon/waybills/save_dialog.h"
#include "tests/support/books_are_whole.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

namespace id = ids::waybill;

constexpr int Year = 2005;

// The readers below go through the grid from the top and see edits that are not saved yet.
// StoredDelivery goes past the form, so it can store rows that the form would not leave there,
// such as one with a quantity of -3.
class Parcels : public Office {
protected:
    // A delivery to Milano for the customer C001, whose contract charges 8 up to 50 kg and 12 up to
    // 100 kg there. It is stored with those rows and not issued.
    static TOrbBollette StoredDelivery(int number, int parcels, std::vector<TOrbBolletteColli> rows = {}) {
        auto waybill = WithKey<TOrbBollette>(Year, number, false);
        waybill.Data = MakeDate(Year, 3, 14);
        waybill.Porto = "FRANCO";
        waybill.Bollettario = "B1";
        waybill.CodiceCliente = "C001";
        waybill.Zona = "MI";
        waybill.Divisa = "EUR";
        waybill.NumeroColli = parcels;
        // The taxed weight then follows the weight, so a new weight alone can move the delivery to
        // another band.
        waybill.PesoTassatoAuto = true;
        Insert(waybill);
        // Rows are numbered from 1 in the order given. The key is written into the function's own
        // copy of the rows, and with no rows the waybill is stored without parcels, whatever its
        // count says.
        int collo = 0;
        for (TOrbBolletteColli& row : rows) {
            SetKey(row, {Year, number, false, ++collo});
            Insert(row);
        }
        return waybill;
    }

    // The row has no key yet: StoredDelivery gives it one.
    static TOrbBolletteColli Row(int quantity) {
        TOrbBolletteColli row;
        row.Quantita = quantity;
        return row;
    }

    std::vector<int> Quantities() {
        std::vector<int> quantities;
        for (int row = 0; row < clerk.RowCount(id::ParcelsGrid); ++row)
            quantities.push_back(static_cast<int>(clerk.Number(id::Quantita, row)));
        return quantities;
    }

    std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (int row = 0; row < clerk.RowCount(id::ParcelsGrid); ++row)
            labels.push_back(clerk.Text(id::Segnacollo, row));
        return labels;
    }

    std::vector<int> ParcelNumbers() {
        std::vector<int> numbers;
        for (int row = 0; row < clerk.RowCount(id::ParcelsGrid); ++row)
            numbers.push_back(static_cast<int>(clerk.Number(id::Collo, row)));
        return numbers;
    }
};

TEST_F(Parcels, TheNumberOfParcelsMakesARowForEachWithItsLabelAndItsShareAndTheSaveRelabelsThem) {
    clerk.Open("RunFormBolletteConsegna").New().Set(id::Porto, "FRANCO");
    // The figures come before the count, while there is no row to take them, so it is the count
    // that must share them out: 30 / 3 = 10, 6 / 3 = 2, 3 / 3 = 1 and 1.5 / 3 = 0.5.
    clerk.Set(id::Peso, 30.0).Set(id::Volume, 6.0).Set(id::Superficie, 3.0).Set(id::Metri, 1.5);
    EXPECT_EQ(clerk.RowCount(id::ParcelsGrid), 0);
    clerk.Set(id::NumeroColli, 3);

    ASSERT_EQ(clerk.RowCount(id::ParcelsGrid), 3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(clerk.Number(id::Collo, row), row + 1);
        EXPECT_EQ(clerk.Number(id::Quantita, row), 1);
        // A label is the year, the waybill's number in five digits and the parcel's in at least
        // two: 2005, 00001 and 01 for the first row.
        EXPECT_EQ(clerk.Text(id::Segnacollo, row), "200500001" + std::string("0") + std::to_string(row + 1));
        EXPECT_DOUBLE_EQ(clerk.Number(id::ColloPeso, row), 10);
        EXPECT_DOUBLE_EQ(clerk.Number(id::ColloVolume, row), 2);
        EXPECT_DOUBLE_EQ(clerk.Number(id::ColloSuperficie, row), 1);
        EXPECT_DOUBLE_EQ(clerk.Number(id::Profondita, row), 0.5);
    }
    EXPECT_EQ(clerk.Number(id::Peso), 30) << "the header keeps what was typed";
    clerk.Set(id::Segnacollo, 1, "FRAGILE");

    // A colleague takes number 1 first: the rows go under number 2, and so do the labels left as they were.
    Clerk colleague(options);
    StoreOnly(colleague.Open("RunFormBolletteConsegna").New().Set(id::Porto, "ASSEGN"));
    StoreOnly(clerk);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    const auto parcels = DetailsOf<TOrbBolletteColli>(*Find<TOrbBollette>(Year, 2, false));
    ASSERT_EQ(parcels.size(), 3);
    EXPECT_EQ(parcels[0].Segnacollo, "20050000201");
    EXPECT_EQ(parcels[1].Segnacollo, "FRAGILE");
    EXPECT_EQ(parcels[2].Segnacollo, "20050000203");
    // The colleague's waybill counted no parcels, so a row found here would be one of the clerk's
    // left under the number first shown.
    EXPECT_THAT(DetailsOf<TOrbBolletteColli>(*Find<TOrbBollette>(Year, 1, false)), IsEmpty());
}

// Delivery 1 of 2005, whose parcels the program labels 20050000101, 20050000102 and so on in row order.
TEST_F(Parcels, EachParcelKeepsALabelOfItsOwnWhereverRowsArePutInOrTakenOut) {
    using Labelled = std::vector<std::string>;
    clerk.Open("RunFormBolletteConsegna").New().Set(id::Porto, "FRANCO").Set(id::NumeroColli, 3);
    EXPECT_EQ(Labels(), (Labelled{"20050000101", "20050000102", "20050000103"}));
    // Grid positions start at 0, so this row goes in second. The labels still run from 01 to 04
    // because the program's own follow the position: the parcel that had 02 now has 03.
    clerk.InsertRow(id::ParcelsGrid, 1);
    EXPECT_EQ(Labels(), (Labelled{"20050000101", "20050000102", "20050000103", "20050000104"}));
    clerk.Set(id::NumeroColli, 4);
    EXPECT_EQ(Labels(), (Labelled{"20050000101", "20050000102", "20050000103", "20050000104"}));

    // A label typed is the parcel's, wherever its row goes; no other parcel is given it.
    clerk.Set(id::Segnacollo, 2, "FRAGILE").DeleteRow(id::ParcelsGrid, 0);
    // FRAGILE was typed in the third row and moves up with it to the second. The last parcel keeps
    // 03, since the typed label takes the place of 02 and not its number.
    EXPECT_EQ(Labels(), (Labelled{"20050000101", "FRAGILE", "20050000103"}));
    clerk.Set(id::Segnacollo, 0, "FRAGILE");
    // The first label belongs to a parcel in the grid. The second is held for a fourth parcel that
    // does not exist yet: were it accepted here, the row added further down would find its label
    // taken.
    clerk.Set(id::Segnacollo, 0, "20050000103").Set(id::Segnacollo, 0, "20050000104");
    EXPECT_THAT(clerk.Boxes(), ElementsAre("Il segnacollo 'FRAGILE' è già del collo 2.",
                                           "Il segnacollo '20050000103' è già del collo 3.",
                                           "Il segnacollo '20050000104' spetta al collo 4."));
    EXPECT_EQ(clerk.Text(id::Segnacollo, 0), "20050000101") << "the old one stays";
    // CASSA-1 is free and is accepted without a message; clearing it gives the row the label of
    // its position again.
    clerk.Set(id::Segnacollo, 0, "CASSA-1").Set(id::Segnacollo, 0, "");
    EXPECT_EQ(Labels(), (Labelled{"20050000101", "FRAGILE", "20050000103"}))
        << "an empty one is the program's";
    clerk.AddRow(id::ParcelsGrid);
    EXPECT_EQ(Labels(), (Labelled{"20050000101", "FRAGILE", "20050000103", "20050000104"}));

    StoreOnly(clerk);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    std::vector<std::string> stored;
    for (const auto& parcel : DetailsOf<TOrbBolletteColli>(*Find<TOrbBollette>(Year, 1, false)))
        stored.push_back(parcel.Segnacollo.Get());
    EXPECT_EQ(stored, (Labelled{"20050000101", "FRAGILE", "20050000103", "20050000104"}));
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

TEST_F(Parcels, TheRowsAreTheFewestWhoseQuantitiesCoverTheCount) {
    struct Case {
        int count;
        std::vector<int> stored;
        std::vector<int> expected;
    };
    // Rows are kept from the top until their quantities reach the count, and rows of one parcel
    // make up what is missing. For 5, the quantities 2 + 1 + 1 + 1 are enough and the last row
    // goes, while a lone 2 needs three more rows. A row of 7 covers a count of 2 and is not cut
    // down. Quantities of zero or less cover nothing, and a count of zero or less leaves no rows.
    const Case cases[] = {
        {5, {2, 1, 1, 1, 1}, {2, 1, 1, 1}},
        {5, {2}, {2, 1, 1, 1}},
        {2, {7}, {7}},
        {2, {0}, {1, 1}},
        {2, {-3, 1, 1}, {1, 1}},
        {0, {1, 1}, {}},
        {-4, {1, 1}, {}},
    };
    int number = 0;
    for (const Case& test : cases) {
        std::vector<TOrbBolletteColli> rows;
        for (const int quantity : test.stored) rows.push_back(Row(quantity));
        // The stored count of 9 is none of the counts tried, so typing the count changes the field
        // in each case. Each case has a delivery of its own, as they share one database.
        StoredDelivery(++number, 9, rows);
        clerk.Open("RunFormBolletteConsegna").Find({{id::IdBolletta, number}}).Edit();
        clerk.Set(id::NumeroColli, test.count);
        EXPECT_EQ(Quantities(), test.expected) << test.count;
        // The parcels must be numbered from 1 without gaps even where a row above them was
        // dropped, as the one of -3 is.
        std::vector<int> numbered(test.expected.size());
        std::iota(numbered.begin(), numbered.end(), 1);
        EXPECT_EQ(ParcelNumbers(), numbered);
        StoreOnly(clerk);
        // A dropped row must leave the table as well as the grid: the first case stores five rows
        // and ends with four.
        EXPECT_EQ(DetailsOf<TOrbBolletteColli>(*Find<TOrbBollette>(Year, number, false)).size(),
                  test.expected.size());
        clerk.Close();
    }
}

TEST_F(Parcels, AMeasuredParcelAndATypedLabelStayAsTheyWereAndNewParcelsTakeTheSettings) {
    Change(WithKey<TOrbParametri>(0), [](TOrbParametri& settings) { settings.RotVerticale = true; });
    TOrbBolletteColli measured = Row(1);
    measured.Segnacollo = "CASSA-A";
    measured.Larghezza = 40;
    measured.Peso = 7;
    measured.Volume = 0.5;
    measured.Superficie = 0.25;
    measured.RotOrizzontale = true;
    StoredDelivery(7, 1, {measured});
    // StoredDelivery sets no weight, so it is added here: 19 kg less the 7 of the measured parcel
    // leaves 12, or 6 for each of the two new ones.
    Change(WithKey<TOrbBollette>(Year, 7, false), [](TOrbBollette& waybill) { waybill.Peso = 19; });

    clerk.Open("RunFormBolletteConsegna").Find({{id::IdBolletta, 7}}).Edit();
    clerk.Set(id::NumeroColli, 3);
    ASSERT_EQ(clerk.RowCount(id::ParcelsGrid), 3);
    EXPECT_EQ(clerk.Text(id::Segnacollo, 0), "CASSA-A");
    EXPECT_EQ(clerk.Number(id::Larghezza, 0), 40);
    EXPECT_EQ(clerk.Number(id::ColloPeso, 0), 7);
    EXPECT_EQ(clerk.Number(id::ColloVolume, 0), 0.5);
    EXPECT_EQ(clerk.Number(id::ColloSuperficie, 0), 0.25);
    EXPECT_TRUE(clerk.Flag(id::RotOrizzontale, 0));
    // The setting is for new parcels only; this one was stored without the flag and stays so.
    EXPECT_FALSE(clerk.Flag(id::RotVerticale, 0));
    for (const int row : {1, 2}) {
        EXPECT_EQ(clerk.Text(id::Segnacollo, row), "2005000070" + std::to_string(row + 1));
        EXPECT_EQ(clerk.Number(id::ColloPeso, row), 6) << "the 12 kg that the measured parcel leaves";
        EXPECT_FALSE(clerk.Flag(id::RotOrizzontale, row));
        EXPECT_TRUE(clerk.Flag(id::RotVerticale, row));
        EXPECT_EQ(clerk.Text(id::Articolo, row), "") << "the freight item is not kept in stock";
    }

    // Once it is, the parcels without an item are given it.
    Change(WithKey<ItemRecord>("NOLO"), [](ItemRecord& item) { item.IsStock = true; });
    clerk.Set(id::Articolo, 2, "BULLONI");
    // The new item brings up a question about the other parcels, and No keeps BULLONI to its row.
    // The new count then fills in the rows with no item, the measured one among them.
    clerk.No().Set(id::NumeroColli, 4);
    EXPECT_EQ(clerk.Text(id::Articolo, 0), "NOLO");
    EXPECT_EQ(clerk.Text(id::Articolo, 1), "NOLO");
    EXPECT_EQ(clerk.Text(id::Articolo, 2), "BULLONI");
    EXPECT_EQ(clerk.Text(id::Articolo, 3), "NOLO");
}

TEST_F(Parcels, AFigureTypedInTheHeaderIsSharedOutAndTheMeasuresOfARowAddUpByItsQuantity) {
    clerk.Open("RunFormBolletteConsegna").New().Set(id::NumeroColli, 3);
    // Two parcels in the first row and one in the second already make three, so the third row is
    // dropped.
    clerk.Set(id::Quantita, 0, 2);
    EXPECT_EQ(Quantities(), (std::vector<int>{2, 1}));

    // The share is by parcel and not by row: 30 kg over three parcels is 10 each, and 2 x 10 + 1 x
    // 10 gives the header's 30 again.
    clerk.Set(id::Peso, 30.0);
    EXPECT_EQ(clerk.Number(id::ColloPeso, 0), 10) << "a row holds the figures of one parcel";
    EXPECT_EQ(clerk.Number(id::ColloPeso, 1), 10);
    EXPECT_EQ(clerk.Number(id::Peso), 30);

    // Width by depth is the surface, 2 x 3 = 6, and by height the volume, 6 x 4 = 24. The header
    // shows the same figures because the first row has no measures to add.
    clerk.Set(id::Larghezza, 1, 2.0).Set(id::Profondita, 1, 3.0).Set(id::Altezza, 1, 4.0);
    EXPECT_EQ(clerk.Number(id::ColloSuperficie, 1), 6);
    EXPECT_EQ(clerk.Number(id::ColloVolume, 1), 24);
    EXPECT_EQ(clerk.Number(id::Superficie), 6);
    EXPECT_EQ(clerk.Number(id::Volume), 24);
    EXPECT_EQ(clerk.Number(id::Metri), 3);

    clerk.Set(id::Metri, 7.0);
    EXPECT_EQ(clerk.Number(id::Profondita, 0), 2) << "two parcels share the 4 m that the measured one leaves";
    EXPECT_EQ(clerk.Number(id::Profondita, 1), 3) << "a measured parcel keeps its depth";
    // The measured parcel takes 3 m of the 1.5 typed. The other row gets 0 and not a negative
    // share.
    clerk.Set(id::Metri, 1.5);
    EXPECT_EQ(clerk.Number(id::Profondita, 0), 0) << "the measured parcel alone is longer";

    // The volume typed is shared among all three parcels, the measured one too. Its width and
    // height would still give 24 and not 2, so they are cleared.
    clerk.Set(id::Volume, 6.0);
    for (const int row : {0, 1}) {
        EXPECT_EQ(clerk.Number(id::ColloVolume, row), 2);
        EXPECT_EQ(clerk.Number(id::Larghezza, row), 0);
        EXPECT_EQ(clerk.Number(id::Altezza, row), 0);
    }
    EXPECT_EQ(clerk.Number(id::Profondita, 1), 3);

    // Two of the second kind: the weight and the measures count twice, and its volume stays though it
    // has lost its width.
    clerk.Set(id::Quantita, 1, 2);
    // The second row now covers more than before, but no row is dropped: the quantity typed raises
    // the count to four.
    EXPECT_EQ(Quantities(), (std::vector<int>{2, 2}));
    EXPECT_EQ(clerk.Number(id::Peso), 40);
    EXPECT_EQ(clerk.Number(id::Metri), 7);
    EXPECT_EQ(clerk.Number(id::ColloVolume, 1), 2);
    EXPECT_EQ(clerk.Number(id::Volume), 8);
}

// 100 kg over 4 m to Milano on C001's contract: 12 up to 100 kg, 35 above. A parcel's share of the length
// measures nothing, so the parcels share the header again whenever they are counted anew.
TEST_F(Parcels, AParcelsShareOfTheLengthIsNoMeasureAndTheParcelsAddUpToTheHeader) {
    clerk.Open("RunFormBolletteConsegna").New().Set(id::Porto, "FRANCO").Set(id::CodiceCliente, "C001");
    // The zone brings up a question, which must be answered before the form goes on. Two parcels
    // then take 50 kg and 2 m each, and 100 kg is still inside the band at 12.
    clerk.Set(id::Zona, "MI").No().Set(id::Peso, 100.0).Set(id::Metri, 4.0).Set(id::NumeroColli, 2);
    EXPECT_EQ(clerk.Number(id::ColloPeso, 1), 50);
    EXPECT_EQ(clerk.Number(id::Profondita, 1), 2);
    EXPECT_EQ(clerk.Number(id::Nolo), 12);

    // Were a share of 2 m taken for a measure, the first two rows would keep it and leave nothing
    // of the 4 m for the new ones.
    clerk.Set(id::NumeroColli, 4);
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(clerk.Number(id::ColloPeso, row), 25) << row;
        EXPECT_EQ(clerk.Number(id::Profondita, row), 1) << row;
    }
    EXPECT_EQ(clerk.Number(id::Peso), 100);
    EXPECT_EQ(clerk.Number(id::Metri), 4);
    EXPECT_EQ(clerk.Number(id::Nolo), 12);

    // 3 x 25 + 26 = 101 kg, just past the limit of 100, so a row's weight reaches the price by way
    // of the header.
    clerk.Set(id::ColloPeso, 3, 26.0);
    EXPECT_EQ(clerk.Number(id::Peso), 101) << "one kilo more";
    EXPECT_EQ(clerk.Number(id::Nolo), 35);

    // A depth typed is the parcel's own: with three parcels, the other two share the 76 kg and 3 m that
    // the first leaves of 101 kg and 4,25 m.
    clerk.Set(id::Profondita, 0, 1.25);
    EXPECT_EQ(clerk.Number(id::Metri), 4.25);
    // The fourth row goes with its 26 kg, yet the header keeps 101. The first parcel, measured
    // now, holds its 25, and (101 - 25) / 2 = 38 and (4.25 - 1.25) / 2 = 1.5 go to each of the
    // others.
    clerk.Set(id::NumeroColli, 3);
    EXPECT_EQ(clerk.Number(id::Profondita, 0), 1.25);
    EXPECT_EQ(clerk.Number(id::ColloPeso, 0), 25);
    for (const int row : {1, 2}) {
        EXPECT_EQ(clerk.Number(id::ColloPeso, row), 38) << row;
        EXPECT_EQ(clerk.Number(id::Profondita, row), 1.5) << row;
    }
    EXPECT_EQ(clerk.Number(id::Peso), 101);
    EXPECT_EQ(clerk.Number(id::Metri), 4.25);

    // Stored and taken up again, the typed depth is still told from the shares.
    StoreOnly(clerk);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    // The last parcel takes all that the first leaves: 101 - 25 = 76 kg and 4.25 - 1.25 = 3 m.
    clerk.Edit().Set(id::NumeroColli, 2);
    EXPECT_EQ(clerk.Number(id::Profondita, 0), 1.25);
    EXPECT_EQ(clerk.Number(id::Profondita, 1), 3);
    EXPECT_EQ(clerk.Number(id::ColloPeso, 1), 76);
    EXPECT_EQ(clerk.Number(id::Peso), 101);
}

TEST_F(Parcels, AChangeOfQuantityOrTariffPricesTheDeliveryAgain) {
    StoredDelivery(7, 1, {Row(1)});
    clerk.Open("RunFormBolletteConsegna").Find({{id::IdBolletta, 7}}).Edit();
    clerk.Set(id::Peso, 30.0);
    EXPECT_EQ(clerk.Number(id::Nolo), 8);
    clerk.Set(id::ColloPeso, 0, 60.0);
    EXPECT_EQ(clerk.Number(id::Peso), 60);
    EXPECT_EQ(clerk.Number(id::Nolo), 12);
    // The quantity decides the price here: 40 kg alone would cost 8, but 2 x 40 = 80 costs 12.
    clerk.Set(id::ColloPeso, 0, 40.0).Set(id::Quantita, 0, 2);
    EXPECT_EQ(clerk.Number(id::Peso), 80);
    EXPECT_EQ(clerk.Number(id::Nolo), 12);

    clerk.Set(id::Tariffa, 9.5);
    EXPECT_TRUE(clerk.Flag(id::TariffaConcordata));
    EXPECT_EQ(clerk.Number(id::Nolo), 9.5) << "the agreed tariff is the band's price";
    // The new weight prices the delivery again, and the contract's 8 must not replace the agreed
    // 9.5.
    clerk.Set(id::Peso, 20.0);
    EXPECT_EQ(clerk.Number(id::Tariffa), 9.5);
    // A tariff of zero gives up the agreement, and 20 kg is charged at the contract's 8 again.
    // Taking the flag off, further down, has the same effect.
    clerk.Set(id::Tariffa, 0.0);
    EXPECT_FALSE(clerk.Flag(id::TariffaConcordata));
    EXPECT_EQ(clerk.Number(id::Nolo), 8);

    clerk.Set(id::Tariffa, 9.5).Set(id::TariffaConcordata, false);
    EXPECT_EQ(clerk.Number(id::Tariffa), 8) << "the contract's tariff is back";
    EXPECT_EQ(clerk.Number(id::Nolo), 8);
}

TEST_F(Parcels, AnItemGivenToAParcelIsOfferedToTheOthersThatHadTheSameOne) {
    clerk.Open("RunFormBolletteConsegna").New().Set(id::NumeroColli, 3);
    clerk.Set(id::Articolo, 0, "BULLONI");
    EXPECT_EQ(clerk.Question(), "Vuoi assegnare l'articolo 'BULLONI' a tutti i colli?");
    clerk.Yes();
    // All three parcels have BULLONI by now, so the question is about replacing it and names both
    // items.
    clerk.Set(id::Articolo, 2, "DADI");
    EXPECT_EQ(clerk.Question(),
              "Vuoi sostituire l'articolo 'BULLONI' con l'articolo 'DADI' per tutti i colli?");
    clerk.Yes();
    for (const int row : {0, 1, 2}) EXPECT_EQ(clerk.Text(id::Articolo, row), "DADI");
}

// The count is a number of 16 bits, and the rows that it makes and drops are many.
TEST_F(Parcels, TheMostParcelsThatAWaybillCountsAreMadeAndDropped) {
    clerk.Open("RunFormBolletteConsegna").New().Set(id::Porto, "FRANCO").Set(id::NumeroColli, 32767);
    EXPECT_EQ(clerk.RowCount(id::ParcelsGrid), 32767);
    // The parcel's number is padded to two digits but never cut, so the last label ends in all
    // five digits of 32767.
    EXPECT_EQ(clerk.Text(id::Segnacollo, 32766), "20050000132767");
    // One row now covers the whole count, and the other 32766 are dropped at once.
    clerk.Set(id::Quantita, 0, 32767);
    EXPECT_EQ(clerk.RowCount(id::ParcelsGrid), 1);
    // The count goes down to one and up again before the save, so the rows stored are ones made
    // after others were dropped.
    StoreOnly(clerk.Set(id::Quantita, 0, 1).Set(id::NumeroColli, 1).Set(id::NumeroColli, 32767));
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(DetailsOf<TOrbBolletteColli>(*Find<TOrbBollette>(Year, 1, false)).size(), 32767);
}

}  // namespace
}  // namespace velonte
