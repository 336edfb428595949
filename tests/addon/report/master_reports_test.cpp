/*
 * Prints the layouts of the master tables and looks for expected words in the result. A test
 * installs the core and add-on tables for a new or a sample company, may load further rows from a
 * text file, and renders a layout to HTML that TextOf reduces to plain words. Matching on words
 * leaves markup and column widths free to change.
 */
#include <gmock/gmock.h>

#include <regex>

#include "addon/tables/contract.h"
#include "addon/tables/contract_band.h"
#include "addon/tables/contract_charge.h"
#include "addon/tables/numbering.h"
#include "addon/tables/registration.h"
#include "addon/tables/vehicle_note.h"
#include "host/database/data_file.h"
#include "host/database/database.h"
#include "host/database/module_files.h"
#include "host/erp/core_tables.h"
#include "host/erp/parties.h"
#include "host/reports/report.h"
#include "tests/support/scratch_database.h"

namespace velonte {
namespace {

using testing::HasSubstr;

const Date Installed = MakeDate(2005, 3, 15);

// One section per table, under the table's name and a line of column names; a row may stop early,
// as the second LOM band does after its step of 50. Two parties share the code PROVA, and the
// print must show the one of kind 0, Fratelli Prova. Contract 2 is in ITL, so 18000 is expected as
// 18.000, while 35 in contract 3, with no currency, is expected as 35,00.
constexpr const char* MoreRows = R"(
[VlnIdentificatori]
Anno | TipoId | UltimaData | UltimoNumero
1999 | 2      | 1999-12-30 | 1234

[VlnAutomezziNote]
Targa   | Riga | Annotazioni | DataDocRif | NrDocRif | TipoCliFor | CliFor | Importo
FA123BC | 99   | Tagliando   | 2005-02-01 | 77       | 1          | F003   | 1250.5

[Parties]
Kind | Code  | Name
0    | PROVA | Fratelli Prova
1    | PROVA | Un fornitore

[VlnContratti]
CodiceCliente | TipoContratto | Divisa | DirittoFisso
PROVA         | 2             | ITL    | 2500
PROVA         | 3             |        | 0
PROVA         | 6             | EUR    | 0

[VlnContrattiZone]
CodiceCliente | TipoContratto | CodiceZona | Riga | DaQta | AQta | Prezzo | Percentuale | PassoScalare | TipoInoltro | PrezzoInoltro
PROVA         | 2             | LOM        | 1    | 0     | 100  | 18000  | 0           | 10           | 4           | 3000
PROVA         | 2             | LOM        | 2    | 100   | 5000 | 15000  | 0           | 50
PROVA         | 3             | MI         | 1    | 0     | 0    | 35
PROVA         | 6             | TO         | 1    | 0     | 9000 | 0      | 1.5

[VlnContrattiSpese]
CodiceCliente | TipoContratto | Riga | CodiceSpesa | TipoSpesa | Importo
PROVA         | 2             | 1    | PIANO       | 1         | 16000
)";

class MasterReports : public testing::Test {
protected:
    void Install(Company company) {
        DatabaseCatalog catalog;
        RegisterCoreTables(catalog);
        RegisterOrbTables(catalog);
        catalog.Install(company, Installed);
    }

    // The words of the print, with one space between them.
    static std::string TextOf(const std::string& name) {
        ReportFunctions none;
        const std::string html =
            RenderReport(ModuleFolder("Orb"), "report\\" + name + ".wrm", none, Installed).html;
        // A run of tags and blanks becomes one space, so neighbouring cells such as MI and Milano
        // read as MI Milano.
        return std::regex_replace(html, std::regex(R"((<[^>]*>|\s)+)"), " ");
    }

    ScratchFolder folder;
    ScratchDatabase place;
    // Declared after place, whose location it opens, and so closed before place is destroyed.
    Database database{OpenConnection(place.Location())};
};

TEST_F(MasterReports, ANewCompanyIsToldThatThereIsNothingToList) {
    Install(Company::New);
    // Zone, Porti and Parametri are left out, because a new company already has zones, freight
    // terms and settings.
    for (const char* name :
         {"Linee", "Paesi", "Spese", "Autisti", "Identificatori", "Automezzi", "Contratti"}) {
        EXPECT_THAT(TextOf(name), HasSubstr("Nessun")) << name;
    }
}

TEST_F(MasterReports, EachShowsTheFirmAndItsRows) {
    Install(Company::Sample);
    const std::string rows = folder.Write("rows", MoreRows);
    // Each pass loads the section of one table from the same file, so a section added to MoreRows
    // also needs its table listed here.
    for (const TableSchema* table :
         {&SchemaOf<CustomerRecord>(), &SchemaOf<TOrbIdentificatori>(), &SchemaOf<TOrbAutomezziNote>(),
          &SchemaOf<TOrbContratti>(), &SchemaOf<TOrbContrattiZone>(), &SchemaOf<TOrbContrattiSpese>()}) {
        LoadDataFile(rows, *table, Installed);
    }
    // Contratti comes up five times, because its columns differ with the type of contract and its
    // charges are listed apart.
    const std::pair<std::string, std::string> cases[] = {
        {"Zone", "MI Milano LOM Lombardia"},
        {"Linee", "L01 Milano città COM1"},
        {"Paesi", "San Colombano al Lambro 20078 MI Milano LO Lodi"},
        {"Porti", "Destinatario Fiscale VEN Registro delle vendite FATVEN Fattura di vendita"},
        {"Spese", "PREAVV Preavviso telefonico PREAVV"},
        {"Autisti", "EUR 10 0,30 1,50 2,00"},
        {"Identificatori", "1999 Distinte 1234 30/12/1999"},
        {"Parametri", "Importo del bollo 2,00"},
        {"Automezzi", "Tagliando Altro 77 01/02/2005 Spedizioni Calamora S.r.l. 1.250,50"},
        {"Contratti", "Passo Inoltro LOM Lombardia 0 100 18.000 10 Al quintale 3.000 100 5.000 15.000 50"},
        {"Contratti", "Cliente PROVA Fratelli Prova Tipo di contratto Scalare a peso tassato"},
        {"Contratti", "PIANO Consegna al piano Su richiesta 16.000"},
        {"Contratti", "Zona Prezzo Inoltro MI Milano 35,00"},
        {"Contratti", "% del valore Prezzo minimo Inoltro TO Torino 0 9.000 1,5"},
    };
    for (const auto& [name, row] : cases) {
        EXPECT_THAT(TextOf(name), testing::AllOf(HasSubstr("Corriere Valdorna"), HasSubstr(row)));
    }
}

}  // namespace
}  // namespace velonte
