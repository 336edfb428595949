#include <regex>

#include "addon/invoicing/invoicing_form.h"
#include "host/erp/journal.h"
#include "host/forms/host_application.h"
#include "host/forms/layout_chooser.h"
#include "host/forms/toolbar.h"
#include "tests/addon/invoicing/invoicing_office.h"
#include "tests/support/books_are_whole.h"
#include "tests/support/command_output.h"

namespace velonte {
namespace {

// An invoice to C004, who pays in two instalments, with lines at 10 % and 22 % and advances without VAT,
// and two orders that it refers to. The VAT summary in the order of the codes:
//   10:  50,00 +  5,00 =  55,00     22: 100,00 + 22,00 = 122,00     E15: 10,00 + 0 = 10,00
class InvoicePrint : public InvoicingOffice {
protected:
    InvoicePrint() {
        MessageCollector messages;
        const auto invoice = HostStartDocument<ADMDocVenObj>(messages);
        invoice->ApplyCustomer("C004");
        invoice->AddPricedLine("NOLO", 100, "22");
        invoice->AddPricedLine("ADDGEST", 50, "10");
        invoice->AddPricedLine("ANTICIPI", 10, "E15");
        invoice->AddReference("Ordine", "12", DateValue(MakeDate(2005, 3, 1)));
        invoice->AddReference("Ordine", "14", DateValue(MakeDate(2005, 3, 3)));
        EXPECT_TRUE(invoice->SaveDocument()) << messages.Text();
        form.IdFatturaCorrente = invoice->GetHeader().Id;
        form.ClienteCorrente = "C004";
    }

    // The layout calls the function by that name with those arguments.
    ReportRequest Ask(std::string name, std::vector<Operand> arguments = {}) {
        ReportRequest request{.name = std::move(name), .arguments = std::move(arguments)};
        request.id = form.FindReportFunction(request);
        EXPECT_TRUE(form.AnswerReportFunction(request)) << request.name;
        return request;
    }

