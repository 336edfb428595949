/*
 * Tests the charges grid of the delivery form: where a charge's percentage and amount come from,
 * how the two displace each other, and how the taxable total follows. Deliveries are written
 * straight to the table with known amounts, then opened and edited through the clerk as a user
 * would. What is expected is read from the screen and, where the waybill is saved, from the stored
 * rows too.
 */
#include "addon/resources/waybill_dialog.h"
#include "addon/tables/settings.h"
#include "addon/tables/waybill.h"
#include "addon/tables/waybill_charge.h"
#include "tests/addon/waybills/save_dialog.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

namespace id = ids::waybill;

constexpr int Year = 2005;

// The sample company's charges: PIANO costs 8 and SPONDA 12, CARB 5 % of the freight. The contract of
// C001 puts SPONDA at 10 and CARB at 4 %; the standard contract CARB at 3 %.
class Charges : public Office {
protected:
    // A delivery to Milano whose freight of 200 was agreed by hand, so that pricing leaves it, with no
    // other amount and no VAT: its taxable total is 200 and its charges.
    static void StoreDelivery(int number, std::string_view customer, std::string_view zone,
                              bool standardContract = false) {
        // The key is year, number and pickup flag; false makes it a delivery.
        auto waybill = WithKey<TOrbBollette>(Year, number, false);
        waybill.Data = MakeDate(Year, 3, 14);
        waybill.Porto = "FRANCO";
        waybill.Bollettario = "B1";
        waybill.CodiceCliente = customer;
        waybill.Zona = zone;
        waybill.ContrattoStandard = standardContract;
        waybill.Divisa = "EUR";
        waybill.ImportiConcordati = true;
        waybill.Nolo = 200;
        // Written along with the freight, because nothing works out the totals of a row inserted
        // past the form.
        waybill.TotaleImponibile = 200;
        Insert(waybill);
    }

    Clerk& EditDelivery(int number) {
        return clerk.Open("RunFormBolletteConsegna").Find({{id::IdBolletta, number}}).Edit();
    }

    Clerk& AddCharge(std::string_view code) {
        // The new row is the last one, so its index is the count less one. Setting the code is
        // what brings in the description and the figures.
        const int row = clerk.AddRow(id::ChargesGrid).RowCount(id::ChargesGrid) - 1;
        return clerk.Set(id::CodiceSpesa, row, std::string(code));
    }
};

TEST_F(Charges, AChargeTakesTheFiguresOfTheCustomersContractOrElseOfTheChargeTable) {
    struct Case {
        std::string customer;
        std::string zone;
        bool standardContract;
        std::string charge;
        double percent;
        double amount;
    };
    // A percentage gives its amount on the freight of 200: 4 % is 8, 5 % is 10 and 3 % is 6. A
    // charge with a fixed amount shows a percentage of 0.
    const Case cases[] = {
        {"C001", "MI", false, "PIANO", 0, 8},    // the contract has not got it
        {"C001", "MI", false, "SPONDA", 0, 10},  // the contract's
        {"C001", "", false, "SPONDA", 0, 12},    // no zone, no contract
        {"C001", "MI", false, "CARB", 4, 8},    {"C001", "", false, "CARB", 5, 10},
        {"C005", "MI", true, "CARB", 3, 6},  // the standard contract's
    };
    int number = 0;
    for (const Case& test : cases) {
        // Each case has a delivery number of its own, since the rows of the earlier ones stay in
        // the table.
        StoreDelivery(++number, test.customer, test.zone, test.standardContract);
        EditDelivery(number);
        AddCharge(test.charge);
        const std::string story = test.customer + " " + test.zone + " " + test.charge;
        EXPECT_EQ(clerk.Number(id::SpesaPercentuale, 0), test.percent) << story;
        EXPECT_EQ(clerk.Number(id::SpesaImporto, 0), test.amount) << story;
        EXPECT_EQ(clerk.Number(id::TotaleImponibile), 200 + test.amount) << story;
        // Cancelled before closing, so that the edited waybill is dropped and the next case starts
        // from a closed form.
        clerk.Cancel().Close();
    }
}

