#include "addon/resources/euro_conversion_dialog.h"
#include "addon/tables/charge.h"
#include "addon/tables/contract.h"
#include "addon/tables/contract_band.h"
#include "addon/tables/contract_charge.h"
#include "addon/tables/dispatch_list.h"
#include "addon/tables/driver.h"
#include "addon/tables/settings.h"
#include "addon/tables/waybill.h"
#include "addon/tables/waybill_international.h"
#include "host/erp/currencies.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

using namespace ids::euro_conversion;

// Every row of the table, as it is stored.
template <class Record>
std::vector<std::string> Contents() {
    std::vector<std::string> rows;
    Record row;
    for (TableCursor all(row); all.Next();) {
        std::string& text = rows.emplace_back();
        for (const Column& column : SchemaOf<Record>().Stored()) text += row.Value(column).FormatText() + "|";
    }
    return rows;
}

// The sample company on the eve of the euro: its settings, charges and two drivers, one of whom has no
// currency, are in lire; so is a flat contract with a charge and a zone band. A dispatch list, a pickup and
// a delivery with its international data have no currency yet; another list and delivery have the euro.
// Every amount in lire is a whole number of euros, or of cents, at 1936.27 lire to the euro.
class ConversionToEuro : public Office {
protected:
    ConversionToEuro() {
        Change(ReadSettings(), [](TOrbParametri& settings) {
            settings.ImportoBollo = 3872.54;
            settings.LimiteContrassegno = 1936270;
        });
        for (const auto& [code, lire] :
             {std::pair{"PIANO", 15490.16}, {"PREAVV", 2904.405}, {"SPONDA", 23235.24}})
            Change(WithKey<TOrbSpese>(code), [&](TOrbSpese& charge) { charge.Importo = lire; });
        Change(WithKey<TOrbAutisti>("AU03"), [](TOrbAutisti& driver) {
            driver.Divisa = "ITL";
            driver.ImportoKm = 774.508;
        });
        Change(WithKey<TOrbAutisti>("AU04"), [](TOrbAutisti& driver) {
            driver.Divisa = "";
            driver.ImportoKm = 968.135;
            driver.ImportoRitiro = 2904.405;
            driver.ImportoConsegna = 3872.54;
        });
        InsertContractInLire("C003");

        TOrbDistinte list;
        list.Anno = 2005;
        list.IdDistinta = 1;
        list.Costo = 96813.5;
        Insert(list);
        list.IdDistinta = 2;
        list.Divisa = "EUR";
        Insert(list);

        InsertWaybill(1, true, "");
        InsertWaybill(1, false, "");
        InsertWaybill(2, false, "EUR");
        clerk.Open("RunFormConversioneEURO");
    }

    static void InsertContractInLire(const char* customer) {
        TOrbContratti contract;
        contract.CodiceCliente = customer;
        contract.TipoContratto = TipoContratto::Flat;
        contract.Descrizione = "Forfait in lire";
        contract.Divisa = "ITL";
        contract.DirittoFisso = 3872.54;
        contract.DirittoFissoFattura = 9681.35;
        contract.PercProvAss = 2;
        contract.MinProvAss = 9681.35;
        contract.MaxProvAss = 96813.5;
        contract.FissoGiacenza = 5808.81;
        contract.GiacGiornaliera = 1936.27;
        contract.GiacPeso = 193.627;
        Insert(contract);
        TOrbContrattiSpese charge;
        charge.CodiceCliente = customer;
        charge.TipoContratto = TipoContratto::Flat;
        charge.Riga = 1;
        charge.CodiceSpesa = "PIANO";
        charge.Importo = 15490.16;
        Insert(charge);
        charge.Riga = 2;
        charge.CodiceSpesa = "CARB";
        charge.Importo = 0;
        charge.Percentuale = 3;
        Insert(charge);
        TOrbContrattiZone band;
        band.CodiceCliente = customer;
        band.TipoContratto = TipoContratto::Flat;
        band.CodiceZona = "MI";
        band.Riga = 1;
        band.Prezzo = 48406.75;
        band.PrezzoInoltro = 9681.35;
        band.PrezzoMinimo = 29044.05;
        Insert(band);
    }

    static void InsertWaybill(int number, bool pickup, const char* currency) {
        TOrbBollette waybill;
        waybill.Anno = 2005;
        waybill.IdBolletta = number;
        waybill.Ritiro = pickup;
        waybill.Divisa = currency;
        Insert(waybill);
        TOrbBolletteInternazionale international;
        international.Anno = 2005;
        international.IdBolletta = number;
        international.Ritiro = pickup;
        international.DivisaValore = "USD";
        international.Inoltro = 19362.7;
        Insert(international);
    }

