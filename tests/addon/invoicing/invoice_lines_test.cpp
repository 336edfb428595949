#include "addon/invoicing/invoicing_form.h"
#include "addon/tables/settings.h"
#include "host/erp/masters.h"
#include "host/forms/host_application.h"
#include "tests/addon/invoicing/invoicing_office.h"

namespace velonte {
namespace {

class InvoiceLines : public InvoicingOffice {
protected:
    InvoiceLines() { Invoicing().Set(Stampate, false); }

    std::vector<std::string> RunAndDescribe() {
        clerk.Run();
        EXPECT_THAT(clerk.Boxes(), IsEmpty());
        const auto invoices = Invoices();
        return invoices.size() == 1 ? Described(invoices[0]) : std::vector<std::string>{};
    }
};

// The fee is in lire, and 19.362,70 lire are 10,00 euro. The first waybill's contract has no fee, so the
// invoice takes it from the second's, and once.
TEST_F(InvoiceLines, TheContractFeeIsBilledOnceInTheInvoicesCurrency) {
    Load(R"(
[VlnContratti]
CodiceCliente | TipoContratto | Divisa | DirittoFissoFattura
C005          | 0             | EUR    | 0
C005          | 3             | ITL    | 19362.70

[VlnBollette]
Anno | IdBolletta | Data       | Numero | Porto  | Bollettario | SegueFattura | Emessa | CodiceCliente | TipoContratto | CodiceIVA | Divisa | Nolo | DestRagSoc
2005 | 1          | 2005-03-02 | 000001 | FRANCO | B1          | 1            | 1      | C005          | 0             | 22        | EUR    | 40   | Rossi
2005 | 2          | 2005-03-03 | 000002 | FRANCO | B1          | 1            | 1      | C005          | 3             | 22        | EUR    | 50   | Bassi
2005 | 3          | 2005-03-04 | 000003 | FRANCO | B1          | 1            | 1      | C005          | 3             | 22        | EUR    | 60   | Conti
)");
    EXPECT_THAT(
        RunAndDescribe(),
        ElementsAre("B.C.2005/000001 del 02/03/2005", "FRANCO: Rossi", "Nolo 40,00 22",
                    "Diritto fisso di fattura 10,00 22", "B.C.2005/000002 del 03/03/2005", "FRANCO: Bassi",
                    "Nolo 50,00 22", "B.C.2005/000003 del 04/03/2005", "FRANCO: Conti", "Nolo 60,00 22"));
}

// Advanced expenses keep their own code.
TEST_F(InvoiceLines, TheCustomersAlternativeVatCodeHoldsUpToAndIncludingItsDate) {
    Change(WithKey<CustomerRecord>(PartyKind::Customer, "C005"), [](CustomerRecord& customer) {
        customer.HasAlternativeVat = true;
        customer.AlternativeVatCode = "10";
        customer.AlternativeVatUntil = MakeDate(2005, 3, 3);
    });
    Load(R"(
[VlnBollette]
Anno | IdBolletta | Data       | Numero | Porto  | Bollettario | SegueFattura | Emessa | CodiceCliente | CodiceIVA | Divisa | Nolo | Anticipata | CodiceIVAAnticipata | DestRagSoc
2005 | 1          | 2005-03-03 | 000001 | FRANCO | B1          | 1            | 1      | C005          | 22        | EUR    | 100  | 5          | E15                 | Rossi
2005 | 2          | 2005-03-04 | 000002 | FRANCO | B1          | 1            | 1      | C005          | 22        | EUR    | 100  | 0          |                     | Bassi
)");
    EXPECT_THAT(RunAndDescribe(),
                ElementsAre("B.C.2005/000001 del 03/03/2005", "FRANCO: Rossi", "Nolo 100,00 10",
                            "Spese anticipate 5,00 E15", "B.C.2005/000002 del 04/03/2005", "FRANCO: Bassi",
                            "Nolo 100,00 22"));
}

// The freight was agreed, but the office has no item for agreed freight: it is billed as freight, which
// is kept in stock here and so makes a goods line. The commission, the pickup and the storage charges each
// have their own item: 40 + 4 + 6 + 7,50 = 57,50, and 12,65 of VAT at 22 % make 70,15.
TEST_F(InvoiceLines, AgreedFreightFallsBackOnTheFreightItemAndEachChargeOfTheWaybillHasItsItem) {
    Change(ReadSettings(), [](TOrbParametri& settings) { settings.NoloConcordato.Clear(); });
    Change(WithKey<ItemRecord>("NOLO"), [](ItemRecord& freight) { freight.IsStock = true; });
    Load(R"(
[VlnBollette]
Anno | IdBolletta | Data       | Numero | Porto  | Bollettario | SegueFattura | Emessa | CodiceCliente | CodiceIVA | Divisa | TariffaConcordata | Nolo | ImpProvv | AddebitoRitiro | AddebitoGiacenza | DestRagSoc
2005 | 1          | 2005-03-02 | 000001 | FRANCO | B1          | 1            | 1      | C001          | 22        | EUR    | 1                 | 40   | 4        | 6              | 7.50             | Rossi
)");
    EXPECT_THAT(RunAndDescribe(),
                ElementsAre("B.C.2005/000001 del 02/03/2005", "FRANCO: Rossi", "Nolo 40,00 22",
                            "Provvigione su contrassegno 4,00 22", "Addebito per ritiro 6,00 22",
                            "Addebito per giacenza 7,50 22"));
    const InvoiceRecord invoice = Invoices().at(0);
    const auto lines = LinesOf(invoice);
    std::vector<std::pair<std::string, LineKind>> items;
    for (std::size_t line = 2; line < lines.size(); ++line)
        items.emplace_back(lines[line].Item.Get(), lines[line].Kind.Get());
    EXPECT_THAT(
        items, ElementsAre(std::pair("NOLO", LineKind::Goods), std::pair("PROVV", LineKind::Service),
                           std::pair("RITIRO", LineKind::Service), std::pair("GIACENZA", LineKind::Service)));
    EXPECT_EQ(invoice.Totals.Taxable, 57.50);
    EXPECT_EQ(invoice.Totals.Tax, 12.65);
    EXPECT_EQ(invoice.Totals.Total, 70.15);
}

// A waybill whose freight term is not known has neither its line nor a town; a charge that the table of
// charges does not know is billed under its code, without an item.
TEST_F(InvoiceLines, WhatTheMastersDoNotKnowIsStillBilled) {
    Load(R"(
[VlnBollette]
Anno | IdBolletta | Data       | Numero | Porto  | Bollettario | SegueFattura | Emessa | CodiceCliente | CodiceIVA | Divisa | Nolo | DestRagSoc | DestCitta
2005 | 1          | 2005-03-02 | 000001 | FRANCO | B1          | 1            | 1      | C001          | 22        | EUR    | 40   | Rossi      | Monza
2005 | 2          | 2005-03-03 | 000002 | EXTRA  | B1          | 1            | 1      | C001          | 22        | EUR    | 50   | Bassi      | Lecco

[VlnBolletteSpese]
Anno | IdBolletta | Ritiro | Riga | CodiceSpesa | Importo
2005 | 2          | 0      | 1    | XYZ         | 4
2005 | 2          | 0      | 2    | SPONDA      | -12
)");
    EXPECT_THAT(RunAndDescribe(), ElementsAre("B.C.2005/000001 del 02/03/2005", "FRANCO: Rossi",
                                              "Nolo 40,00 22", "B.C.2005/000002 del 03/03/2005",
                                              "Nolo 50,00 22", "XYZ 4,00 22", "Sponda idraulica -12,00 22"));
    const auto lines = LinesOf(Invoices().at(0));
    EXPECT_EQ(lines.at(2).Town, "Monza");
    EXPECT_EQ(lines.at(4).Town, "");
    EXPECT_EQ(lines.at(5).Item, "");
}

// C004 has two notes for its invoices. A print that stopped after the first note left the rest unread;
// the next print starts from the first all the same.
TEST_F(InvoiceLines, EachPrintShowsAllTheCustomersNotes) {
    Load(R"(
[PartyNotes]
Kind | Code | Line | Printed | Text
0    | C004 | 2    | 1       | Merce viaggiante a rischio del committente.
0    | C004 | 3    | 0       | Cliente da sollecitare.

[VlnBollette]
Anno | IdBolletta | Data       | Numero | Porto  | Bollettario | SegueFattura | Emessa | CodiceCliente | CodiceIVA | Divisa | Nolo
2005 | 1          | 2005-03-02 | 000001 | FRANCO | B1          | 1            | 1      | C004          | 22        | EUR    | 40
)");
    auto& form =
        dynamic_cast<COrbFatturazioneBolletteDoc&>(HostApplication::Current().FrontForm()->GetDocument());
    form.ClienteCorrente = "C004";
    ReportRequest firstNote{.name = "NotaCliente"};
    firstNote.id = form.FindReportFunction(firstNote);
    ASSERT_TRUE(form.AnswerReportFunction(firstNote));

    clerk.Set(Stampate, true).Run();
    const auto printed = clerk.Printed();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_THAT(printed[0].html, HasSubstr("Indicare il numero della fattura nella causale del bonifico."));
    EXPECT_THAT(printed[0].html, HasSubstr("Merce viaggiante a rischio del committente."));
    EXPECT_THAT(printed[0].html, testing::Not(HasSubstr("sollecitare")));
}

}  // namespace
}  // namespace velonte
