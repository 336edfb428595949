#include "addon/resources/waybill_dialog.h"
#include "addon/tables/contract.h"
#include "addon/tables/contract_band.h"
#include "addon/tables/contract_charge.h"
#include "addon/tables/settings.h"
#include "addon/tables/zone.h"
#include "addon/waybills/waybill_document.h"
#include "host/erp/core_application.h"
#include "host/erp/invoice_records.h"
#include "tests/addon/waybills/delivery_office.h"
#include "tests/addon/waybills/save_dialog.h"
#include "tests/support/books_are_whole.h"

namespace velonte {
namespace {

namespace id = ids::waybill;

// The sample company: FRANCO puts the customer on the sender's side and numbers from receipt book B1;
// ASSEGN puts him on the recipient's and numbers in VAT register VEN. C001 has one contract, of
// brackets of taxable weight, over Milano, Monza e Brianza and Lombardia, with fuel at 4 % on every
// waybill and the tail lift at 10 when asked for.
class HeaderCascade : public DeliveryOffice {
protected:
    // A charge row as the tab shows it.
    struct Charge {
        std::string code;
        double percent;
        double amount;
        bool operator==(const Charge&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Charge& charge) {
            return out << charge.code << " " << charge.percent << "% " << charge.amount;
        }
    };

    std::vector<Charge> ChargesOnTab() {
        std::vector<Charge> charges;
        for (int row = 0; row < clerk.RowCount(id::ChargesGrid); ++row)
            charges.push_back({clerk.Text(id::CodiceSpesa, row), clerk.Number(id::SpesaPercentuale, row),
                               clerk.Number(id::SpesaImporto, row)});
        return charges;
    }

    static std::vector<Charge> StoredCharges(int number) {
        std::vector<Charge> charges;
        for (const auto& row : DetailsOf<TOrbBolletteSpese>(*Find<TOrbBollette>(Year, number, false)))
            charges.push_back({row.CodiceSpesa.Get(), row.Percentuale.Get(), row.Importo.Get()});
        return charges;
    }

    static void SetLine(std::string_view zone, std::string_view line) {
        Change(WithKey<TOrbZone>(zone), [&](TOrbZone& row) { row.CodiceLinea = line; });
    }
    static void SetParent(std::string_view zone, std::string_view parent) {
        Change(WithKey<TOrbZone>(zone), [&](TOrbZone& row) { row.ZonaAppartenenza = parent; });
    }
    static void PricesOnStandardWhereItsOwnLacksTheZone(bool yes) {
        Change(WithKey<TOrbParametri>(0), [&](TOrbParametri& settings) { settings.ZoneInCStd = yes; });
    }

    // A delivery of 30 kg that C001 sends.
    Clerk& NewDeliveryOfC001() {
        return clerk.Open("RunFormBolletteConsegna")
            .New()
            .Set(id::Peso, 30.0)
            .Set(id::Porto, "FRANCO")
            .Set(id::CodiceCliente, "C001");
    }
};

TEST_F(HeaderCascade, TheCustomerSendsUnderFrancoAndHisContractPricesWhereTheRecipientIs) {
    SetLine("MB", "L02");
    NewDeliveryOfC001();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.Text(id::MittCodice), "C001");
    EXPECT_EQ(clerk.Text(id::MittRagSoc), "Officine Brambati S.p.A.");
    EXPECT_EQ(clerk.Text(id::MittIndirizzo), "Via delle Fonderie 8");
    EXPECT_EQ(clerk.Text(id::MittCitta), "Milano");
    EXPECT_EQ(clerk.Text(id::MittCAP), "20121");
    EXPECT_EQ(clerk.Text(id::MittProvincia), "MI");
    EXPECT_EQ(clerk.Text(id::DestCodice), "") << "the other side is the clerk's";

