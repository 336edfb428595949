/*
 * Prints delivery and pickup waybills and checks the words, the default layouts and the barcode.
 * The fixture installs the sample company and loads three waybills with their parcels and charges.
 * Print then renders a layout with an OpenWaybill in the place of the form: the layout asks it by
 * name for the year and number on screen, and takes the rest from the stored rows. Deliveries and
 * pickups are told apart by Ritiro in the key, so a year and number alone do not identify a
 * waybill.
 */
#include <gmock/gmock.h>

#include <regex>

#include "addon/tables/registration.h"
#include "addon/tables/waybill.h"
#include "addon/tables/waybill_charge.h"
#include "addon/tables/waybill_parcel.h"
#include "addon/waybills/cash_to_collect.h"
#include "host/database/data_file.h"
#include "host/database/database.h"
#include "host/database/module_files.h"
#include "host/erp/core_tables.h"
#include "host/forms/layout_chooser.h"
#include "host/reports/report.h"
#include "host/values/format.h"
#include "host/values/text.h"
#include "tests/support/command_output.h"
#include "tests/support/scratch_database.h"

namespace velonte {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

const Date Installed = MakeDate(2005, 3, 15);

// Delivery 37 is carriage forward, an invoice in itself: 40 + 2 + 1,50 + 3,50 of freight and fees and
// 8 + 1,50 of charges make 56,50, with 22 % VAT 12,43 and 68,93 in all. The driver collects that, the
// cash on delivery 350 and the stamp duty 2: 420,93.
// Delivery 38 is carriage paid: the sender is billed later, so the driver collects only 120 + 30.
constexpr const char* Waybills = R"(
[VlnBollette]
Anno | IdBolletta | Ritiro | Data       | Porto  | Numero | CodiceCliente | PartitaIVA  | CodiceLinea | TargaAutomezzo | MittCodice | MittRagSoc                 | MittIndirizzo        | MittCitta | MittCAP | MittProvincia | DestRagSoc                   | DestIndirizzo      | DestCitta | DestCAP | DestProvincia | VsRif     | ChiusoIl | Merce             | NumeroColli | Peso  | Volume | Imballo | Nolo | AddGest | DirFisso | ImpProvv | TotaleImponibile | CodiceIVA | TotaleImposta | TotaleDocumento | Bollo | CodiceIVABollo | Contrassegno | ImportoCTerzi | TotaleDaPagare | Nota                         | Divisa
2005 | 37         | 0      | 2005-03-15 | ASSEGN | 112    | C003          | 09990000103 | L01         | FA123BC        | C001       | Officine Brambati S.p.A.   | Via delle Fonderie 8 | Milano    | 20121   | MI            | Libreria Settecolonne S.n.c. | Via dei Legatori 5 | Roma      | 00184   | RM            | ORD 4471  | sabato   | Ricambi meccanici | 3           | 182.5 | 0.9    | PALL    | 40   | 2       | 1.5      | 3.5      | 56.5             | 22        | 12.43         | 68.93           | 2     | E15            | 350          | 0             | 420.93         | Scaricare dal retro, rampa 2 | EUR
2005 | 38         | 0      | 2005-03-15 | FRANCO |        | C002          |             | L03         |                | C002       | Tessiture Valperosa S.r.l. | Corso dei Filatoi 41 | Torino    | 10121   | TO            | Pelletterie Arnolfi S.r.l.   | Via dei Cuoiai 19  | Firenze   | 50122   | FI            |           |          | Tessuti           | 1           | 25    | 0      | SCAT    | 30   | 0       | 0        | 0        | 30               | 22        | 6.6           | 36.6            | 0     |                | 120          | 30            | 186.6          |                              | EUR
2005 | 12         | 1      | 2005-03-14 | FRANCO |        | C001          |             | L01         | FA123BC        | C001       | Officine Brambati S.p.A.   | Via delle Fonderie 8 | Milano    | 20121   | MI            | Cantine Montefalda S.r.l.    | Strada dei Filari 112 | Verona | 37121   | VR            | RIT 88    |          | Pompe idrauliche  | 2           | 64    | 0.4    | SCAT    | 0    | 0       | 0        | 0        | 0                |           | 0             | 0               | 0     |                | 75           | 0             | 0              | Ritirare entro le 12         | EUR

[VlnBolletteColli]
Anno | IdBolletta | Ritiro | Collo | Segnacollo | Peso  | Volume | Larghezza | Profondita | Altezza | Quantita | Articolo
2005 | 37         | 0      | 1     | 2005370001 | 120   | 0.6    | 1.2       | 0.8        | 0.6     | 1        | PALLET
2005 | 37         | 0      | 2     | 2005370002 | 62.5  | 0.3    | 0.6       | 0.5        | 0.5     | 2        | MERCE
2005 | 38         | 0      | 1     | 2005380001 | 25    | 0      | 0         | 0          | 0       | 1        |
2005 | 12         | 1      | 1     | 2005120001 | 40    | 0.25   | 0.8       | 0.6        | 0.5     | 1        | MERCE
2005 | 12         | 1      | 2     | 2005120002 | 24    | 0.15   | 0.6       | 0.5        | 0.5     | 1        | MERCE

[VlnBolletteSpese]
Anno | IdBolletta | Ritiro | Riga | CodiceSpesa | Importo
2005 | 37         | 0      | 1    | PIANO       | 8
2005 | 37         | 0      | 2    | PREAVV      | 1.5
)";