    void TickAll() {
        for (const int group :
             {ConvParametri, ConvAutisti, ConvSpese, ConvContratti, ConvRitiro, ConvConsegna, ConvDistinte})
            clerk.Set(group, true);
    }

    static std::vector<std::string> Everything() {
        std::vector<std::string> rows;
        for (auto table :
             {Contents<TOrbParametri>, Contents<TOrbAutisti>, Contents<TOrbSpese>, Contents<TOrbContratti>,
              Contents<TOrbContrattiSpese>, Contents<TOrbContrattiZone>, Contents<TOrbDistinte>,
              Contents<TOrbBollette>, Contents<TOrbBolletteInternazionale>})
            std::ranges::copy(table(), std::back_inserter(rows));
        return rows;
    }

    static std::string CurrencyOfWaybill(int number, bool pickup) {
        return Find<TOrbBollette>(2005, number, pickup)->Divisa.Get();
    }
};

TEST_F(ConversionToEuro, BringsTheLireOfEveryGroupIntoEuro) {
    TickAll();
    clerk.Run();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.Text(Stato), "RITIRO: 2005/1");

    const TOrbParametri settings = ReadSettings();
    EXPECT_EQ(settings.ImportoBollo, 2.0);
    EXPECT_EQ(settings.LimiteContrassegno, 1000.0);

    EXPECT_EQ(Find<TOrbSpese>("PIANO")->Importo, 8.0);
    EXPECT_EQ(Find<TOrbSpese>("PREAVV")->Importo, 1.5);
    EXPECT_EQ(Find<TOrbSpese>("SPONDA")->Importo, 12.0);
    EXPECT_EQ(Find<TOrbSpese>("ASSIC")->Percentuale, 2.0);

    for (const char* code : {"AU03", "AU04"}) {
        SCOPED_TRACE(code);
        const TOrbAutisti driver = Find<TOrbAutisti>(code).value();
        EXPECT_EQ(driver.Divisa, "EUR");
        EXPECT_EQ(driver.ImportoKm, code == std::string_view("AU03") ? 0.4 : 0.5);
    }
    EXPECT_EQ(Find<TOrbAutisti>("AU04")->ImportoRitiro, 1.5);
    EXPECT_EQ(Find<TOrbAutisti>("AU04")->ImportoConsegna, 2.0);
    EXPECT_EQ(Find<TOrbAutisti>("AU01")->ImportoKm, 0.3);

    const TOrbContratti contract = Find<TOrbContratti>("C003", TipoContratto::Flat).value();
    EXPECT_EQ(contract.Divisa, "EUR");
    EXPECT_EQ(contract.DirittoFisso, 2.0);
    EXPECT_EQ(contract.DirittoFissoFattura, 5.0);
    EXPECT_EQ(contract.PercProvAss, 2.0);
    EXPECT_EQ(contract.MinProvAss, 5.0);
    EXPECT_EQ(contract.MaxProvAss, 50.0);
    EXPECT_EQ(contract.FissoGiacenza, 3.0);
    EXPECT_EQ(contract.GiacGiornaliera, 1.0);
    EXPECT_EQ(contract.GiacPeso, 0.1);
    EXPECT_EQ(Find<TOrbContrattiSpese>("C003", TipoContratto::Flat, 1)->Importo, 8.0);
    EXPECT_EQ(Find<TOrbContrattiSpese>("C003", TipoContratto::Flat, 2)->Percentuale, 3.0);
    const TOrbContrattiZone band = Find<TOrbContrattiZone>("C003", TipoContratto::Flat, "MI", 1).value();
    EXPECT_EQ(band.Prezzo, 25.0);
    EXPECT_EQ(band.PrezzoInoltro, 5.0);
    EXPECT_EQ(band.PrezzoMinimo, 15.0);
    // A contract in euro already.
    EXPECT_EQ(Find<TOrbContratti>("C001", TipoContratto::BracketByTaxableWeight)->DirittoFisso, 1.5);

    // The lists and waybills keep their amounts, which are in lire.
    EXPECT_EQ(Find<TOrbDistinte>(2005, 1)->Divisa, "ITL");
    EXPECT_EQ(Find<TOrbDistinte>(2005, 1)->Costo, 96813.5);
    EXPECT_EQ(Find<TOrbDistinte>(2005, 2)->Divisa, "EUR");
    EXPECT_EQ(CurrencyOfWaybill(1, true), "ITL");
    EXPECT_EQ(CurrencyOfWaybill(1, false), "ITL");
    EXPECT_EQ(CurrencyOfWaybill(2, false), "EUR");
    const auto international = Find<TOrbBolletteInternazionale>(2005, 1, false).value();
    EXPECT_EQ(international.DivisaInoltro, "ITL");
    EXPECT_EQ(international.DivisaValore, "USD");
    EXPECT_EQ(international.Inoltro, 19362.7);
    EXPECT_EQ(Find<TOrbBolletteInternazionale>(2005, 2, false)->DivisaInoltro, "");
}