    EXPECT_EQ(clerk.Text(id::Bollettario), "B1");
    EXPECT_FALSE(clerk.IsLocked(id::Bollettario));
    EXPECT_TRUE(clerk.IsLocked(id::RegistroIVA));
    EXPECT_TRUE(clerk.Flag(id::SegueFattura));
    EXPECT_EQ(clerk.Text(id::Numero), "000001");
    EXPECT_EQ(clerk.Text(id::CodiceIVA), "22");
    EXPECT_EQ(clerk.Text(id::PartitaIVA), "09990000101");

    EXPECT_EQ(Document().Waybill().TipoContratto, TipoContratto::BracketByTaxableWeight);
    EXPECT_FALSE(clerk.Flag(id::ContrattoStandard));
    EXPECT_EQ(clerk.Number(id::PercProvv), 1.5);
    EXPECT_EQ(clerk.Number(id::PercIAC), 3);
    EXPECT_EQ(clerk.Text(id::Merce), "Ricambi");
    EXPECT_EQ(clerk.Text(id::Imballo), "PALL");
    EXPECT_EQ(clerk.Text(id::Zona), "") << "the contract prices three zones";
    EXPECT_EQ(clerk.RowCount(id::ChargesGrid), 0) << "its charges wait for the zone";
    EXPECT_EQ(clerk.Number(id::Nolo), 0);

    clerk.Set(id::DestRagSoc, "Cartoleria Brianza").Set(id::DestCitta, "Monza");
    EXPECT_EQ(clerk.Text(id::DestCAP), "20900");
    EXPECT_EQ(clerk.Text(id::DestProvincia), "MB");
    EXPECT_EQ(clerk.Text(id::Zona), "MB");
    EXPECT_EQ(clerk.Text(id::DescriZona), "Porto franco Monza e Brianza");
    EXPECT_EQ(clerk.Text(id::CodiceLinea), "L02");
    EXPECT_EQ(clerk.Number(id::Nolo), 15) << "30 kg fall in the band up to 100 kg";
    ASSERT_EQ(clerk.RowCount(id::ChargesGrid), 1);
    EXPECT_EQ(clerk.Text(id::CodiceSpesa, 0), "CARB");
    EXPECT_EQ(clerk.Number(id::SpesaPercentuale, 0), 4);
    EXPECT_EQ(clerk.Question(), "Addebito la spesa 'SPONDA' Sponda idraulica?");
    clerk.Yes();
    EXPECT_EQ(clerk.Question(), "") << "asked once";
    ASSERT_EQ(clerk.RowCount(id::ChargesGrid), 2);
    EXPECT_EQ(clerk.Number(id::SpesaImporto, 1), 10);

    // The zone alone changes neither the contract nor its charges.
    clerk.Set(id::Zona, "MI");
    EXPECT_EQ(clerk.Question(), "");
    EXPECT_EQ(clerk.RowCount(id::ChargesGrid), 2);
    EXPECT_EQ(clerk.Number(id::Nolo), 8) << "Milano up to 50 kg";
    EXPECT_EQ(clerk.Text(id::CodiceLinea), "L02") << "the line follows where the recipient is";

    StoreOnly(clerk);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    const auto saved = Find<TOrbBollette>(2005, 1, false);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Zona, "MI");
    EXPECT_EQ(saved->Nolo, 8);
}