TEST_F(Charges, AChargeIsAPercentageOfTheFreightOrAnAmountTypedAndTheTotalsFollow) {
    StoreDelivery(7, "C001", "MI");
    EditDelivery(7);
    AddCharge("PIANO");
    EXPECT_EQ(clerk.Text(id::CodiceSpesaDescrizione, 0), "Consegna al piano");
    // The typed percentage replaces the fixed amount of 8 that PIANO brought: 5 % of 200 is 10.
    clerk.Set(id::SpesaPercentuale, 0, 5.0);
    EXPECT_EQ(clerk.Number(id::SpesaImporto, 0), 10);
    EXPECT_EQ(clerk.Number(id::TotaleImponibile), 210);

    // 2.5 % of the new freight of 300 is 7.5. The charge is worked out again although only the
    // freight changed after it.
    clerk.Set(id::SpesaPercentuale, 0, 2.5).Set(id::Nolo, 300.0);
    EXPECT_EQ(clerk.Number(id::SpesaImporto, 0), 7.5) << "it follows the freight";
    EXPECT_EQ(clerk.Number(id::TotaleImponibile), 307.5);

    clerk.Set(id::SpesaPercentuale, 0, 0.0);
    EXPECT_EQ(clerk.Number(id::SpesaImporto, 0), 7.5) << "a zero percentage keeps the amount";
    // The percentage is set again first, so that there is one for the typed amount to clear. Were
    // it kept, the next change of freight would overwrite the 9.
    clerk.Set(id::SpesaPercentuale, 0, 2.5).Set(id::SpesaImporto, 0, 9.0);
    EXPECT_EQ(clerk.Number(id::SpesaPercentuale, 0), 0);
    clerk.Set(id::Nolo, 200.0);
    EXPECT_EQ(clerk.Number(id::SpesaImporto, 0), 9) << "a typed amount stays";
    EXPECT_EQ(clerk.Number(id::TotaleImponibile), 209);

    // A zero waives a percentage charge.
    clerk.Set(id::SpesaPercentuale, 0, 2.5).Set(id::SpesaImporto, 0, 0.0);
    EXPECT_EQ(clerk.Number(id::SpesaPercentuale, 0), 0);
    // Saved to show that the waived charge stays as a row with two zeros, rather than being
    // dropped or priced anew, and that the total returns to the freight alone.
    StoreOnly(clerk);
    const auto charges = DetailsOf<TOrbBolletteSpese>(*Find<TOrbBollette>(Year, 7, false));
    ASSERT_EQ(charges.size(), 1);
    EXPECT_EQ(charges[0].Importo, 0);
    EXPECT_EQ(charges[0].Percentuale, 0);
    EXPECT_EQ(Find<TOrbBollette>(Year, 7, false)->TotaleImponibile, 200);
}

TEST_F(Charges, ADeletedChargeLeavesTheStoredTotals) {
    StoreDelivery(7, "C001", "MI");
    EditDelivery(7);
    AddCharge("PIANO");
    AddCharge("SPONDA");
    // The freight of 200, 8 for PIANO from the charge table and 10 for SPONDA from the contract of
    // C001.
    EXPECT_EQ(clerk.Number(id::TotaleImponibile), 218);
    StoreOnly(clerk.DeleteRow(id::ChargesGrid, 0));
    const auto stored = Find<TOrbBollette>(Year, 7, false);
    EXPECT_EQ(stored->TotaleImponibile, 210);
    EXPECT_EQ(stored->TotaleDaPagare, 210);
    const auto charges = DetailsOf<TOrbBolletteSpese>(*stored);
    ASSERT_EQ(charges.size(), 1);
    EXPECT_EQ(charges[0].CodiceSpesa, "SPONDA");
    // The row that is left moves up: it was the second and is stored as number 1.
    EXPECT_EQ(charges[0].Riga, 1);
}

// The description is not stored with the row: a waybill read back shows it again.
TEST_F(Charges, AStoredChargeShowsItsDescriptionWhenItsWaybillIsBrowsed) {
    StoreDelivery(8, "C001", "MI");
    // Inserted past the form, so nothing but the code can lead to the description. The form is
    // then only browsed, not edited.
    auto charge = WithKey<TOrbBolletteSpese>(Year, 8, false, 1);
    charge.CodiceSpesa = "SPONDA";
    charge.Importo = 10;
    Insert(charge);
    clerk.Open("RunFormBolletteConsegna").Find({{id::IdBolletta, 8}});
    EXPECT_EQ(clerk.Text(id::CodiceSpesaDescrizione, 0), "Sponda idraulica");
}

// The worked example of the totals: freight 100, handling 10, fixed fee 5, commission 2, IAC at 10 % and
// a charge of 5 % of the freight.
TEST_F(Charges, APercentageChargeEntersTheTaxableTotalBeforeOrAfterTheIac) {
    for (const bool iacOnTaxable : {false, true}) {
        // The setting is changed before the form opens, so that the whole edit runs under it.
        Change(WithKey<TOrbParametri>(0), [&](TOrbParametri& settings) { settings.IACSuImp = iacOnTaxable; });
        StoreDelivery(7, "C001", "MI");
        // StoreDelivery fixes the freight at 200, so the figures of the example are put in
        // afterwards. The stored total is left at 200; the form works it out when the charge
        // changes.
        Change(WithKey<TOrbBollette>(Year, 7, false), [](TOrbBollette& waybill) {
            waybill.Nolo = 100;
            waybill.AddGest = 10;
            waybill.DirFisso = 5;
            waybill.ImpProvv = 2;
            waybill.PercIAC = 10;
        });
        EditDelivery(7);
        AddCharge("CARB");
        EXPECT_EQ(clerk.Number(id::SpesaImporto, 0), 4) << "4 % of 100 on the contract";
        clerk.Set(id::SpesaPercentuale, 0, 5.0);
        EXPECT_EQ(clerk.Number(id::SpesaImporto, 0), 5);
        // Before the IAC there are 100 + 10 + 5 + 2 + 5 = 122. On the freight the IAC is 10 and
        // the total 132; on the taxable amount it is 12.2 and the total 134.2.
        EXPECT_DOUBLE_EQ(clerk.Number(id::IAC), iacOnTaxable ? 12.2 : 10);
        EXPECT_DOUBLE_EQ(clerk.Number(id::TotaleImponibile), iacOnTaxable ? 134.2 : 132);
        clerk.Cancel().Close();
        // The second round stores number 7 again, which the key would refuse while this row is
        // there.
        Delete(WithKey<TOrbBollette>(Year, 7, false));
    }
}

}  // namespace
}  // namespace velonte