// The waybill form, as far as a layout asks it: the year and number of the waybill on screen, and for a
// delivery what the driver collects.
class OpenWaybill : public ReportFunctions {
public:
    OpenWaybill(int year, long number) : year_(year), number_(number) {}

    // Matches the name without regard to case and gives the id that the request carries when it is
    // answered; 0 stands for a name this form does not know.
    int FindReportFunction(const ReportRequest& request) const override {
        if (EqualsIgnoringCase(request.name, "BollettaConsegna")) return DeliveryId;
        return EqualsIgnoringCase(request.name, "BollettaRitiro") ? PickupId : 0;
    }

    // Hands the values back through the request: the year in argument 0, the number as the result
    // and, for a delivery, the amount to collect in argument 1.
    bool AnswerReportFunction(ReportRequest& request) override {
        if (request.id != DeliveryId && request.id != PickupId) return false;
        request.Argument(0) = year_;
        request.result = number_;
        // The key is completed by false, the value of Ritiro for a delivery. Number 12 is stored
        // only as a pickup, so it finds nothing here.
        const auto waybill = Find<TOrbBollette>(year_, number_, false);
        // For a delivery that is not stored, argument 1 keeps what it held, yet the year and
        // number are still answered.
        if (request.id == DeliveryId && waybill) request.Argument(1) = AmountToCollect(*waybill);
        return true;
    }

private:
    // Starts at 1 to keep 0 free for an unknown name.
    enum { DeliveryId = 1, PickupId };

    int year_;
    long number_;
};

class WaybillReports : public testing::Test {
protected:
    // The members are constructed before this body runs, so the database is open when the tables
    // are installed and the rows loaded.
    WaybillReports() {
        DatabaseCatalog catalog;
        RegisterCoreTables(catalog);
        RegisterOrbTables(catalog);
        catalog.Install(Company::Sample, Installed);
        const std::string rows = folder.Write("waybills", Waybills);
        for (const TableSchema* table :
             {&SchemaOf<TOrbBollette>(), &SchemaOf<TOrbBolletteColli>(), &SchemaOf<TOrbBolletteSpese>()}) {
            LoadDataFile(rows, *table, Installed);
        }
    }

    static RenderedReport Print(const std::string& layout, long number) {
        // The waybills loaded here are all of 2005, so the layout and the number are enough to
        // choose one.
        OpenWaybill form(2005, number);
        return RenderReport(ModuleFolder("Orb"), "report\\" + layout + ".wrm", form, Installed);
    }

    // The words of the print, with one space between them.
    static std::string TextOf(const std::string& layout, long number) {
        // Tags and blanks in a row count as one space, which lets an expected string run across
        // cells and lines of the print.
        return std::regex_replace(Print(layout, number).html, std::regex(R"((<[^>]*>|\s)+)"), " ");
    }

#ifdef HTML_TO_PDF
    // What a scanner reads from the print put on paper as the program does it.
    std::string Scan(const std::string& layout, long number) const {
        const std::string html = folder.Write(layout + ".html", Print(layout, number).html);
        const std::string pdf = folder.Path(layout + ".pdf");
        OutputOf(HostFormatText("'%s' '%s' '%s'", HTML_TO_PDF, html, pdf));
        // With -singlefile the first page alone is drawn and no page number is added to the name,
        // so BollettaConsegna.pdf becomes BollettaConsegna.pdf.png, the file that is scanned next.
        OutputOf(HostFormatText("pdftoppm -r 150 -png -singlefile '%s' '%s'", pdf, pdf));
        // With -q zbarimg leaves out its summary and prints the symbology, a colon and the data.
        return OutputOf(HostFormatText("zbarimg -q '%s.png'", pdf));
    }
#endif

    ScratchFolder folder;
    ScratchDatabase place;
    // Opened on place, so it has to stay below it.
    Database database{OpenConnection(place.Location())};
};

TEST_F(WaybillReports, EachKindOfWaybillPrintsOnItsOwnLayoutByDefault) {
    EXPECT_EQ(GetDefaultLayout("Orb", "OrbBoC"), "report\\BollettaConsegna.wrm");
    EXPECT_EQ(GetDefaultLayout("Orb", "OrbBoR"), "report\\BollettaRitiro.wrm");
}

