/*
 * Checks the amounts to collect and the totals of a dispatch list as stops are scanned, removed or
 * put in between others. Each change must renumber the positions and bring the totals up to date
 * at once, before any save. The last test also saves, to see that the stored rows and the waybill
 * agree with the form.
 */
#include "tests/addon/dispatch/dispatch_office.h"

namespace velonte {
namespace {

// What the driver collects on each kind of stop, in the list's euro.
class Totals : public DispatchOffice {
protected:
    // One waybill per case: 20 collects 100 + 20 = 120, 21 its total of 80,5 in place of the 50,
    // 22 nothing as a pickup, 23 nothing for its unknown term, and 24 collects dollars.
    Totals() {
        TOrbBollette cashOnDelivery = Delivery(20, "L01", 1, 1);
        cashOnDelivery.Contrassegno = 100;
        cashOnDelivery.ImportoCTerzi = 20;
        Put(cashOnDelivery);
        TOrbBollette fiscal = Delivery(21, "L01", 1, 1);
        fiscal.Porto = "ASSEGN";
        fiscal.Contrassegno = 50;
        fiscal.TotaleDaPagare = 80.5;
        Put(fiscal);
        TOrbBollette pickup = Pickup(22, "L01");
        pickup.Contrassegno = 100;
        Put(pickup);
        TOrbBollette unknownTerm = Delivery(23, "L01", 1, 1);
        unknownTerm.Porto = "NESSUNO";
        unknownTerm.Contrassegno = 30;
        Put(unknownTerm);
        TOrbBollette inDollars = Delivery(24, "L01", 1, 1);
        inDollars.Divisa = "USD";
        inDollars.Contrassegno = 100;
        Put(inDollars);
        clerk.New().Set(TargaAutomezzo, "FA123BC");
    }
};

TEST_F(Totals, EachStopShowsWhatIsCollectedAndTheListAddsItUp) {
    for (const char* code : {"0200520", "0200521", "1200522", "0200523", "0200524"}) Scan(code);
    EXPECT_EQ(Column(TotInc), (std::vector<double>{120, 80.5, 0, 0, 100}));
    // 100 dollars at 1,25 to the euro.
    EXPECT_EQ(Column(Controvalore), (std::vector<double>{120, 80.5, 0, 0, 80}));
    // 120 + 80,5 + 80: the total adds countervalues, not the amounts in their own currencies.
    EXPECT_EQ(clerk.Number(TotControvalore), 280.5);
    EXPECT_EQ(clerk.Number(TotNumeroColli), 5);

    // The countervalues follow the list's currency.
    clerk.Set(Divisa, "USD");
    // 80,5 euro at 1,25 is 100,625, rounded to 100,63; the dollar amount stays 100.
    EXPECT_EQ(Column(Controvalore), (std::vector<double>{150, 100.63, 0, 0, 100}));
    EXPECT_EQ(clerk.Number(TotControvalore), 350.63);
}

TEST_F(Totals, RemovingAStopRenumbersTheOthersAndTakesItOffTheTotals) {
    for (const char* code : {"0200512", "0200513", "0200514", "0200520"}) Scan(code);
    EXPECT_EQ(clerk.Number(TotPeso), 10.5 + 4.5 + 7 + 1);
    EXPECT_EQ(clerk.Number(TotNumeroColli), 3 + 2 + 1 + 1);
    // Row 1 is waybill 13, so 4,5 and two packages leave the totals.
    clerk.DeleteRow(Rows, 1);
    EXPECT_EQ(Column(Posizione), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(Column(IdBolletta), (std::vector<double>{12, 14, 20}));
    EXPECT_EQ(clerk.Number(TotPeso), 10.5 + 7 + 1);
    EXPECT_EQ(clerk.Number(TotNumeroColli), 5);
    EXPECT_EQ(clerk.Number(TotControvalore), 120);
}

// The stop put in goes out in its place, and the list counts it as soon as it names its waybill.
TEST_F(Totals, AStopPutInBetweenTwoOthersTakesItsPlaceAndJoinsTheTotals) {
    for (const char* code : {"0200512", "0200514"}) Scan(code);
    clerk.InsertRow(Rows, 1);
    EXPECT_EQ(Column(Posizione), (std::vector<double>{1, 2, 3}));
    // The blank row already has position 2 but adds no weight yet.
    EXPECT_EQ(clerk.Number(TotPeso), 10.5 + 7);
    clerk.Set(IdBolletta, 1, 13);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(Column(IdBolletta), (std::vector<double>{12, 13, 14}));
    EXPECT_EQ(clerk.Number(TotPeso), 10.5 + 4.5 + 7);
    EXPECT_EQ(clerk.Number(TotNumeroColli), 3 + 2 + 1);

    clerk.Save().Set(ids::confirm_operations::Stampa, false).Ok();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    const int list = static_cast<int>(clerk.Number(IdDistinta));
    auto stored = DetailsOf<TOrbDistinteRighe>(WithKey<TOrbDistinte>(2005, list));
    // Sorting by position makes index 1 the second stop, whatever order the rows are read in.
    std::ranges::sort(stored, {}, [](const TOrbDistinteRighe& row) { return row.Posizione.Get(); });
    ASSERT_EQ(stored.size(), 3U);
    EXPECT_EQ(stored[1].IdBolletta, 13);
    EXPECT_EQ(ListOf(2005, 13), std::pair(2005, list));
}

}  // namespace
}  // namespace velonte