TEST_F(HeaderCascade, UnderAssegnatoTheCustomerReceivesAndTheDeliveryIsAnInvoiceInItself) {
    clerk.Open("RunFormBolletteConsegna").New().Set(id::Peso, 3.0).Set(id::Porto, "ASSEGN");
    clerk.Set(id::Numero, "000050").Set(id::CodiceCliente, "C002");
    EXPECT_EQ(clerk.Text(id::DestCodice), "C002");
    EXPECT_EQ(clerk.Text(id::DestRagSoc), "Tessiture Valperosa S.r.l.");
    EXPECT_EQ(clerk.Text(id::DestCitta), "Torino");
    EXPECT_EQ(clerk.Text(id::MittCodice), "");
    EXPECT_EQ(clerk.Text(id::RegistroIVA), "VEN");
    EXPECT_EQ(clerk.Text(id::Bollettario), "");
    EXPECT_TRUE(clerk.IsLocked(id::Bollettario));
    EXPECT_FALSE(clerk.IsLocked(id::RegistroIVA));
    EXPECT_FALSE(clerk.Flag(id::SegueFattura));
    EXPECT_TRUE(clerk.IsLocked(id::SegueFattura));
    EXPECT_EQ(clerk.Text(id::Numero), "000001") << "the register's next number replaces the typed one";
    EXPECT_FALSE(Document().FiscalNumberTyped);
    EXPECT_EQ(Document().Waybill().TipoContratto, TipoContratto::ScaledByTaxableWeight);
    EXPECT_EQ(clerk.Text(id::Zona), "") << "Torino and Piemonte";

    // Goods picked up in Ivrea are priced as Torino, where the town lies.
    clerk.Set(id::MittCitta, "Ivrea");
    EXPECT_EQ(clerk.Text(id::MittCAP), "10015");
    EXPECT_EQ(clerk.Text(id::Zona), "TO");
    EXPECT_FALSE(clerk.Flag(id::Inoltro));
    ASSERT_EQ(clerk.RowCount(id::ChargesGrid), 1);
    EXPECT_EQ(clerk.Text(id::CodiceSpesa, 0), "ASSIC");
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
}

TEST_F(HeaderCascade, ACustomerWithoutAContractIsPricedOnTheOnlyStandardOne) {
    const auto flat = WithKey<TOrbContratti>("STD", TipoContratto::Flat);
    for (const auto& band : DetailsOf<TOrbContrattiZone>(flat)) Delete(band);
    Delete(flat);
    clerk.Open("RunFormBolletteConsegna").New().Set(id::Peso, 30.0).Set(id::Porto, "FRANCO");
    clerk.Set(id::CodiceCliente, "C005");
    EXPECT_EQ(Document().Waybill().TipoContratto, TipoContratto::BracketByTaxableWeight);
    EXPECT_TRUE(clerk.Flag(id::ContrattoStandard));
    EXPECT_EQ(clerk.Text(id::Merce), "Merce varia");
    EXPECT_EQ(clerk.Number(id::PercProvv), 2);
    clerk.Set(id::Zona, "MI");
    EXPECT_EQ(clerk.Number(id::Nolo), 9) << "Milano up to 50 kg on the standard contract";
    ASSERT_EQ(clerk.RowCount(id::ChargesGrid), 1);
    EXPECT_EQ(clerk.Text(id::CodiceSpesa, 0), "CARB");
    EXPECT_EQ(clerk.Number(id::SpesaPercentuale, 0), 3);
    EXPECT_EQ(clerk.Question(), "Addebito la spesa 'PIANO' Consegna al piano?");
}

TEST_F(HeaderCascade, WithTwoStandardContractsAndNoneOfItsOwnTheTypeIsTheClerks) {
    clerk.Open("RunFormBolletteConsegna").New().Set(id::Porto, "FRANCO");
    clerk.Set(id::TipoContratto, static_cast<int>(TipoContratto::Flat)).Set(id::CodiceCliente, "C005");
    EXPECT_EQ(Document().Waybill().TipoContratto, TipoContratto::Flat);
    EXPECT_TRUE(clerk.Flag(id::ContrattoStandard)) << "the customer has none of his own";
    EXPECT_EQ(clerk.Text(id::Zona), "") << "the flat contract prices Lombardia and Italia";
}

TEST_F(HeaderCascade, AZoneThatTheContractLacksIsPricedOnTheZoneAboveIt) {
    NewDeliveryOfC001().Set(id::Zona, "LO");
    EXPECT_THAT(clerk.Boxes(), ElementsAre("La zona indicata non esiste nel contratto specificato. E' stata "
                                           "sostituita con la zona di appartenenza 'LOM'"));
    EXPECT_EQ(clerk.Text(id::Zona), "LOM");
    EXPECT_EQ(clerk.Number(id::Nolo), 20) << "Lombardia up to 100 kg";
    EXPECT_FALSE(clerk.Flag(id::ContrattoStandard));
}