TEST_F(ConversionToEuro, ConvertingTwiceIsConvertingOnce) {
    TickAll();
    clerk.Run();
    const std::vector<std::string> once = Everything();

    clerk.Run();
    EXPECT_THAT(clerk.Boxes(), ElementsAre("Conversione dei PARAMETRI già eseguita: non è stata ripetuta.\n"
                                           "Conversione delle SPESE già eseguita: non è stata ripetuta."));
    EXPECT_EQ(Everything(), once);

    clerk.Close().Open("RunFormConversioneEURO");
    TickAll();
    clerk.Run();
    EXPECT_EQ(Everything(), once);
}

TEST_F(ConversionToEuro, OnlyTheTickedGroupsAreTouched) {
    const std::vector<std::string> before = Everything();
    clerk.Run();
    EXPECT_EQ(Everything(), before);
    EXPECT_EQ(clerk.Text(Stato), "");

    clerk.Set(ConvRitiro, true).Run();
    EXPECT_EQ(CurrencyOfWaybill(1, true), "ITL");
    EXPECT_EQ(CurrencyOfWaybill(1, false), "");
    EXPECT_EQ(Find<TOrbDistinte>(2005, 1)->Divisa, "");
    EXPECT_EQ(ReadSettings().ImportoBollo, 3872.54);
}

TEST_F(ConversionToEuro, AMissingRateLeavesItsGroupsAsTheyWereUntilItIsThere) {
    Change(WithKey<CurrencyRecord>("ITL"), [](CurrencyRecord& lira) { lira.FixedRate = 0; });
    TickAll();
    clerk.Run();
    const std::string missing = " non eseguita: Manca il cambio della divisa 'ITL' al 15/03/2005.";
    EXPECT_THAT(clerk.Boxes(),
                ElementsAre("Conversione dei PARAMETRI" + missing + "\nConversione degli AUTISTI" + missing +
                            "\nConversione delle SPESE" + missing + "\nConversione dei CONTRATTI" + missing));
    EXPECT_EQ(ReadSettings().ImportoBollo, 3872.54);
    EXPECT_EQ(Find<TOrbSpese>("PIANO")->Importo, 15490.16);
    EXPECT_EQ(Find<TOrbAutisti>("AU03")->Divisa, "ITL");
    EXPECT_EQ(Find<TOrbContrattiZone>("C003", TipoContratto::Flat, "MI", 1)->Prezzo, 48406.75);
    // These need no rate.
    EXPECT_EQ(Find<TOrbDistinte>(2005, 1)->Divisa, "ITL");
    EXPECT_EQ(CurrencyOfWaybill(1, false), "ITL");

    Change(WithKey<CurrencyRecord>("ITL"), [](CurrencyRecord& lira) { lira.FixedRate = 1936.27; });
    clerk.Run();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(ReadSettings().ImportoBollo, 2.0);
    EXPECT_EQ(Find<TOrbSpese>("PIANO")->Importo, 8.0);
    EXPECT_EQ(Find<TOrbAutisti>("AU03")->ImportoKm, 0.4);
    EXPECT_EQ(Find<TOrbContrattiZone>("C003", TipoContratto::Flat, "MI", 1)->Prezzo, 25.0);
}

// The contracts are one group: one whose rate is missing keeps back those converted before it.
TEST_F(ConversionToEuro, AContractWithoutARateKeepsBackTheWholeGroup) {
    CurrencyRecord mark;
    mark.Code = "DEM";
    mark.Description = "Marco tedesco";
    mark.ConvertedIntoEuro = true;
    Insert(mark);
    Change(WithKey<TOrbContratti>("C004", TipoContratto::PercentOfValue),
           [](TOrbContratti& contract) { contract.Divisa = "DEM"; });
    clerk.Set(ConvContratti, true).Set(ConvParametri, true).Run();
    EXPECT_THAT(clerk.Boxes(),
                ElementsAre(HasSubstr("Conversione dei CONTRATTI non eseguita: Manca il cambio "
                                      "della divisa 'DEM'")));
    EXPECT_EQ(Find<TOrbContratti>("C003", TipoContratto::Flat)->DirittoFisso, 3872.54);
    EXPECT_EQ(Find<TOrbContratti>("C004", TipoContratto::PercentOfValue)->Divisa, "DEM");
    EXPECT_EQ(ReadSettings().ImportoBollo, 2.0);
}

}  // namespace
}  // namespace velonte