    COrbFatturazioneBolletteDoc& form = dynamic_cast<COrbFatturazioneBolletteDoc&>(
        HostApplication::Current()
            .OpenForm(HostApplication::Current().DocumentIdOf(typeid(COrbFatturazioneBolletteView)))
            .GetDocument());
};

TEST_F(InvoicePrint, TheFunctionsAreFoundByTheirNamesWhateverTheCase) {
    ReportRequest request{.name = "rigaiva"};
    EXPECT_EQ(form.FindReportFunction(request), 0x6C04003);
    request.name = "Bolletta";
    EXPECT_EQ(form.FindReportFunction(request), 0);
    request.id = 0x16A04001;
    EXPECT_FALSE(form.AnswerReportFunction(request));
    EXPECT_TRUE(request.result.IsNull());
    EXPECT_EQ(Ask("IdFattura").result, Operand(form.IdFatturaCorrente));
}

TEST_F(InvoicePrint, TheVatSummaryIsReadRowByRowAndTotalledAfterARow) {
    EXPECT_EQ(Ask("NumeroRigheIVA").result, Operand(3));
    struct Case {
        std::string function;
        int index;
        std::vector<Operand> answer;
    };
    const Case cases[] = {
        {"RigaIVA", 0, {0, 50.0, 5.0, "10", "IVA 10%", 55.0, 1}},
        {"RigaIVA", -2, {-2, 50.0, 5.0, "10", "IVA 10%", 55.0, 1}},
        {"RigaIVAInEuro", 1, {1, 100.0, 22.0, "22", "IVA 22%", 122.0, 1}},
        {"RigaIVAConNota",
         2,
         {2, 10.0, 0.0, "E15", "Escluso art. 15", 10.0,
          "Escluso dalla base imponibile ai sensi dell'art. 15 del DPR 633/72", 1}},
        {"RigaIVA", 3, {3, 0}},
        {"TotaleIVADopo", 0, {0, 110.0, 22.0, "", "Totale", 132.0, 1}},
        {"TotaleIVAInEuroDopo", -1, {-1, 160.0, 27.0, "", "Totale", 187.0, 1}},
        {"TotaleIVADopo", 2, {2, 0}},
    };
    for (const auto& [function, index, answer] : cases) {
        SCOPED_TRACE(function + " " + std::to_string(index));
        ReportRequest request = Ask(function, {index});
        request.arguments.push_back(request.result);
        EXPECT_EQ(request.arguments, answer);
    }
}

// An invoice in dollars, at 1,25 dollars to the euro on its date, has its VAT summary in both currencies:
//   10:  50,00 +  5,00 =  55,00 dollars, 40,00 + 4,00 = 44,00 euro
//   22: 100,00 + 22,00 = 122,00 dollars, 80,00 + 17,60 = 97,60 euro
TEST_F(InvoicePrint, AnInvoiceInDollarsGivesItsVatSummaryInEuroAsTheSecondGroup) {
    MessageCollector messages;
    const auto invoice = HostStartDocument<ADMDocVenObj>(messages);
    invoice->ApplyCustomer("C004");
    invoice->ApplyCurrency("USD");
    invoice->AddPricedLine("NOLO", 100, "22");
    invoice->AddPricedLine("ADDGEST", 50, "10");
    ASSERT_TRUE(invoice->SaveDocument()) << messages.Text();
    form.IdFatturaCorrente = invoice->GetHeader().Id;

    const std::pair<ReportRequest, std::vector<Operand>> cases[] = {
        {Ask("RigaIVA", {1}), {1, 100.0, 22.0, "22", "IVA 22%", 122.0}},
        {Ask("RigaIVAInEuro", {0}), {0, 40.0, 4.0, "10", "IVA 10%", 44.0}},
        {Ask("RigaIVAInEuro", {1}), {1, 80.0, 17.6, "22", "IVA 22%", 97.6}},
        {Ask("TotaleIVADopo", {-1}), {-1, 150.0, 27.0, "", "Totale", 177.0}},
        {Ask("TotaleIVAInEuroDopo", {-1}), {-1, 120.0, 21.6, "", "Totale", 141.6}},
    };
    for (const auto& [answer, expected] : cases) {
        SCOPED_TRACE(answer.name);
        EXPECT_EQ(answer.arguments, expected);
        EXPECT_EQ(answer.result, Operand(1));
    }
}

TEST_F(InvoicePrint, ReferencesAndInstalmentsAreReadByTheirNumbers) {
    EXPECT_EQ(Ask("UltimoRiferimento").result, Operand(2));
    EXPECT_EQ(Ask("Riferimento", {1}).result, Operand("Ordine n. 14 del 03/03/2005"));
    EXPECT_EQ(Ask("Riferimento", {2}).result, Operand(""));

    EXPECT_EQ(Ask("UltimaScadenza").result, Operand(2));
    const ReportRequest first = Ask("Scadenza", {0});
    const ReportRequest second = Ask("Scadenza", {1});
    EXPECT_EQ(first.result, Operand(1));
    EXPECT_EQ(first.arguments.at(2), Operand(MakeDate(2005, 4, 14)));
    EXPECT_EQ(
        std::get<double>(first.arguments.at(1).ToCell()) + std::get<double>(second.arguments.at(1).ToCell()),
        187);
    EXPECT_EQ(Ask("Scadenza", {2}).result, Operand(0));
}

// C004 has one note for its invoices.
TEST_F(InvoicePrint, TheCustomersNotesComeOneACallUntilThereIsNoneAndThenFromTheFirstAgain) {
    EXPECT_EQ(Ask("NotaCliente").arguments.at(0),
              Operand("Indicare il numero della fattura nella causale del bonifico."));
    EXPECT_EQ(Ask("NotaCliente").result, Operand(0));
    EXPECT_EQ(Ask("NotaCliente").result, Operand(1));
}

TEST_F(InvoicePrint, AnInvoiceThatIsNotThereHasNothingToTell) {
    form.IdFatturaCorrente = 0;
    EXPECT_EQ(Ask("NumeroRigheIVA").result, Operand(0));
    EXPECT_EQ(Ask("RigaIVA", {0}).result, Operand(0));
    EXPECT_EQ(Ask("UltimaScadenza").result, Operand(0));
    EXPECT_EQ(Ask("Scadenza", {0}).result, Operand(0));
}

}  // namespace
}  // namespace velonte

namespace velonte {
namespace {

using testing::Not;

// Twenty-two waybills, each of 40,00 of freight, 2,50 of handling and 8,00 for delivery upstairs: 50,50 each
// and 1.111,00 in all, with 244,42 of VAT at 22 % and 1.355,42 to pay in two instalments.
class LongInvoice : public InvoicingOffice {
protected:
    LongInvoice() {
        std::string waybills =
            "[VlnBollette]\n"
            "Anno | IdBolletta | Data       | Numero | Porto  | Bollettario | SegueFattura | "
            "Emessa | CodiceCliente | CodiceIVA | Divisa | Nolo | AddGest | DestRagSoc | DestCitta\n";
        std::string charges =
            "[VlnBolletteSpese]\nAnno | IdBolletta | Ritiro | Riga | CodiceSpesa | Importo\n";
        for (int number = 1; number <= 22; ++number) {
            waybills += HostFormatText(
                "2005 | %s | 2005-03-%s | %s | FRANCO | B1 | 1 | 1 | C004 | 22 | EUR | 40 | "
                "2.50 | Drogheria n. %s | Bologna\n",
                number, Padded(1 + number / 2, 2), Padded(number, 6), number);
            charges += HostFormatText("2005 | %s | 0 | 1 | PIANO | 8\n", number);
        }
        Load(waybills + "\n" + charges);
        Invoicing().Set(DallaData, MakeDate(2005, 3, 1)).Set(AllaData, MakeDate(2005, 3, 31));
    }