TEST_F(HeaderCascade, WhereTheCompanyWantsItTheStandardContractPricesTheZoneInstead) {
    PricesOnStandardWhereItsOwnLacksTheZone(true);
    NewDeliveryOfC001().Set(id::Zona, "IT");
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.Text(id::Zona), "IT");
    EXPECT_TRUE(clerk.Flag(id::ContrattoStandard));
    EXPECT_EQ(clerk.Number(id::Nolo), 18) << "Italia up to 50 kg on the standard contract";
    EXPECT_EQ(clerk.Question(), "Addebito la spesa 'PIANO' Consegna al piano?") << "its charges come along";
    clerk.No();

    clerk.Set(id::Zona, "RM");
    EXPECT_THAT(clerk.Boxes(), ElementsAre("La zona 'RM' non esiste nel contratto specificato!"))
        << "already on the standard contract, which lacks Roma too";
}

// C001's own contract lacks Italia, which the standard one prices at 18 up to 50 kg with a fixed fee of 2;
// his own prices Monza e Brianza at 15 up to 100 kg, with a fixed fee of 1,50.
TEST_F(HeaderCascade, AZoneOfHisOwnContractTakesTheCustomerBackFromTheStandardOne) {
    PricesOnStandardWhereItsOwnLacksTheZone(true);
    clerk.Open("RunFormBolletteConsegna").New().Set(id::Peso, 50.0).Set(id::Porto, "FRANCO");
    clerk.Set(id::CodiceCliente, "C001").Set(id::Zona, "IT").No();
    EXPECT_TRUE(clerk.Flag(id::ContrattoStandard));
    EXPECT_EQ(clerk.Number(id::Nolo), 18);
    EXPECT_EQ(clerk.Number(id::DirFisso), 2);

    clerk.Set(id::Zona, "MB");
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.Question(), "Addebito la spesa 'SPONDA' Sponda idraulica?") << "his contract's charges";
    clerk.No();
    EXPECT_FALSE(clerk.Flag(id::ContrattoStandard));
    EXPECT_EQ(clerk.Number(id::Nolo), 15);
    EXPECT_EQ(clerk.Number(id::DirFisso), 1.5);

    StoreOnly(clerk);
    const auto saved = Find<TOrbBollette>(2005, 1, false);
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->ContrattoStandard);
    EXPECT_EQ(saved->Nolo, 15);
    EXPECT_EQ(saved->DirFisso, 1.5);
    clerk.Edit();
    EXPECT_EQ(clerk.Number(id::Nolo), 15) << "taken up in edit, it keeps its price";
    EXPECT_EQ(clerk.Number(id::DirFisso), 1.5);

    clerk.Set(id::Zona, "IT");
    EXPECT_TRUE(clerk.Flag(id::ContrattoStandard)) << "and goes back as it came";
    EXPECT_EQ(clerk.Number(id::Nolo), 18);
}

// 30 kg to Milano on C001's contract: freight 8, fixed fee 1,50, fuel 4 % of the freight 0,32, IAC 3 % of
// it 0,24, handling 7 and the commission on 500 of cash, 1,5 % or 7,50. Taxable 24,56, VAT 22 % 5,40,
// document 29,96, and 529,96 to pay with the cash.
TEST_F(HeaderCascade, TheCashToCollectSurvivesAChangeOfMindAboutTheContract) {
    NewDeliveryOfC001().Set(id::Zona, "MI").No();
    clerk.Set(id::Contrassegno, 500.0).Set(id::AddGest, 7.0);
    EXPECT_EQ(clerk.Number(id::ImpProvv), 7.5);
    EXPECT_EQ(clerk.Number(id::TotaleDaPagare), 529.96);

    clerk.Set(id::TipoContratto, TipoContratto::Flat);
    EXPECT_EQ(clerk.Text(id::Zona), "") << "the standard flat contract prices Lombardia and Italia";
    EXPECT_EQ(clerk.Number(id::Nolo), 0);
    EXPECT_EQ(clerk.Number(id::DirFisso), 0);
    EXPECT_EQ(clerk.Number(id::Contrassegno), 500);
    EXPECT_EQ(clerk.Number(id::AddGest), 7);

    clerk.Set(id::TipoContratto, TipoContratto::BracketByTaxableWeight).Set(id::Zona, "MI").No();
    EXPECT_EQ(clerk.Number(id::Nolo), 8);
    EXPECT_EQ(clerk.Number(id::DirFisso), 1.5);
    EXPECT_EQ(clerk.Number(id::Contrassegno), 500);
    EXPECT_EQ(clerk.Number(id::AddGest), 7);
    EXPECT_EQ(clerk.Number(id::ImpProvv), 7.5);
    EXPECT_EQ(clerk.Number(id::TotaleDaPagare), 529.96);

    StoreOnly(clerk);
    const auto saved = Find<TOrbBollette>(2005, 1, false);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Contrassegno, 500);
    EXPECT_EQ(saved->TotaleDaPagare, 529.96);
}

