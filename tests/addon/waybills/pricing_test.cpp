/*
 * Checks the pricing functions on a waybill held in memory, with contracts, settings, rates and
 * VAT codes read from installed tables. PriceWaybill takes freight and fixed fee from the contract
 * and then makes the totals, PriceTotals makes the totals from the amounts already there, and
 * PriceStorage works out the storage charge alone. They write into the waybill and return a
 * message only when they fail. Most tests price the same waybill several times, so amounts left by
 * one call are the starting point of the next.
 */
#include "addon/waybills/pricing.h"

#include <gmock/gmock.h>

#include "addon/waybills/contracts.h"
#include "host/erp/masters.h"
#include "tests/support/installed_tables.h"

namespace velonte {
namespace {

using testing::HasSubstr;
using testing::Optional;

// A delivery of 150 kg to Milano, under a contract in euro with a fixed fee of 5.
class Pricing : public testing::Test {
protected:
    Pricing() {
        waybill.Data = MakeDate(2005, 3, 15);
        waybill.CodiceCliente = "C001";
        waybill.Zona = "MI";
        waybill.Divisa = "EUR";
        waybill.CodiceIVA = "22";
        waybill.Peso = 150;
        waybill.PesoTassatoAuto = true;
        AddContract("C001", 100);
    }

    // Of the waybill's type. It asks the price from 100 kg upward, and half of it below.
    void AddContract(std::string_view customer, double price) const {
        // The contract is stored under the type that the waybill has at this moment, so a test
        // that wants another type must set it on the waybill first.
        auto contract = WithKey<TOrbContratti>(customer, waybill.TipoContratto);
        contract.Divisa = "EUR";
        contract.DirittoFisso = 5;
        Insert(contract);
        // The upper band is stored first, so that finding the right one cannot rest on the order
        // of insertion.
        for (const int row : {2, 1}) {
            auto band = WithKey<TOrbContrattiZone>(customer, waybill.TipoContratto, "MI", row);
            band.DaQta = 100 * (row - 1);
            band.AQta = 100 * row;
            // With a price of 100, row 1 asks 50 from 0 to 100 kg and row 2 asks 100 from 100 to
            // 200 kg, so the 150 kg of the waybill cost 100.
            band.Prezzo = price * row / 2;
            Insert(band);
        }
    }

    void ChangeContract(std::string_view customer, const std::function<void(TOrbContratti&)>& edit) const {
        Change(WithKey<TOrbContratti>(customer, waybill.TipoContratto), edit);
    }

    // For the cases that must succeed: a returned message fails the test. Unless asked for, the
    // commission stays as it stands on the waybill.
    void Price(bool alsoCommission = false) {
        EXPECT_EQ(PriceWaybill(waybill, charges, alsoCommission), std::nullopt);
    }

