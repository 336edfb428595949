#include "addon/resources/charges_dialog.h"
#include "addon/resources/confirm_operations_dialog.h"
#include "addon/resources/contracts_dialog.h"
#include "addon/resources/drivers_dialog.h"
#include "addon/resources/euro_conversion_dialog.h"
#include "addon/resources/waybill_dialog.h"
#include "addon/tables/charge.h"
#include "addon/tables/contract.h"
#include "addon/tables/contract_band.h"
#include "addon/tables/contract_charge.h"
#include "addon/tables/dispatch_list.h"
#include "addon/tables/driver.h"
#include "addon/tables/numbering.h"
#include "addon/tables/settings.h"
#include "addon/tables/waybill.h"
#include "addon/tables/waybill_international.h"
#include "host/database/data_file.h"
#include "host/erp/core_application.h"
#include "host/erp/currencies.h"
#include "host/erp/forms/core_forms.h"
#include "host/erp/forms/record_form.h"
#include "host/erp/parties.h"
#include "tests/support/books_are_whole.h"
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

// Every table that the conversion writes to, as it is stored.
std::vector<std::string> Everything() {
    std::vector<std::string> rows;
    for (auto table : {Contents<TOrbParametri>, Contents<TOrbAutisti>, Contents<TOrbSpese>,
                       Contents<TOrbContratti>, Contents<TOrbContrattiSpese>, Contents<TOrbContrattiZone>,
                       Contents<TOrbDistinte>, Contents<TOrbBollette>, Contents<TOrbBolletteInternazionale>,
                       Contents<CustomerSupplierRecord>, Contents<FinishedJobRecord>})
        std::ranges::copy(table(), std::back_inserter(rows));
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

// Kept to a hundred-millionth, so that a figure off by any more shows.
std::string Figure(double value) {
    return FormatNumber(value, {.leastDecimals = 0, .mostDecimals = 8, .groupThousands = true});
}

// The sample company on the eve of the euro, still keeping its books in lire, with figures that are not
// whole cents in euro: stamp duty of 2.500 lire from 150.000 of cash on delivery, PIANO at 15.500 and
// SPONDA at 23.235, AU03 paid 775 a kilometre, 2.905 a pickup and 3.873 a delivery. C001, C002 and C005
// and the supplier F001 are in lire, and so is C001's contract: each of its figures is the sample's in
// euro at 1936,27 lire to the euro, to the lira. Delivery 2005/1 was entered before waybills had a currency.
class EveOfTheEuro : public Office {
protected:
    static constexpr double LirePerEuro = 1936.27;

    ScratchFolder folder;

    EveOfTheEuro() {
        Change(WithKey<CompanyRecord>(OnlyRow), [](CompanyRecord& company) { company.Currency = "ITL"; });
        Change(ReadSettings(), [](TOrbParametri& settings) {
            settings.ImportoBollo = 2500;
            settings.LimiteContrassegno = 150000;
        });
        for (const auto& [code, lire] : {std::pair{"PIANO", 15500}, {"SPONDA", 23235}})
            Change(WithKey<TOrbSpese>(code), [&](TOrbSpese& charge) { charge.Importo = lire; });
        Change(WithKey<TOrbAutisti>("AU03"), [](TOrbAutisti& driver) {
            driver.Divisa = "ITL";
            driver.ImportoKm = 775;
            driver.ImportoRitiro = 2905;
            driver.ImportoConsegna = 3873;
        });
        for (const auto& [kind, code] : {std::pair{PartyKind::Customer, "C001"},
                                         {PartyKind::Customer, "C002"},
                                         {PartyKind::Customer, "C005"},
                                         {PartyKind::Supplier, "F001"}}) {
            Change(WithKey<CustomerSupplierRecord>(kind, code),
                   [](CustomerSupplierRecord& party) { party.Currency = "ITL"; });
        }
        ContractInLire("C001", TipoContratto::BracketByTaxableWeight);
        auto waybill = WithKey<TOrbBollette>(2005, 1, false);
        waybill.Data = MakeDate(2005, 3, 14);
        waybill.Porto = "FRANCO";
        waybill.CodiceCliente = "C001";
        Insert(waybill);
        auto counter = WithKey<TOrbIdentificatori>(2005, TipoId::SeriesDeliveryWaybill);
        counter.UltimoNumero = 1;
        Insert(counter);
    }

    static void ContractInLire(const char* customer, TipoContratto type) {
        const auto inLire = [](MoneyValue& amount) { amount = std::round(amount * LirePerEuro); };
        const auto contract = WithKey<TOrbContratti>(customer, type);
        Change(contract, [&](TOrbContratti& lire) {
            lire.Divisa = "ITL";
            for (MoneyValue* amount :
                 {&lire.DirittoFisso, &lire.DirittoFissoFattura, &lire.MinProvAss, &lire.MaxProvAss,
                  &lire.FissoGiacenza, &lire.GiacGiornaliera, &lire.GiacPeso})
                inLire(*amount);
        });
        for (const TOrbContrattiSpese& charge : DetailsOf<TOrbContrattiSpese>(contract))
            Change(charge, [&](TOrbContrattiSpese& lire) { inLire(lire.Importo); });
        for (const TOrbContrattiZone& band : DetailsOf<TOrbContrattiZone>(contract)) {
            Change(band, [&](TOrbContrattiZone& lire) {
                for (MoneyValue* price : {&lire.Prezzo, &lire.PrezzoInoltro, &lire.PrezzoMinimo})
                    inLire(*price);
            });
        }
    }

    // Rows as a data file gives them.
    void Load(const std::string& rows) const {
        const std::string path = folder.Write("rows", rows);
        for (const TableSchema* table : {&SchemaOf<TOrbContratti>(), &SchemaOf<TOrbContrattiZone>()})
            LoadDataFile(path, *table, MakeDate(2005, 3, 15));
    }

    void SwitchToTheEuro() {
        clerk.Open(RunFormDatiAzienda).Edit().Set(FieldIdOf<CompanyRecord>("Currency"), "EUR").Save();
        EXPECT_THAT(clerk.Boxes(), IsEmpty());
    }

    Clerk& Conversion(std::initializer_list<int> groups) {
        clerk.Open("RunFormConversioneEURO");
        for (const int group : groups) clerk.Set(group, true);
        return clerk;
    }

    // A delivery of that contract carried to the zone, for which the clerk says no to every charge that
    // the contract asks about.
    Clerk& TypeDelivery(const char* customer, TipoContratto type, const char* zone) {
        namespace waybill = ids::waybill;
        clerk.Open("RunFormBolletteConsegna").New().Set(waybill::Porto, "FRANCO");
        clerk.Set(waybill::CodiceCliente, customer).Set(waybill::TipoContratto, type);
        clerk.Set(waybill::Zona, zone);
        while (!clerk.Question().empty()) clerk.No();
        return clerk;
    }

    static std::vector<std::string> ContractFigures(const char* customer, TipoContratto type) {
        const TOrbContratti contract = Find<TOrbContratti>(customer, type).value();
        std::vector<std::string> figures{contract.Divisa.Get(), Figure(contract.DirittoFisso)};
        for (const TOrbContrattiZone& band : DetailsOf<TOrbContrattiZone>(contract)) {
            figures.push_back(HostFormatText("%s %s %s %s", band.CodiceZona, Figure(band.Prezzo),
                                             Figure(band.PrezzoInoltro), Figure(band.PrezzoMinimo)));
        }
        for (const TOrbContrattiSpese& charge : DetailsOf<TOrbContrattiSpese>(contract))
            figures.push_back(HostFormatText("%s %s", charge.CodiceSpesa, Figure(charge.Importo)));
        return figures;
    }
};

// C001's contract as the sample has it in euro: fixed fee 1,50; MI at 8, 12 and 35 with 4 on the tariff
// when forwarded, MB at 15 and 38 with a forwarding of 6 and a lowest freight of 10, LOM at 20 and 45
// with 8 and 15; SPONDA at 10.
const std::vector<std::string> C001InEuro = {"EUR",        "1,5",        "LOM 20 8 15", "LOM 45 8 15",
                                             "MB 15 6 10", "MB 38 6 10", "MI 8 4 0",    "MI 12 4 0",
                                             "MI 35 4 0",  "CARB 0",     "SPONDA 10"};

// Until the company keeps its books in euro, having had another currency before it, the run writes
// nothing. Once it does, 2.500 lire are 1,2911 euro, 150.000 are 77,4685; 15.500 are 8,0051 and 23.235
// are 11,9999.
TEST_F(EveOfTheEuro, TheConversionWaitsUntilTheCompanyKeepsItsBooksInEuro) {
    const std::string noLegacy =
        "La società non ha una divisa precedente all'EURO: non c'è nulla da convertire.";
    const struct {
        const char* currency;
        const char* legacy;
        std::string box;
    } unready[] = {
        {"ITL", "ITL",
         "La divisa della società è 'ITL' e non l'EURO: passare la società all'EURO prima di convertire."},
        {"EUR", "", noLegacy},
        {"EUR", "USD", noLegacy},
    };
    const std::vector<std::string> before = Everything();
    for (const auto& company : unready) {
        SCOPED_TRACE(company.box);
        clerk.Open(RunFormDatiAzienda)
            .Edit()
            .Set(FieldIdOf<CompanyRecord>("Currency"), company.currency)
            .Set(FieldIdOf<CompanyRecord>("LegacyCurrency"), company.legacy)
            .Save();
        Conversion(
            {ConvParametri, ConvAutisti, ConvSpese, ConvContratti, ConvRitiro, ConvConsegna, ConvDistinte})
            .Run();
        EXPECT_THAT(clerk.Boxes(), ElementsAre(company.box));
        EXPECT_EQ(Everything(), before);
        clerk.Close();
    }

    clerk.Open(RunFormDatiAzienda).Edit().Set(FieldIdOf<CompanyRecord>("LegacyCurrency"), "ITL").Save();
    Conversion({ConvParametri, ConvAutisti, ConvSpese, ConvContratti, ConvRitiro, ConvConsegna, ConvDistinte})
        .Run();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    const TOrbParametri settings = ReadSettings();
    EXPECT_EQ(Figure(settings.ImportoBollo), "1,29");
    EXPECT_EQ(Figure(settings.LimiteContrassegno), "77,47");
    EXPECT_EQ(Figure(Find<TOrbSpese>("PIANO")->Importo), "8,01");
    EXPECT_EQ(Figure(Find<TOrbSpese>("SPONDA")->Importo), "12");
    EXPECT_EQ(ContractFigures("C001", TipoContratto::BracketByTaxableWeight), C001InEuro);
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// Whatever a figure in lire comes to, each amount is kept in cents and each price for a unit of what is
// carried, or of time, to four decimals. AU03's 775 lire a kilometre are 0,40025 euro, 2.905 a pickup
// 1,50031 and 3.873 a delivery 2,00024. C005's new contract by progressive weight has fixed fees of 3.100
// and 4.650 lire, 1,60102 and 2,40152 euro; commission between 9.690 and 96.900 lire, 5,00447 and
// 50,04467 euro; storage of 5.815 lire, 3,00320 euro, and 2.905 a day and 775 a day and kilogram. Its
// bands to Bergamo are 1.549,37 lire a kilogram up to 500 kg, 0,80018 euro, and 1.164 lire beyond, 0,60116
// euro. So 1000 kg cost 500 x 0,8002 + 500 x 0,6012 = 400,10 + 300,60 = 700,70, where prices in cents
// would make them 700,00 and unrounded prices 700,67. Their 100,00 of cash on delivery reach the
// threshold of 77,47 and bear the stamp duty of 1,29.
TEST_F(EveOfTheEuro, TheConvertedAmountsAreInCentsAndThePricesForAUnitInFourDecimals) {
    Load(R"(
[VlnContratti]
CodiceCliente | TipoContratto | Descrizione         | Divisa | DirittoFisso | DirittoFissoFattura | MinProvAss | MaxProvAss | FissoGiacenza | GiacGiornaliera | GiacPeso
C005          | 9             | Progressivo in lire | ITL    | 3100         | 4650                | 9690       | 96900      | 5815          | 2905            | 775

[VlnContrattiZone]
CodiceCliente | TipoContratto | CodiceZona | Riga | DaQta | AQta | Prezzo
C005          | 9             | BG         | 1    | 0     | 500  | 1549.37
C005          | 9             | BG         | 2    | 500   | 2000 | 1164
)");
    SwitchToTheEuro();
    Conversion({ConvParametri, ConvAutisti, ConvSpese, ConvContratti}).Run();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());

    const TOrbAutisti driver = Find<TOrbAutisti>("AU03").value();
    EXPECT_THAT(
        (std::vector{Figure(driver.ImportoKm), Figure(driver.ImportoRitiro), Figure(driver.ImportoConsegna)}),
        ElementsAre("0,4003", "1,5003", "2,0002"));
    const TOrbContratti converted =
        Find<TOrbContratti>("C005", TipoContratto::ProgressiveByTaxableWeight).value();
    EXPECT_THAT((std::vector{Figure(converted.DirittoFisso), Figure(converted.DirittoFissoFattura),
                             Figure(converted.MinProvAss), Figure(converted.MaxProvAss),
                             Figure(converted.FissoGiacenza), Figure(converted.GiacGiornaliera),
                             Figure(converted.GiacPeso)}),
                ElementsAre("1,6", "2,4", "5", "50,04", "3", "1,5003", "0,4003"));

    namespace waybill = ids::waybill;
    TypeDelivery("C005", TipoContratto::ProgressiveByTaxableWeight, "BG")
        .Set(waybill::Peso, 1000.0)
        .Set(waybill::Contrassegno, 100.0);
    EXPECT_EQ(Figure(clerk.Number(waybill::Nolo)), "700,7");
    EXPECT_EQ(Figure(clerk.Number(waybill::DirFisso)), "1,6");
    EXPECT_EQ(Figure(clerk.Number(waybill::Bollo)), "1,29");
    clerk.Save().Set(ids::confirm_operations::Stampa, false).Ok();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// What a band's prices are depends on the contract's type and on how forwarding is charged. One contract
// of C008's of each type has a band whose price, forwarding price and lowest freight are each 1.549,37
// lire, 0,80018 euro: kept as 0,8002 where it is for a parcel, a set quantity, a unit within the band or
// a unit of a measure, and as 0,80 where it is the freight of the shipment, a charge made once, or added
// to such a freight.
TEST_F(EveOfTheEuro, ABandsPricesAreKeptAsWhatEachIsFor) {
    struct Case {
        TipoContratto type;
        TipoInoltro forwarding;
        const char* price;
        const char* forwardingPrice;
    };
    using enum TipoContratto;
    const Case cases[] = {
        {BracketByTaxableWeight, TipoInoltro::InTariff, "0,8", "0,8"},
        {PerParcel, TipoInoltro::Flat, "0,8002", "0,8"},
        {ScaledByTaxableWeight, TipoInoltro::PerParcel, "0,8002", "0,8002"},
        {Flat, TipoInoltro::PerKilogram, "0,8", "0,8002"},
        {Subscription, TipoInoltro::PerQuintal, "0,8", "0,8002"},
        {BracketByActualWeight, TipoInoltro::PerTonne, "0,8", "0,8002"},
        {PercentOfValue, TipoInoltro::PerVolume, "0,8", "0,8002"},
        {BracketByVolume, TipoInoltro::PerSurface, "0,8", "0,8002"},
        {ScaledByVolume, TipoInoltro::PerMetre, "0,8002", "0,8002"},
        {ProgressiveByTaxableWeight, TipoInoltro::InTariff, "0,8002", "0,8002"},
        {ProgressiveByVolume, TipoInoltro::Flat, "0,8002", "0,8"},
        {ScaledByActualWeight, TipoInoltro::PerParcel, "0,8002", "0,8002"},
    };
    for (const Case& each : cases) {
        TOrbContratti contract;
        contract.CodiceCliente = "C008";
        contract.TipoContratto = each.type;
        contract.Divisa = "ITL";
        Insert(contract);
        auto band = WithKey<TOrbContrattiZone>("C008", each.type, "NA", 1);
        band.AQta = 100;
        band.Prezzo = band.PrezzoInoltro = band.PrezzoMinimo = 1549.37;
        band.TipoInoltro = each.forwarding;
        Insert(band);
    }
    SwitchToTheEuro();
    Conversion({ConvContratti}).Run();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());

    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(each.type) << ", forwarding "
                                        << static_cast<int>(each.forwarding));
        const TOrbContrattiZone band = Find<TOrbContrattiZone>("C008", each.type, "NA", 1).value();
        EXPECT_EQ(Figure(band.Prezzo), each.price);
        EXPECT_EQ(Figure(band.PrezzoInoltro), each.forwardingPrice);
        EXPECT_EQ(Figure(band.PrezzoMinimo), "0,8");
    }
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// A colleague has C001's contract open in edit and types a fixed fee of 3.100 lire, the contract's
// currency, while the clerk converts: the run leaves the contract to him, and the next run converts it
// with his fee, 1,60 euro. A delivery of 60 kg to Milano then costs its band of 50-100 kg, 12,00.
TEST_F(EveOfTheEuro, AContractThatAColleagueHoldsInEditIsConvertedByTheNextRunWithWhatHeSaved) {
    SwitchToTheEuro();
    Clerk colleague(options);
    colleague.Open("RunFormContratti")
        .Find({{ids::contract::CodiceCliente, "C001"},
               {ids::contract::TipoContratto, TipoContratto::BracketByTaxableWeight}})
        .Edit()
        .Set(ids::contract::DirittoFisso, 3100.0);

    Conversion({ConvContratti}).Run();
    EXPECT_THAT(clerk.Boxes(),
                ElementsAre("CONTRATTO: C001 A fasce di peso tassato in modifica presso un altro "
                            "utente: resta da convertire."));
    EXPECT_EQ(Find<TOrbContratti>("C001", TipoContratto::BracketByTaxableWeight)->Divisa, "ITL");
    EXPECT_EQ(Find<TOrbContratti>("C002", TipoContratto::ScaledByTaxableWeight)->Divisa, "EUR");

    colleague.Save();
    EXPECT_THAT(colleague.Boxes(), IsEmpty());
    clerk.Run();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    std::vector<std::string> withHisFee = C001InEuro;
    withHisFee[1] = "1,6";
    EXPECT_EQ(ContractFigures("C001", TipoContratto::BracketByTaxableWeight), withHisFee);

    TypeDelivery("C001", TipoContratto::BracketByTaxableWeight, "MI").Set(ids::waybill::Peso, 60.0);
    EXPECT_EQ(Figure(clerk.Number(ids::waybill::Nolo)), "12");
    EXPECT_EQ(Figure(clerk.Number(ids::waybill::DirFisso)), "1,6");
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// C002 was a customer in lire. After the conversion a new contract of his starts in euro, and 25 typed
// there are 25 euro of freight, not 25 lire.
TEST_F(EveOfTheEuro, ACustomerInLireMovesToTheEuroSoThatHisNewContractIsInEuro) {
    SwitchToTheEuro();
    Conversion({ConvContratti}).Run();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    clerk.Open(RunFormFornitori).Find({{FieldIdOf<CustomerSupplierRecord>("Code"), "F001"}});
    EXPECT_EQ(clerk.Text(FieldIdOf<CustomerSupplierRecord>("Currency")), "EUR");

    namespace band = ids::contract_band;
    clerk.Open("RunFormContratti")
        .New()
        .Set(ids::contract::CodiceCliente, "C002")
        .Set(ids::contract::TipoContratto, TipoContratto::Flat);
    EXPECT_EQ(clerk.Text(ids::contract::Divisa), "EUR");
    clerk.AddRow(band::Grid).Set(band::CodiceZona, 0, "MI").Set(band::Prezzo, 0, 25.0).Save();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());

    TypeDelivery("C002", TipoContratto::Flat, "MI").Set(ids::waybill::Peso, 10.0);
    EXPECT_EQ(Figure(clerk.Number(ids::waybill::Nolo)), "25");
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// A colleague holds a row in edit while the clerk converts its group: the run names it and leaves it as
// it is, and once he lets it go the next run converts it. The settings, and all the charges with the one
// held, wait whole; a customer's currency moves with the contracts; a delivery is marked as entered in
// lire.
struct HeldRow {
    const char* name;
    // How the colleague comes to the row.
    std::function<void(Clerk&)> find;
    int group;
    std::string box;
    // What the conversion changes, as it is stored.
    std::function<std::string()> stored;
    std::string inLire;
    std::string inEuro;
};

const HeldRow HeldRows[] = {
    {"TheSettings", [](Clerk& colleague) { colleague.Open("RunFormParametri"); }, ConvParametri,
     "Conversione dei PARAMETRI non eseguita: PARAMETRI in modifica presso un altro utente.",
     [] { return Figure(ReadSettings().ImportoBollo); }, "2.500", "1,29"},
    {"ACharge",
     [](Clerk& colleague) {
         colleague.Open("RunFormSpese").Find({{ids::charge::Codice, "PIANO"}});
     },
     ConvSpese, "Conversione delle SPESE non eseguita: SPESE: PIANO in modifica presso un altro utente.",
     [] { return Figure(Find<TOrbSpese>("SPONDA")->Importo); }, "23.235", "12"},
    {"ADriver",
     [](Clerk& colleague) {
         colleague.Open("RunFormAutisti").Find({{ids::driver::Codice, "AU03"}});
     },
     ConvAutisti, "AUTISTA: AU03 in modifica presso un altro utente: resta da convertire.",
     [] { return Figure(Find<TOrbAutisti>("AU03")->ImportoKm); }, "775", "0,4003"},
    {"ACustomer",
     [](Clerk& colleague) {
         colleague.Open(RunFormClienti).Find({{FieldIdOf<CustomerSupplierRecord>("Code"), "C002"}});
     },
     ConvContratti, "CLIENTE: C002 in modifica presso un altro utente: resta da convertire.",
     [] { return Find<CustomerSupplierRecord>(PartyKind::Customer, "C002")->Currency.Get(); }, "ITL", "EUR"},
    {"ADelivery",
     [](Clerk& colleague) {
         colleague.Open("RunFormBolletteConsegna").Find({{ids::waybill::IdBolletta, 1}});
     },
     ConvConsegna, "CONSEGNA: 2005/1 in modifica presso un altro utente: resta da convertire.",
     [] { return "'" + Find<TOrbBollette>(2005, 1, false)->Divisa.Get() + "'"; }, "''", "'ITL'"},
};

class RowHeldInEdit : public EveOfTheEuro, public testing::WithParamInterface<HeldRow> {};

TEST_P(RowHeldInEdit, IsNamedAndLeftToTheNextRun) {
    const HeldRow& held = GetParam();
    SwitchToTheEuro();
    Clerk colleague(options);
    held.find(colleague);
    colleague.Edit();

    Conversion({held.group}).Run();
    EXPECT_THAT(clerk.Boxes(), ElementsAre(held.box));
    EXPECT_EQ(held.stored(), held.inLire);

    colleague.Cancel();
    clerk.Run();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(held.stored(), held.inEuro);
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, RowHeldInEdit, testing::ValuesIn(HeldRows),
                         [](const testing::TestParamInfo<HeldRow>& info) { return info.param.name; });

// The sample company keeps its books in euro and had the lira before. A currency that a clerk empties,
// or never fills, is stored as the customer's, or as the company's for a driver: the conversion, which
// reads a blank as lire, then finds nothing of what the clerks saved to convert, and C001's contract keeps
// its 8, 12 and 35 euro to Milano. AU04, stored with no currency before, was paid in lire:
// his 968,135 lire a kilometre become 0,50 euro.
class BlankCurrency : public Office {};

TEST_F(BlankCurrency, IsStoredAsTheCustomersOrTheCompanysSoThatOnlyOldRowsAreReadAsLire) {
    Change(WithKey<TOrbAutisti>("AU04"), [](TOrbAutisti& driver) {
        driver.Divisa = "";
        driver.ImportoKm = 968.135;
    });

    namespace contract = ids::contract;
    clerk.Open("RunFormContratti").Find({{contract::CodiceCliente, "C001"}}).Edit().Set(contract::Divisa, "");
    EXPECT_EQ(clerk.Text(contract::Divisa), "EUR");
    clerk.Save();

    namespace driver = ids::driver;
    clerk.Open("RunFormAutisti").Find({{driver::Codice, "AU01"}}).Edit().Set(driver::Divisa, "");
    EXPECT_EQ(clerk.Text(driver::Divisa), "EUR");
    clerk.Save().New().Set(driver::Codice, "AU05").Set(driver::Nome, "Lia Scarponi");
    clerk.Set(driver::ImportoKm, 0.45).Save();

    namespace waybill = ids::waybill;
    clerk.Open("RunFormBolletteConsegna").New();
    for (const auto& [control, value] : {std::pair<int, Entry>{waybill::Porto, "FRANCO"},
                                         {waybill::CodiceCliente, "C001"},
                                         {waybill::Zona, "MI"},
                                         {waybill::Peso, 60.0}}) {
        clerk.Set(control, value);
        while (!clerk.Question().empty()) clerk.No();
    }
    clerk.Set(waybill::Divisa, "");
    EXPECT_EQ(clerk.Text(waybill::Divisa), "EUR");
    clerk.Save().Set(ids::confirm_operations::Stampa, false).Ok();
    const auto delivery = static_cast<int>(clerk.Number(waybill::IdBolletta));
    EXPECT_THAT(clerk.Boxes(), IsEmpty());

    clerk.Open("RunFormConversioneEURO");
    for (const int group : {ConvAutisti, ConvContratti, ConvConsegna}) clerk.Set(group, true);
    clerk.Run();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    const TOrbContratti c001 = Find<TOrbContratti>("C001", TipoContratto::BracketByTaxableWeight).value();
    EXPECT_EQ(c001.Divisa, "EUR");
    std::vector<std::string> milano;
    for (const TOrbContrattiZone& band : DetailsOf<TOrbContrattiZone>(c001))
        if (band.CodiceZona == "MI") milano.push_back(Figure(band.Prezzo));
    EXPECT_THAT(milano, ElementsAre("8", "12", "35"));
    for (const auto& [code, currency, perKm] :
         {std::tuple{"AU01", "EUR", 0.3}, {"AU05", "EUR", 0.45}, {"AU04", "EUR", 0.5}}) {
        const TOrbAutisti stored = Find<TOrbAutisti>(code).value();
        EXPECT_EQ(stored.Divisa, currency) << code;
        EXPECT_EQ(stored.ImportoKm, perKm) << code;
    }
    EXPECT_EQ(Find<TOrbBollette>(2005, delivery, false)->Divisa, "EUR");
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

}  // namespace
}  // namespace velonte