// C001 takes 1,5 % of the cash, 4 at least; C002 takes 2 %, 5 at least.
TEST_F(HeaderCascade, TheCommissionOnTheCashFollowsTheContractOfTheNewCustomer) {
    NewDeliveryOfC001().Set(id::Zona, "MI").No().Set(id::Contrassegno, 500.0);
    EXPECT_EQ(clerk.Number(id::ImpProvv), 7.5);

    clerk.Set(id::CodiceCliente, "C002").Set(id::Zona, "TO");
    EXPECT_EQ(clerk.Number(id::PercProvv), 2);
    EXPECT_EQ(clerk.Number(id::Contrassegno), 500);
    EXPECT_EQ(clerk.Number(id::ImpProvv), 10);
}

// C003 prices only Roma and Lazio, which are not above Lodi however the zones are arranged.
TEST_F(HeaderCascade, AZoneWithNoPricedZoneAboveItIsReportedOnceAndTheClimbEnds) {
    struct Case {
        const char* story;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"up to Italia", [] {}},
        {"a loop", [] { SetParent("IT", "LOM"); }},
        {"no zone above", [] { SetParent("LO", ""); }},
        {"a chain too long to climb",
         [] {
             for (int level = 0; level < 60; ++level) {
                 auto zone = WithKey<TOrbZone>("Z" + std::to_string(100 + level));
                 zone.ZonaAppartenenza = "Z" + std::to_string(101 + level);
                 Insert(zone);
             }
             SetParent("LO", "Z100");
             auto top = WithKey<TOrbContrattiZone>("C003", TipoContratto::PerParcel, "Z159", 9);
             top.AQta = 100;
             top.Prezzo = 1;
             Insert(top);
         }},
    };
    for (const Case& test : cases) {
        test.arrange();
        clerk.Open("RunFormBolletteConsegna").New().Set(id::Porto, "FRANCO").Set(id::CodiceCliente, "C003");
        clerk.Set(id::Zona, "LO");
        EXPECT_THAT(clerk.Boxes(), ElementsAre("La zona 'LO' non esiste nel contratto specificato!"))
            << test.story;
        EXPECT_EQ(clerk.Text(id::Zona), "LO") << test.story;
        EXPECT_EQ(clerk.Number(id::Nolo), 0) << test.story;
        clerk.No().Cancel().Close();
    }
}

TEST_F(HeaderCascade, ANewContractReplacesTheChargesTypedByHand) {
    NewDeliveryOfC001().Set(id::Zona, "MI").No();
    clerk.AddRow(id::ChargesGrid).Set(id::CodiceSpesa, 1, "PIANO").Set(id::SpesaImporto, 1, 8.0);
    ASSERT_EQ(clerk.RowCount(id::ChargesGrid), 2);

    clerk.Set(id::CodiceCliente, "C002");
    EXPECT_EQ(clerk.Text(id::Zona), "") << "Torino and Piemonte";
    EXPECT_EQ(ChargesOnTab(), (std::vector<Charge>{{"ASSIC", 1.5, 0}})) << "the new customer's, at once";
    clerk.Set(id::Zona, "TO");
    ASSERT_EQ(clerk.RowCount(id::ChargesGrid), 1);
    EXPECT_EQ(clerk.Text(id::CodiceSpesa, 0), "ASSIC");
}