    InstalledTables tables;
    TOrbBollette waybill;
    std::vector<TOrbBolletteSpese> charges;
};

TEST_F(Pricing, EveryAmountEntersTheTotals) {
    waybill.AddGest = 10;
    waybill.AddebitoRitiro = 3;
    waybill.AddebitoGiacenza = 4;
    waybill.ImpProvv = 2;
    waybill.PercIAC = 10;
    waybill.Contrassegno = 500;
    waybill.ImportoCTerzi = 30;
    waybill.Anticipata = 10;
    waybill.CodiceIVAAnticipata = "10";
    charges.resize(2);
    charges[0].Percentuale = 5;
    charges[1].Importo = 8;

    Price();
    EXPECT_EQ(waybill.Nolo, 100);
    EXPECT_EQ(waybill.PesoTassato, 150);
    EXPECT_EQ(waybill.IAC, 10);
    EXPECT_EQ(charges[0].Importo, 5);
    // Freight 100, fixed fee 5, handling 10, pickup 3, storage 4, commission 2, IAC 10 and the two
    // charges of 5 and 8. The first charge is 5 % of the freight.
    EXPECT_EQ(waybill.TotaleImponibile, 147);
    EXPECT_EQ(waybill.TotaleImposta, 32.34);
    EXPECT_EQ(waybill.TotaleDocumento, 179.34);
    // To the document's 179.34 are added 500 of cash, 30 for others, the 10 advanced and the 10 %
    // of VAT on them, 1.
    EXPECT_EQ(waybill.TotaleDaPagare, 720.34);

    // The surcharge on the freight is an amount of its own, rounded: 3,125 % of 100 is 3,13, and the
    // taxable 137 + 3,13.
    waybill.PercIAC = 3.125;
    EXPECT_EQ(PriceTotals(waybill, charges, false), std::nullopt);
    EXPECT_EQ(waybill.IAC, 3.13);
    EXPECT_EQ(waybill.TotaleImponibile, 140.13);
    EXPECT_EQ(waybill.TotaleImposta, 30.83);
    waybill.PercIAC = 10;

    // The surcharge is now taken on the whole taxable amount and not on the freight: 10 % of 137
    // is 13.70, which makes 150.70. The code NONE adds no VAT.
    Change(ReadSettings(), [](TOrbParametri& settings) { settings.IACSuImp = true; });
    waybill.CodiceIVA = "NONE";
    EXPECT_EQ(PriceTotals(waybill, charges, false), std::nullopt);
    EXPECT_EQ(waybill.TotaleDocumento, 150.70);
}

TEST_F(Pricing, WhatTheClerkAgreedOrTypedIsKept) {
    waybill.PesoTassatoAuto = false;
    // The typed 80 kg counts and not the weight of 150, so the lower band applies at 50.
    waybill.PesoTassato = 80;
    Price();
    EXPECT_EQ(waybill.Nolo, 50);

    waybill.TariffaConcordata = true;
    // The tariff keeps its three decimals, and only the freight made from it is rounded to cents.
    waybill.Tariffa = 41.005;
    Price();
    EXPECT_EQ(waybill.Nolo, 41.01);
    EXPECT_EQ(waybill.Tariffa, 41.005);

    // With the amounts agreed, the contract's freight and fee do not replace those typed: 30 + 1.
    waybill.ImportiConcordati = true;
    waybill.Nolo = 30;
    waybill.DirFisso = 1;
    Price();
    EXPECT_EQ(waybill.TotaleImponibile, 31);
}

TEST_F(Pricing, ASubscriptionOverridesAnAgreedTariffAndIsNotBilledLater) {
    waybill.TipoContratto = TipoContratto::Subscription;
    // The type was changed just above, so this is a second contract beside the ordinary one at
    // 100, and a freight of 60 shows which was used.
    AddContract("C001", 60);
    waybill.SegueFattura = true;
    waybill.TariffaConcordata = true;
    Price();
    EXPECT_EQ(waybill.Nolo, 60);
    EXPECT_FALSE(waybill.SegueFattura);
    EXPECT_FALSE(waybill.TariffaConcordata);
}

TEST_F(Pricing, MissingDataLeadsToADefinedState) {
    AddContract("STD", 70);
    // C001 has a contract of its own at 100, but the flag makes the standard one count.
    waybill.ContrattoStandard = true;
    waybill.Contrassegno = 500;
    Price();
    EXPECT_EQ(waybill.Nolo, 70);

    // No band: only the fixed fee is taken.
    waybill.Zona = "TO";
    // Cleared so that the 5 in the next total can only come from the contract. The freight of 70
    // from the last pricing stays, which gives 75.
    waybill.DirFisso = 0;
    Price();
    EXPECT_EQ(waybill.TotaleImponibile, 75);

    // No settings, so no standard contract: nothing is taken.
    Delete(ReadSettings());
    waybill.DirFisso = 1;
    Price();
    // The 70 of freight and the fee of 1 just typed are left as they are.
    EXPECT_EQ(waybill.TotaleImponibile, 71);

    // Now freight and fee go as well, and only the 500 of cash is left to pay.
    waybill.Zona.Clear();
    Price();
    EXPECT_EQ(waybill.TotaleDaPagare, 500) << "the cash to collect stays";
}

// Without a zone there is no contract to price on: what the contract gave goes, and what was typed stays
// and is totalled. Handling 10, commission 2, pickup 3, storage 4 and IAC 10 % of no freight make 19
// taxable, 23,18 with VAT; with 500 of cash, 30 for others, 10 advanced and a stamp of 2, 565,18 to pay.
TEST_F(Pricing, WithoutAZoneOnlyTheContractsFreightGoes) {
    // Priced once with the zone, so that there are contract amounts to take away.
    Price();
    ASSERT_EQ(waybill.Nolo, 100);
    ASSERT_EQ(waybill.DirFisso, 5);
    // One list serves to write the amounts and to check afterwards that none has changed. The last
    // one, 12, enters no total.
    const std::pair<MoneyValue TOrbBollette::*, double> typed[] = {
        {&TOrbBollette::AddGest, 10},           {&TOrbBollette::ImpProvv, 2},
        {&TOrbBollette::AddebitoRitiro, 3},     {&TOrbBollette::AddebitoGiacenza, 4},
        {&TOrbBollette::Contrassegno, 500},     {&TOrbBollette::ImportoCTerzi, 30},
        {&TOrbBollette::Anticipata, 10},        {&TOrbBollette::Bollo, 2},
        {&TOrbBollette::NoloCorrispondente, 12}};
    for (const auto& [amount, value] : typed) waybill.*amount = value;
    waybill.PercIAC = 10;
    // This code adds no VAT, so the advance and the stamp count at their bare 10 and 2.
    waybill.CodiceIVAAnticipata = "E15";
    waybill.CodiceIVABollo = "E15";

    waybill.Zona.Clear();
    Price();
    EXPECT_EQ(waybill.Nolo, 0);
    EXPECT_EQ(waybill.Tariffa, 0);
    EXPECT_EQ(waybill.DirFisso, 0);
    for (const auto& [amount, value] : typed) EXPECT_EQ(waybill.*amount, value);
    EXPECT_EQ(waybill.TotaleImponibile, 19);
    EXPECT_EQ(waybill.TotaleDocumento, 23.18);
    EXPECT_EQ(waybill.TotaleDaPagare, 565.18);

    // A tariff agreed by hand is the clerk's too.
    waybill.TariffaConcordata = true;
    waybill.Tariffa = 42;
    Price();
    EXPECT_EQ(waybill.Tariffa, 42);
}

TEST_F(Pricing, APickupIsNeverPriced) {
    waybill.Ritiro = true;
    waybill.AddGest = 10;
    // The whole record is compared with this copy: the handling of 10 must not even reach the
    // totals.
    const TOrbBollette before = waybill;
    Price(true);
    EXPECT_TRUE(waybill.Holds(before));
}

TEST_F(Pricing, AForeignContractIsConvertedAtTheWaybillsDateAndRoundedInItsCurrency) {
    ChangeContract("C001", [](TOrbContratti& contract) { contract.Divisa = "USD"; });
    Price();
    // At 1.25 dollars to the euro, 100 / 1.25 = 80.
    EXPECT_EQ(waybill.Nolo, 80);

    waybill.Divisa = "ITL";
    Price();
    // The 80 euro at 1936.27 lire each. The tariff keeps its decimals, but the freight and the
    // totals are rounded to whole lire: 154902 + 7745.08 gives 162647.
    EXPECT_EQ(waybill.Tariffa, 154901.6);
    EXPECT_EQ(waybill.Nolo, 154902);
    EXPECT_EQ(waybill.DirFisso, 7745.08);
    EXPECT_EQ(waybill.TotaleImponibile, 162647);
    EXPECT_EQ(waybill.TotaleImposta, 35782);
}

TEST_F(Pricing, AMissingRateOrAnOverflowIsToldAndLeavesTheAmountsAsTheyWere) {
    Price();
    waybill.Divisa = "USD";
    waybill.Data = MakeDate(1999, 6, 1);
    waybill.AddGest = 10;
    EXPECT_THAT(PriceWaybill(waybill, charges, false), Optional(HasSubstr("Manca il cambio")));
    // The contract's 100 and 5 stay, and the totals are still made again with the handling of 10
    // just typed.
    EXPECT_EQ(waybill.TotaleImponibile, 115);

    waybill.Divisa = "EUR";
    // Volume times ratio is 1e400, beyond what a double can hold.
    waybill.Volume = 1e200;
    ChangeContract("C001", [](TOrbContratti& contract) {
        contract.RapportoPesoVolume = 1e200;
        contract.DirittoFisso = 9;
    });
    EXPECT_THAT(PriceWaybill(waybill, charges, false), Optional(HasSubstr("troppo grande")));
    EXPECT_EQ(waybill.PesoTassato, 150);
    // The contract asks 9 by now, but a pricing that fails must not leave one new amount among the
    // old.
    EXPECT_EQ(waybill.DirFisso, 5);
}

TEST_F(Pricing, CashOnDeliveryBringsCommissionAndStampDutyAtTheRateOfItsNewCode) {
    Change(ReadSettings(), [](TOrbParametri& settings) {
        settings.LimiteContrassegno = 1000;
        settings.CodiceIVABollo = "10";
    });
    ChangeContract("C001", [](TOrbContratti& contract) {
        contract.MinProvAss = 4;
        contract.MaxProvAss = 15;
    });
    // Pricing must replace this code with the one in the settings, or the stamp would bear no VAT.
    waybill.CodiceIVABollo = "E15";
    waybill.PercProvv = 2;
    waybill.Contrassegno = 1000;
    Price(true);
    // 2 % of 1000 is 20, held down to the contract's maximum of 15.
    EXPECT_EQ(waybill.ImpProvv, 15);
    // The taxable 100 + 5 + 15 = 120 comes to 146.40 with VAT. Cash that just reaches the limit
    // already calls for the stamp, 2 and 10 % of VAT.
    EXPECT_EQ(waybill.TotaleDaPagare, 146.40 + 1000 + 2.20);

    Change(WithKey<VatCodeRecord>("10"), [](VatCodeRecord& vat) { vat.Excluded = true; });
    Price();
    EXPECT_EQ(waybill.TotaleDaPagare, 146.40 + 1000 + 2);

    // 2 % of 333.33 is rounded to 6.67, and the 0.20 on a cash of 10 is raised to the minimum of
    // 4. Without cash there is no commission, not even the minimum. All three are below the limit,
    // so the stamp goes.
    for (const auto& [cash, commission] : {std::pair{333.33, 6.67}, {10, 4}, {0, 0}}) {
        waybill.Contrassegno = cash;
        EXPECT_EQ(PriceTotals(waybill, {}, true), std::nullopt);
        EXPECT_EQ(waybill.ImpProvv, commission);
        EXPECT_EQ(waybill.Bollo, 0);
    }

    // A contract in dollars bounds the commission in dollars: 4 and 15 at 1,25 to the euro are 3,20 and 12.
    ChangeContract("C001", [](TOrbContratti& contract) { contract.Divisa = "USD"; });
    // The cash of 500 gives 10, which lies between the two bounds and is left alone.
    for (const auto& [cash, commission] : {std::pair{10, 3.20}, {1000, 12}, {500, 10}}) {
        waybill.Contrassegno = cash;
        EXPECT_EQ(PriceTotals(waybill, {}, true), std::nullopt);
        EXPECT_EQ(waybill.ImpProvv, commission) << cash;
    }
}

TEST_F(Pricing, StorageFallsBackOnTheStandardContract) {
    const DateValue storedSince(MakeDate(2005, 3, 5));
    waybill.CodiceCliente = "C002";
    waybill.PesoTassato = 20;
    waybill.AddebitoGiacenza = 1;
    // C002 has no contract and there is no standard one yet, so the charge typed stays.
    EXPECT_EQ(PriceStorage(waybill, storedSince), std::nullopt);
    EXPECT_EQ(waybill.AddebitoGiacenza, 1);

    AddContract("STD", 70);
    ChangeContract("STD", [](TOrbContratti& contract) {
        contract.Divisa = "USD";
        contract.FissoGiacenza = 5;
        contract.GGFranchiGiac = 3;
        contract.GiacGiornaliera = 2;
        contract.GiacPeso = 0.5;
    });
    EXPECT_EQ(PriceStorage(waybill, storedSince), std::nullopt);
    // From 5 to 15 March is 10 days, 3 of them free. The other 7 cost 2 a day and 0.5 for each of
    // the 20 kg: 5 + 14 + 70 = 89 dollars.
    EXPECT_EQ(waybill.AddebitoGiacenza, 89 / 1.25);

    // This customer's own contract asks nothing for storage, and that counts as its price: the
    // standard contract is used only where there is none.
    waybill.CodiceCliente = "C001";
    EXPECT_EQ(PriceStorage(waybill, storedSince), std::nullopt);
    EXPECT_EQ(waybill.AddebitoGiacenza, 0);
}

}  // namespace
}  // namespace velonte