    static std::string Padded(int number, std::size_t digits) {
        const std::string text = std::to_string(number);
        return std::string(digits - text.size(), '0') + text;
    }
};

TEST_F(LongInvoice, IsPrintedWholeWithTheFirmTheCustomerTheVatSummaryTheTotalsAndTheDueDates) {
    clerk.Run();
    const auto printed = clerk.Printed();
    ASSERT_EQ(printed.size(), 1);
    const std::string& html = printed[0].html;
    EXPECT_EQ(printed[0].layout, "report\\Fattura.wrm");
    EXPECT_FALSE(printed[0].preview);
    for (const std::string part :
         {"Corriere Valdorna S.r.l.", "Pastificio Zanarelli S.r.l.", "Via delle Macine 27", "09990000104",
          "B.C.2005/000001 del 01/03/2005", "B.C.2005/000022 del 12/03/2005", "FRANCO: Drogheria n. 22",
          "IVA 22%", "1.111,00", "244,42", "1.355,42", "677,71", "14/04/2005", "14/05/2005",
          "Indicare il numero della fattura nella causale del bonifico.", "Consegna al piano"}) {
        EXPECT_THAT(html, HasSubstr(part));
    }
    EXPECT_THAT(html, Not(HasSubstr("Spese diverse"))) << "each charge is described by its own item";
}

// A lost copy is printed from the sales invoices as the run printed it, as often as it is asked for, the
// customer's notes each time.
TEST_F(LongInvoice, IsPrintedAgainFromTheSalesInvoicesWithTheSameFigures) {
    clerk.Open(RunFormFattureVendita);
    EXPECT_TRUE(clerk.IsLocked(commands::Print)) << "no invoice to print yet";
    clerk.Press(commands::ChooseLayout);
    EXPECT_EQ(clerk.Text(CLayoutChooserDlg::LayoutControl), "Fattura");
    clerk.Ok().Close();

    Invoicing().Run();
    const auto first = clerk.Printed();
    ASSERT_EQ(first.size(), 1);
    clerk.Open(RunFormFattureVendita);
    EXPECT_FALSE(clerk.IsLocked(commands::Print));
    for (int copy = 1; copy <= 2; ++copy) {
        SCOPED_TRACE(copy);
        const auto again = clerk.Press(commands::Print).Printed();
        ASSERT_EQ(again.size(), 1);
        EXPECT_EQ(again[0].layout, first[0].layout);
        EXPECT_TRUE(again[0].preview);
        EXPECT_EQ(again[0].html, first[0].html);
    }
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
}

}  // namespace
}  // namespace velonte

namespace velonte {
namespace {

using testing::AllOf;
using testing::Not;

// C008 is billed in dollars, at 1,25 to the euro in March 2005: freight at 22 % and at 10 %, advances
// without VAT under art. 15 and a stamp duty under the same code. C001 is billed in euro, with a stamp
// duty and no advances.
//
//   C008          dollars: taxable   VAT   total      euro: taxable   VAT   total
//   10                        50,00   5,00   55,00              40,00   4,00   44,00
//   22                       100,00  22,00  122,00              80,00  17,60   97,60
//   E15 advances               7,50   0,00    7,50               6,00   0,00    6,00
//   E15 stamp duty             2,00   0,00    2,00               1,60   0,00    1,60
//   taxable 157,50, VAT 27,00, stamp duty 2,00: 186,50 dollars;    126,00 + 21,60 + 1,60 = 149,20 euro
//
//   C001: 22 on 80,00 is 17,60; with 2,00 of stamp duty, 99,60 euro.
class InvoicesOnPaper : public InvoicingOffice {
protected:
    InvoicesOnPaper() {
        Load(R"(
[VlnBollette]
Anno | IdBolletta | Data       | Numero | Porto  | Bollettario | SegueFattura | Emessa | CodiceCliente | CodiceIVA | Divisa | DestRagSoc       | DestCitta | Nolo | Anticipata | CodiceIVAAnticipata | Bollo | CodiceIVABollo
2005 | 1          | 2005-03-02 | 000001 | FRANCO | B1          | 1            | 1      | C008          | 22        | USD    | Ferramenta Rossi | Monza     | 100  | 5.50       | E15                 | 2     | E15
2005 | 2          | 2005-03-04 | 000002 | FRANCO | B1          | 1            | 1      | C008          | 10        | USD    | Vetreria Bassi   | Lecco     | 50   | 2          | E15                 | 0     | E15
2005 | 3          | 2005-03-07 | 000003 | FRANCO | B1          | 1            | 1      | C001          | 22        | EUR    | Drogheria Conti  | Como      | 80   | 0          | E15                 | 2     | E15

[VlnIdentificatori]
Anno | TipoId | UltimaData | UltimoNumero
2005 | 0      | 2005-03-07 | 3

[ReceiptBookNumbers]
Code | Year | LastDate   | LastNumber
B1   | 2005 | 2005-03-07 | 3
)");
        Invoicing().Run();
        const auto printed = clerk.Printed();
        EXPECT_EQ(printed.size(), 2);
        for (const Clerk::Print& print : printed) html.push_back(print.html);
        // A print missing fails the expectations on it, not the whole program.
        html.resize(2);
    }