// 30 kg of C001's. His own contract lacks Italia, which the standard one prices at 18 up to 50 kg with a
// fixed fee of 2, fuel at 3 % and the floor delivery at 8 on request; his own prices Monza e Brianza at 15
// up to 100 kg with a fixed fee of 1,50, fuel at 4 % and the tail lift at 10 on request. IAC is 3 % of the
// freight on both, as his contract has it. The clerk adds a phone notice of 1,50 of the table's.
TEST_F(HeaderCascade, AZoneThatTakesTheDeliveryToAnotherContractTradesItsChargesAndKeepsTheClerks) {
    PricesOnStandardWhereItsOwnLacksTheZone(true);
    NewDeliveryOfC001().Set(id::Zona, "IT");
    EXPECT_EQ(clerk.Question(), "Addebito la spesa 'PIANO' Consegna al piano?");
    clerk.Yes();
    const int notice = clerk.AddRow(id::ChargesGrid).RowCount(id::ChargesGrid) - 1;
    clerk.Set(id::CodiceSpesa, notice, "PREAVV");
    EXPECT_TRUE(clerk.Flag(id::ContrattoStandard));
    EXPECT_EQ(ChargesOnTab(), (std::vector<Charge>{{"CARB", 3, 0.54}, {"PIANO", 0, 8}, {"PREAVV", 0, 1.5}}));
    // 18 + 2 + 0,54 of IAC + 0,54 + 8 + 1,50.
    EXPECT_EQ(clerk.Number(id::TotaleImponibile), 30.58);

    clerk.Set(id::Zona, "MB");
    EXPECT_EQ(clerk.Question(), "Addebito la spesa 'SPONDA' Sponda idraulica?") << "as for a new customer";
    clerk.Yes();
    EXPECT_FALSE(clerk.Flag(id::ContrattoStandard));
    EXPECT_EQ(clerk.Number(id::Nolo), 15);
    EXPECT_EQ(ChargesOnTab(), (std::vector<Charge>{{"PREAVV", 0, 1.5}, {"CARB", 4, 0.6}, {"SPONDA", 0, 10}}));
    // 15 + 1,50 + 0,45 of IAC + 1,50 + 0,60 + 10.
    EXPECT_EQ(clerk.Number(id::TotaleImponibile), 29.05);

    // Fuel agreed at 2 % and the tail lift at 8 on this delivery are the clerk's from now on, stored and
    // taken up again; the standard contract puts no second fuel charge beside his.
    StoreOnly(clerk.Set(id::SpesaPercentuale, 1, 2.0).Set(id::SpesaImporto, 2, 8.0));
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(StoredCharges(1),
              (std::vector<Charge>{{"PREAVV", 0, 1.5}, {"CARB", 2, 0.3}, {"SPONDA", 0, 8}}));
    clerk.Edit().Set(id::Zona, "IT");
    EXPECT_EQ(clerk.Question(), "Addebito la spesa 'PIANO' Consegna al piano?");
    clerk.No();
    EXPECT_TRUE(clerk.Flag(id::ContrattoStandard));
    EXPECT_EQ(ChargesOnTab(), (std::vector<Charge>{{"PREAVV", 0, 1.5}, {"CARB", 2, 0.36}, {"SPONDA", 0, 8}}));
    // 18 + 2 + 0,54 of IAC + 1,50 + 0,36 + 8.
    EXPECT_EQ(clerk.Number(id::TotaleImponibile), 30.4);
    StoreOnly(clerk);
    EXPECT_EQ(StoredCharges(1), ChargesOnTab());
    EXPECT_EQ(Find<TOrbBollette>(Year, 1, false)->TotaleImponibile, 30.4);
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// C001's tail lift, asked for and accepted, is his alone: the delivery given to C002 carries C002's
// insurance at 1,5 % of the freight at once, before it has a zone. On Torino 30 kg are 0,3 quintals, raised
// to the scale's minimum of one: a freight of 10, a fixed fee of 2 and 0,15 of insurance, 12,15 taxable
// and 2,67 of VAT at 22 %.
TEST_F(HeaderCascade, ADeliveryGivenToAnotherCustomerCarriesHisContractsChargesAtOnce) {
    NewDeliveryOfC001().Set(id::Zona, "MB");
    clerk.Yes();
    EXPECT_EQ(ChargesOnTab(), (std::vector<Charge>{{"CARB", 4, 0.6}, {"SPONDA", 0, 10}}));

    clerk.Set(id::CodiceCliente, "C002");
    EXPECT_EQ(clerk.Question(), "");
    EXPECT_EQ(clerk.Text(id::Zona), "");
    EXPECT_EQ(ChargesOnTab(), (std::vector<Charge>{{"ASSIC", 1.5, 0}}));
    EXPECT_EQ(clerk.Number(id::TotaleImponibile), 0);
    StoreOnly(clerk);
    EXPECT_EQ(StoredCharges(1), (std::vector<Charge>{{"ASSIC", 1.5, 0}}));

    clerk.Edit().Set(id::Zona, "TO");
    EXPECT_EQ(clerk.Number(id::Nolo), 10);
    EXPECT_EQ(ChargesOnTab(), (std::vector<Charge>{{"ASSIC", 1.5, 0.15}}));
    clerk.Save().Set(ids::confirm_operations::Stampa, false).Ok();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    RunInvoicing();
    const TOrbBollette billed = Find<TOrbBollette>(Year, 1, false).value();
    const InvoiceRecord invoice = Find<InvoiceRecord>(billed.IdFattura.Get()).value();
    EXPECT_EQ(invoice.Totals.Taxable, 12.15);
    EXPECT_EQ(invoice.Totals.Total, 14.82);
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// The line serves the end of the shipment away from the office: where a pickup is collected, where a
// delivery goes. Where that province has no line, the zone gives it, if the zone follows that same end.
TEST_F(HeaderCascade, TheLineFollowsTheProvinceOfTheFarEndOrElseTheZone) {
    SetLine("MB", "L02");
    SetLine("MI", "L01");
    struct Case {
        const char* form;
        const char* freightTerm;
        int province;
        const char* typed;
        const char* line;
    };
    const Case cases[] = {
        {"RunFormBolletteConsegna", "FRANCO", id::DestProvincia, "MB", "L02"},
        {"RunFormBolletteConsegna", "FRANCO", id::DestProvincia, "XX", "L01"},
        {"RunFormBolletteConsegna", "FRANCO", id::DestProvincia, "LO", "L01"},
        {"RunFormBolletteConsegna", "ASSEGN", id::DestProvincia, "XX", "L05"},
        {"RunFormBolletteConsegna", "ASSEGN", id::DestProvincia, "LO", ""},
        {"RunFormBolletteRitiro", "FRANCO", id::MittProvincia, "MB", "L02"},
        {"RunFormBolletteRitiro", "FRANCO", id::MittProvincia, "XX", "L05"},
        {"RunFormBolletteRitiro", "ASSEGN", id::MittProvincia, "XX", "L01"},
    };
    for (const Case& test : cases) {
        clerk.Open(test.form).New().Set(id::Porto, test.freightTerm).Set(id::CodiceCliente, "C001");
        clerk.Set(id::CodiceLinea, "L05").Set(test.province, test.typed).Set(id::Zona, "MI");
        if (!clerk.Question().empty()) clerk.No();
        EXPECT_EQ(clerk.Text(id::CodiceLinea), test.line)
            << test.form << " " << test.freightTerm << " " << test.typed;
        clerk.Cancel().Close();
    }
}

// One customer's waybills tend to come one after another.
TEST_F(HeaderCascade, ANewWaybillRepeatsTheLastCustomerUnlessTheCompanySaysNot) {
    clerk.Open("RunFormBolletteConsegna").New();
    EXPECT_EQ(clerk.Text(id::CodiceCliente), "") << "no customer applied yet";
    StoreOnly(clerk.Set(id::Porto, "FRANCO").Set(id::CodiceCliente, "C002").Set(id::Zona, "TO"));

    clerk.New();
    EXPECT_EQ(clerk.Text(id::CodiceCliente), "C002");
    EXPECT_EQ(clerk.Text(id::ClienteRagSoc), "Tessiture Valperosa S.r.l.");
    EXPECT_EQ(clerk.Text(id::MittCodice), "") << "his cascade waits for the freight term";
    clerk.Set(id::Porto, "FRANCO");
    EXPECT_EQ(clerk.Text(id::MittCodice), "C002");
    clerk.Cancel();

    Change(WithKey<TOrbParametri>(0), [](TOrbParametri& settings) { settings.NoPropDati = true; });
    clerk.New();
    EXPECT_EQ(clerk.Text(id::CodiceCliente), "");
}

TEST_F(HeaderCascade, APickupTakesTheCustomerButNoNumberingNorAmounts) {
    clerk.Open("RunFormBolletteRitiro").New().Set(id::Porto, "FRANCO").Set(id::CodiceCliente, "C001");
    EXPECT_EQ(clerk.Text(id::MittRagSoc), "Officine Brambati S.p.A.");
    EXPECT_EQ(clerk.Text(id::PartitaIVA), "09990000101");
    const TOrbBollette& pickup = Document().Waybill();
    EXPECT_EQ(pickup.Bollettario, "");
    EXPECT_EQ(pickup.Numero, "");
    EXPECT_EQ(pickup.CodiceIVA, "");
    EXPECT_EQ(pickup.PercProvv, 0);
    EXPECT_EQ(pickup.Merce, "Ricambi");
    StoreOnly(clerk.Set(id::Zona, "MI"));
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_THAT(DetailsOf<TOrbBolletteSpese>(*Find<TOrbBollette>(2005, 1, true)), IsEmpty());
}

TEST_F(HeaderCascade, UnknownCodesAreCarriedThroughWithoutHarm) {
    Change(WithKey<CompanyRecord>(1), [](CompanyRecord& company) { company.DefaultVatCode = "10"; });
    clerk.Open("RunFormBolletteConsegna").New().Set(id::Porto, "NESSUNO").Set(id::CodiceCliente, "C001");
    EXPECT_EQ(clerk.Text(id::MittCodice), "") << "an unknown freight term puts the customer on no side";
    EXPECT_EQ(clerk.Text(id::CodiceIVA), "");
    EXPECT_EQ(clerk.Text(id::Merce), "Ricambi") << "his contract applies all the same";
    clerk.Cancel();

    // A customer unknown to the books has no VAT code and no contract: the company's code and the
    // standard contract of the waybill's type stand in.
    clerk.New().Set(id::CodiceCliente, "X999").Set(id::Porto, "FRANCO");
    EXPECT_EQ(clerk.Text(id::MittCodice), "X999");
    EXPECT_EQ(clerk.Text(id::MittRagSoc), "");
    EXPECT_EQ(clerk.Text(id::CodiceIVA), "10");
    EXPECT_TRUE(clerk.Flag(id::ContrattoStandard));
    clerk.Set(id::Peso, 30.0).Set(id::Zona, "ZZ");
    EXPECT_THAT(clerk.Boxes(), ElementsAre("La zona 'ZZ' non esiste nel contratto specificato!"));
    EXPECT_EQ(clerk.Number(id::Nolo), 0);
    EXPECT_EQ(clerk.Number(id::TotaleImponibile), 2) << "the standard contract's fixed fee";
    EXPECT_EQ(clerk.Number(id::TotaleDocumento), 2.2) << "at 10 %";
}

}  // namespace
}  // namespace velonte
