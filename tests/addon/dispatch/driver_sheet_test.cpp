/*
 * Prints a delivery list and checks the text of the sheet. The fixture stores three waybills on
 * top of those it inherits; the test scans four into a new list, reorders them, saves, and
 * compares the printed words with the stops and totals expected.
 */
#include "tests/addon/dispatch/dispatch_office.h"
#include "tests/addon/masters/printed_words.h"

namespace velonte {
namespace {

using testing::ContainsRegex;

// The sheet that the driver takes along: the stops in their order, where to go, what to hand over and
// what to collect.
class DriverSheet : public DispatchOffice {
protected:
    DriverSheet() {
        TOrbBollette cashOnDelivery = Delivery(20, "L01", 12.5, 4);
        cashOnDelivery.DestRagSoc = "Cartoleria Sormani";
        cashOnDelivery.DestIndirizzo = "Corso Lodi 8";
        cashOnDelivery.DestCitta = "Lodi";
        cashOnDelivery.DestCAP = "26900";
        cashOnDelivery.DestProvincia = "LO";
        cashOnDelivery.VsRif = "ORD 77";
        // The sheet shows one sum to collect, made of both amounts: 100 + 20 = 120,00 EUR.
        cashOnDelivery.Contrassegno = 100;
        cashOnDelivery.ImportoCTerzi = 20;
        Put(cashOnDelivery);
        TOrbBollette pickup = Pickup(34, "L01");
        pickup.MittRagSoc = "Tessitura Ghezzi";
        pickup.MittIndirizzo = "Via Novara 3";
        pickup.MittCitta = "Legnano";
        pickup.MittCAP = "20025";
        pickup.MittProvincia = "MI";
        Put(pickup);
        TOrbBollette inDollars = Delivery(24, "L01", 1, 1);
        inDollars.Divisa = "USD";
        inDollars.Contrassegno = 100;
        Put(inDollars);
    }
};

TEST_F(DriverSheet, ShowsTheStopsInOrderWithWhatToHandOverAndCollect) {
    clerk.New().Set(TargaAutomezzo, "FA123BC");
    // A code is 0 for a delivery or 1 for a pickup, then the year and the number: 1200534 is
    // pickup 34 of 2005.
    for (const char* code : {"0200520", "1200534", "0200512", "0200524"}) Scan(code);
    // Rows count from 0, so this moves the pickup, scanned second, up to first place.
    clerk.SelectRow(Rows, 1).Press(dispatch_commands::BollettaSu.id);
    SaveAsOffered();
    const std::string words = WordsOf(clerk.Printed());
    EXPECT_THAT(words, HasSubstr("Distinta di consegna N. 1/2005"));
    EXPECT_THAT(words, HasSubstr("FA123BC Furgone 35 q"));
    EXPECT_THAT(words, HasSubstr("AU01 Dario Belmonti"));
    EXPECT_THAT(words, HasSubstr("L01 Milano città"));
    EXPECT_THAT(words, HasSubstr("84.200"));
    // A pickup shows the sender's address, a delivery the recipient's.
    EXPECT_THAT(
        words,
        ContainsRegex("1 Ritiro N. 34/2005 .* Tessitura Ghezzi Via Novara 3 20025 Legnano \\(MI\\) "
                      "C001 1 2 "
                      "2 Consegna N. 20/2005 .* Cartoleria Sormani Corso Lodi 8 26900 Lodi \\(LO\\) "
                      "C001 ORD 77 4 12,5 120,00 EUR "
                      "3 Consegna N. 12/2005 .* Ferramenta Brambilla Via Padova 12 20121 Milano \\(MI\\) "
                      "C001 3 10,5 "
                      "4 Consegna N. 24/2005 .* 1 1 100,00 USD"));
    // Parcels 1 + 4 + 3 + 1 = 9, weight 2 + 12,5 + 10,5 + 1 = 26; each currency keeps its own
    // total.
    EXPECT_THAT(words, HasSubstr("4 fermate 9 26 120,00 EUR 100,00 USD"));
}

}  // namespace
}  // namespace velonte