TEST_F(WaybillReports, ADeliveryShowsItsPartiesParcelsAndWhatTheDriverCollects) {
    EXPECT_EQ(Print("BollettaConsegna", 37).title, "Bolletta di consegna 2005/37");
    const std::string carriageForward = TextOf("BollettaConsegna", 37);
    // The parcels add up to the heading: quantities 1 and 2 make 3 Colli, 120 and 62.5 make 182,5
    // kg, and 0.6 and 0.3 make 0,9 m³. The heading is stored in columns of its own, so the two
    // sets of rows have to be changed together.
    for (const char* words : {
             "Corriere Valdorna S.r.l.",
             "Numero 2005/37 Data 15/03/2005 Porto Porto assegnato Numero fiscale 112",
             "Mittente C001 Officine Brambati S.p.A. Via delle Fonderie 8 20121 Milano (MI)",
             "Destinatario Libreria Settecolonne S.n.c. Via dei Legatori 5 00184 Roma (RM) Chiuso il sabato",
             "Cliente C003 Libreria Settecolonne S.n.c. Partita IVA 09990000103 Vs. riferimento ORD 4471",
             "Merce Ricambi meccanici Imballo Pallet Colli 3 Peso kg 182,5 Volume m³ 0,9",
             "1 2005370001 1 PALLET Pallet 1,2 × 0,8 × 0,6 120 0,6",
             "2 2005370002 2 MERCE Merce varia 0,6 × 0,5 × 0,5 62,5 0,3",
             // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one line of the print, written on three
             "Nolo 40,00 Addizionale di gestione 2,00 Diritto fisso 1,50 Provvigione di contrassegno 3,50 "
             "Consegna al piano 8,00 Preavviso telefonico 1,50 Imponibile 56,50 IVA 22% 12,43 "
             "Totale documento 68,93",
             "Da incassare alla consegna EUR Totale documento 68,93 Contrassegno 350,00 Bollo 2,00 Totale "
             "incasso 420,93",
             "Note Scaricare dal retro, rampa 2",
         }) {
        EXPECT_THAT(carriageForward, HasSubstr(words));
    }

    const std::string carriagePaid = TextOf("BollettaConsegna", 38);
    // The stored TotaleDaPagare is 186.6, which includes the document total of 36.6; the print has
    // to show 120 + 30 = 150 and leave out the freight and the document total. The parcel has no
    // article or sizes and nothing is printed for them, so its weight of 25 directly follows the
    // quantity.
    EXPECT_THAT(
        carriagePaid,
        AllOf(HasSubstr("Contrassegno 120,00 Per conto terzi 30,00 Totale incasso 150,00"),
              HasSubstr("1 2005380001 1 25"), Not(HasSubstr("Nolo")), Not(HasSubstr("Totale documento"))));
}

TEST_F(WaybillReports, APickupShowsWhereToCollectAndTheCashOnDeliveryToCome) {
    // The pickup is dated a day before the installation, so 14/03/2005 must come from its row. Its
    // TotaleDaPagare is 0, yet the 75 of cash on delivery is shown.
    const std::string pickup = TextOf("BollettaRitiro", 12);
    for (const char* words : {
             "Bolletta di ritiro 2005/12",
             "Numero 2005/12 Data 14/03/2005 Porto Porto franco",
             "Mittente C001 Officine Brambati S.p.A. Via delle Fonderie 8 20121 Milano (MI)",
             "Destinatario Cantine Montefalda S.r.l. Strada dei Filari 112 37121 Verona (VR)",
             "2 2005120002 1 MERCE Merce varia 0,6 × 0,5 × 0,5 24 0,15",
             "Da incassare alla consegna EUR Contrassegno 75,00",
             "Ritirare entro le 12",
         }) {
        EXPECT_THAT(pickup, HasSubstr(words));
    }
}

TEST_F(WaybillReports, AWaybillNotYetStoredPrintsNoneOfAnother) {
    // In the rows above 12 is a pickup and 37 a delivery, so each layout is asked for a number
    // that exists only for the other kind. It must print the notice instead of the other's row.
    EXPECT_THAT(TextOf("BollettaConsegna", 12), HasSubstr("La bolletta non è stata ancora registrata."));
    EXPECT_THAT(TextOf("BollettaRitiro", 37), HasSubstr("La bolletta non è stata ancora registrata."));
}

TEST_F(WaybillReports, TheDispatchListsScannerReadsTheKindYearAndNumber) {
#ifdef HTML_TO_PDF
    // The code is the kind, 0 for a delivery and 1 for a pickup, then the year and the number
    // without padding: 0, 2005 and 37 make 0200537.
    EXPECT_EQ(Scan("BollettaConsegna", 37), "CODE-128:0200537\n");
    EXPECT_EQ(Scan("BollettaRitiro", 12), "CODE-128:1200512\n");
#else
    // Reported as skipped, so a build without HTML_TO_PDF does not look as if the barcode had been
    // read.
    GTEST_SKIP() << "built without the window, which puts prints on paper";
#endif
}

}  // namespace
}  // namespace velonte