    // The words of the print, with one space between them.
    static std::string Words(const std::string& html) {
        return std::regex_replace(html, std::regex(R"((<[^>]*>|\s)+)"), " ");
    }

#ifdef HTML_TO_PDF
    // The lines of the print as they come on paper, with one space between the words of each.
    std::string OnPaper(const std::string& html) const {
        const std::string pdf = folder.Path("invoice.pdf");
        OutputOf(HostFormatText("'%s' '%s' '%s'", HTML_TO_PDF, folder.Write("invoice.html", html), pdf));
        return std::regex_replace(OutputOf(HostFormatText("pdftotext -layout '%s' -", pdf)),
                                  std::regex("[ \t]+"), " ");
    }
#endif

    // By customer: C001's invoice, then C008's.
    std::vector<std::string> html;
};

TEST_F(InvoicesOnPaper, AnInvoiceInDollarsShowsEachVatGroupAndTheTotalsInEuroBesideItsOwn) {
    EXPECT_THAT(Words(html[1]),
                AllOf(HasSubstr("Divisa USD"), HasSubstr("in USD in EUR"),
                      HasSubstr("10 IVA 10% 50,00 5,00 55,00 40,00 4,00 44,00"),
                      HasSubstr("22 IVA 22% 100,00 22,00 122,00 80,00 17,60 97,60"),
                      HasSubstr("USD EUR Imponibile 157,50 126,00 IVA 27,00 21,60 Bollo (E15) 2,00 1,60 "
                                "Totale fattura 186,50 149,20")));
    EXPECT_THAT(Words(html[0]), AllOf(HasSubstr("22 IVA 22% 80,00 17,60 97,60"),
                                      HasSubstr("Totale fattura EUR 99,60 "), Not(HasSubstr("in EUR"))));

    // The euro on paper are those that the books hold against the customer.
    const InvoiceRecord dollars = Invoices().at(1);
    JournalLineRecord line;
    ASSERT_TRUE(TableCursor(line).Where(line.Id, dollars.EntryId).Where(line.Party, "C008").ReadFirst());
    EXPECT_EQ(line.Amount, 149.20);
    EXPECT_EQ(line.CurrencyAmount, 186.50);
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

TEST_F(InvoicesOnPaper, TheVatSummaryGivesTheStampDutyARowOfItsOwnAndAddsUpToTheTotals) {
    EXPECT_THAT(Words(html[1]),
                HasSubstr("E15 Escluso art. 15 7,50 0,00 7,50 6,00 0,00 6,00 "
                          "Escluso dalla base imponibile ai sensi dell&apos;art. 15 del DPR 633/72 "
                          "E15 Bollo 2,00 0,00 2,00 1,60 0,00 1,60"));
    // Stamp duty alone under its code: its row carries the code's legal note.
    EXPECT_THAT(Words(html[0]),
                AllOf(HasSubstr("22 IVA 22% 80,00 17,60 97,60 E15 Bollo 2,00 0,00 2,00 Escluso dalla base"),
                      HasSubstr("Imponibile 80,00 IVA 17,60 Bollo (E15) 2,00 Totale fattura EUR 99,60"),
                      Not(HasSubstr("Escluso art. 15"))));

#ifdef HTML_TO_PDF
    // Each code and figure stands whole on its line of paper.
    const std::string paper = OnPaper(html[1]);
    for (const std::string line : {"Spese anticipate 1 5,50 E15\n", "Spese anticipate 1 2,00 E15\n",
                                   "E15 Escluso art. 15 7,50 0,00 7,50 6,00 0,00 6,00\n",
                                   "E15 Bollo 2,00 0,00 2,00 1,60 0,00 1,60\n"}) {
        EXPECT_THAT(paper, HasSubstr(line));
    }
#endif
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

}  // namespace
}  // namespace velonte
