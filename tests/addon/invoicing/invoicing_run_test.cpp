/*
 * Runs the invoicing over small sets of waybills and checks what comes out: the lines and totals
 * of the invoices, the stamps on the waybills, which waybills are selected and how they are
 * grouped. The fixture loads two due waybills of C001 and opens the form with printing off; a test
 * may then add or change rows, since the run reads them when it starts. Real runs stamp the
 * waybills they bill, so a second one needs the invoice cancelled or other waybills, while trials
 * leave them due and can be repeated.
 */
#include "addon/tables/settings.h"
#include "host/erp/adm_fault.h"
#include "host/erp/fiscal_counters.h"
#include "host/erp/journal.h"
#include "tests/addon/invoicing/invoicing_office.h"

namespace velonte {
namespace {

// Two waybills of one customer, which one invoice bills: on the first the freight, a handling surcharge,
// a charge for delivery upstairs, advanced expenses and the stamp duty; on the second the freight, the
// fixed fee, the IAC surcharge and a stamp duty of its own. All is at 22 % but the advances and the stamp
// duties.
constexpr const char* TwoWaybills = R"(
[VlnBollette]
Anno | IdBolletta | Data       | Numero | Porto  | Bollettario | SegueFattura | Emessa | CodiceCliente | CodiceIVA | Divisa | DestRagSoc       | DestCitta | CodiceLinea | Nolo | AddGest | DirFisso | IAC  | Anticipata | CodiceIVAAnticipata | Bollo | CodiceIVABollo
2005 | 1          | 2005-03-02 | 000001 | FRANCO | B1          | 1            | 1      | C001          | 22        | EUR    | Ferramenta Rossi | Monza     | L01         | 100  | 5       | 0        | 0    | 10         | E15                 | 2     | E15
2005 | 2          | 2005-03-04 | 000002 | FRANCO | B1          | 1            | 1      | C001          | 22        | EUR    | Vetreria Bassi   | Lecco     | L02         | 50   | 0       | 3        | 1.50 | 0          | E15                 | 1.29  | E15

[VlnBolletteSpese]
Anno | IdBolletta | Ritiro | Riga | CodiceSpesa | Importo
2005 | 1          | 0      | 1    | PIANO       | 8
2005 | 1          | 0      | 2    | PREAVV      | 0
)";

// Waybills 2005/1 and 2005/2 of C001 are due at the start of each test here, so a test that adds
// rows must allow for them: by expecting them on an invoice, or by a period, customer or number
// range that leaves them out.
class InvoicingRun : public InvoicingOffice {
protected:
    InvoicingRun() {
        Load(TwoWaybills);
        // This holds for real runs; a trial prints all the same.
        Invoicing().Set(Stampate, false);
    }

    // As the cancellation of an invoice will: it goes, and its waybills are due again.
    static void CancelInvoice(const InvoiceRecord& invoice) {
        TOrbBollette waybill;
        // The stamps are cleared so that the next run finds these waybills due: 0 stands for no
        // invoice. Left as they were, they would name an invoice that no longer exists.
        TableCursor(waybill).Where(waybill.IdFattura, invoice.Id).UpdateAll({{waybill.IdFattura, 0}});
        MessageCollector messages;
        // A failed ASSERT leaves only this helper, not the test that called it, so callers check
        // the number of invoices again after the next run.
        ASSERT_TRUE(HostDeleteDocument<ADMDocVenObj>(invoice.Id, messages)) << messages.Text();
    }
};

// 100 + 5 + 8 + 50 + 3 + 1,50 = 167,50 at 22 % gives 36,85 of VAT; the advances add 10,00 without VAT, and
// the stamp duties 2,00 and 1,29 add up to 3,29 and go to the total only: 177,50 + 36,85 + 3,29 = 217,64.
TEST_F(InvoicingRun, DetailAndSummaryBillTheSameAmountsWithALineForEachVatCodeInTheSummary) {
    clerk.Run();
    ASSERT_EQ(Invoices().size(), 1);
    const InvoiceRecord detailed = Invoices()[0];
    // Each waybill opens with two description lines, then come its charges. Amounts of zero give
    // no line, as with the PREAVV row and the fixed fee of the first waybill, and the stamp duties
    // have none either.
    EXPECT_THAT(
        Described(detailed),
        ElementsAre("B.C.2005/000001 del 02/03/2005", "FRANCO: Ferramenta Rossi", "Nolo 100,00 22",
                    "Addizionale di gestione 5,00 22", "Spese anticipate 10,00 E15",
                    "Consegna al piano 8,00 22", "B.C.2005/000002 del 04/03/2005", "FRANCO: Vetreria Bassi",
                    "Nolo 50,00 22", "Diritto fisso 3,00 22", "Aumento IAC 1,50 22"));
    EXPECT_EQ(detailed.Party, "C001");
    // The advances count as taxable although they bear no tax: 167,50 + 10,00. The tax is reckoned
    // on the 167,50 only.
    EXPECT_EQ(detailed.Totals.Taxable, 177.50);
    EXPECT_EQ(detailed.Totals.Tax, 36.85);
    EXPECT_EQ(detailed.Totals.StampDuty, 3.29);
    EXPECT_EQ(detailed.Totals.StampDutyVatCode, "E15");
    EXPECT_EQ(detailed.Totals.Total, 217.64);
    EXPECT_TRUE(detailed.Issued && detailed.Posted);
    EXPECT_EQ(InvoiceOf(1), detailed.Id);
    EXPECT_EQ(InvoiceOf(2), detailed.Id);
    EXPECT_EQ(clerk.Number(TotaleFattureGenerate), 1);
    EXPECT_EQ(clerk.Number(TotaleBolletteFatturate), 2);
    EXPECT_EQ(clerk.Text(NumeroFattura), detailed.Number.Get());

    CancelInvoice(detailed);
    // The same two waybills are billed again, now with one sum for each VAT code in place of the
    // single charges.
    clerk.Set(DettaglioBollette, false).Run();
    ASSERT_EQ(Invoices().size(), 1);
    const InvoiceRecord summed = Invoices()[0];
    // The waybills' description lines stay in the summary; only the priced lines are merged,
    // 167,50 at 22 and 10,00 at E15.
    EXPECT_THAT(Described(summed),
                ElementsAre("B.C.2005/000001 del 02/03/2005", "FRANCO: Ferramenta Rossi",
                            "B.C.2005/000002 del 04/03/2005", "FRANCO: Vetreria Bassi",
                            "Viaggi effettuati per vostro conto nel mese di: Marzo 167,50 22",
                            "Viaggi effettuati per vostro conto nel mese di: Marzo 10,00 E15"));
    EXPECT_EQ(summed.Totals.Taxable, 177.50);
    EXPECT_EQ(summed.Totals.Tax, 36.85);
    EXPECT_EQ(summed.Totals.Total, 217.64);
}

// The charges of an invoice's waybills are read several waybills at a time: each charge still goes to its
// own waybill, in the order of its rows, and none comes from a pickup or another year of the same number.
TEST_F(InvoicingOffice, ChargesReadTogetherGoEachToItsOwnWaybill) {
    // This test takes the base fixture because its waybills 1 and 2 would clash with those that
    // InvoicingRun loads. Waybill 1 has no charges, and the rows of waybill 3 are given as 2, then
    // 1, so the order of the file cannot pass for the order of the rows.
    Load(R"(
[VlnBollette]
Anno | IdBolletta | Data       | Numero | Porto  | Bollettario | SegueFattura | Emessa | CodiceCliente | CodiceIVA | Divisa | DestRagSoc | DestCitta | Nolo
2005 | 1          | 2005-03-02 | 000001 | FRANCO | B1          | 1            | 1      | C001          | 22        | EUR    | Rossi      | Monza     | 10
2005 | 2          | 2005-03-03 | 000002 | FRANCO | B1          | 1            | 1      | C001          | 22        | EUR    | Bassi      | Lecco     | 10
2005 | 3          | 2005-03-04 | 000003 | FRANCO | B1          | 1            | 1      | C001          | 22        | EUR    | Conti      | Como      | 10

[VlnBolletteSpese]
Anno | IdBolletta | Ritiro | Riga | CodiceSpesa | Importo
2005 | 2          | 0      | 1    | PIANO       | 8
2005 | 3          | 0      | 2    | PIANO       | 6
2005 | 3          | 0      | 1    | PIANO       | 4
2005 | 3          | 1      | 1    | PIANO       | 99
2004 | 3          | 0      | 1    | PIANO       | 77
)");
    Invoicing().Set(Stampate, false).Run();
    ASSERT_EQ(Invoices().size(), 1);
    // Waybill 3 shows 4,00 before 6,00, by row number. The 99 of the pickup and the 77 of 2004
    // appear nowhere, though both carry the number 3.
    EXPECT_THAT(Described(Invoices()[0]),
                ElementsAre("B.C.2005/000001 del 02/03/2005", "FRANCO: Rossi", "Nolo 10,00 22",
                            "B.C.2005/000002 del 03/03/2005", "FRANCO: Bassi", "Nolo 10,00 22",
                            "Consegna al piano 8,00 22", "B.C.2005/000003 del 04/03/2005", "FRANCO: Conti",
                            "Nolo 10,00 22", "Consegna al piano 4,00 22", "Consegna al piano 6,00 22"));
}

TEST_F(InvoicingRun, TheFreightLineCarriesTheShipmentTheTownOfTheOtherPartyAndTheJobOrderOfTheLine) {
    Change(WithKey<TOrbParametri>(0), [](TOrbParametri& settings) { settings.Com_Linea = 5; });
    // The form is already open at this point, and the run still bills the changed values.
    Change(WithKey<TOrbBollette>(2005, 1, false), [](TOrbBollette& waybill) {
        waybill.NumeroColli = 3;
        waybill.Peso = 42.5;
        waybill.PesoTassato = 50;
        waybill.VsRif = "ORD-7";
    });
    clerk.Run();
    const auto lines = LinesOf(Invoices().at(0));
    const InvoiceLineRecord& freight = lines.at(2);
    EXPECT_EQ(freight.Parcels, 3);
    EXPECT_EQ(freight.Weight, 42.5);
    EXPECT_EQ(freight.TaxedWeight, 50);
    EXPECT_EQ(freight.Reference, "02/03/2005 1");
    EXPECT_EQ(freight.CustomerReference, "ORD-7");
    EXPECT_EQ(freight.Town, "Monza");
    EXPECT_EQ(freight.JobOrder, "COM1");
    EXPECT_EQ(freight.CostCentre, "");
    EXPECT_EQ(lines.at(3).Town, "") << "only the freight goes somewhere";
}

// The first waybill goes on line L01, of job order COM1, and the second on L03, of COM2.
TEST_F(InvoicingRun, TheSummaryLinesTakeTheirJobOrderFromTheInvoicesLastWaybill) {
    Change(WithKey<TOrbParametri>(0), [](TOrbParametri& settings) { settings.Com_Linea = 5; });
    // The form groups over lines, so L01 and L03 still share one invoice and its summary has two
    // job orders to choose from.
    Change(WithKey<TOrbBollette>(2005, 2, false), [](TOrbBollette& waybill) { waybill.CodiceLinea = "L03"; });
    clerk.Set(DettaglioBollette, false).Run();
    const auto lines = LinesOf(Invoices().at(0));
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[4].JobOrder, "COM2");
    EXPECT_EQ(lines[5].JobOrder, "COM2");
}

TEST_F(InvoicingRun, ATrialPrintsItsInvoiceButLeavesNoInvoiceNoStampNoNumberAndNoEntry) {
    // Proposed before the trial, to be compared with the proposal after it: a number used up by
    // the trial would make them differ.
    const std::string nextNumber = FiscalSeries::OfVatRegister("VEN", 2005).Propose();
    RunTrial();
    EXPECT_THAT(Invoices(), IsEmpty());
    EXPECT_EQ(InvoiceOf(1), 0);
    EXPECT_EQ(InvoiceOf(2), 0);
    EXPECT_EQ(FiscalSeries::OfVatRegister("VEN", 2005).Propose(), nextNumber);
    JournalEntryRecord entry;
    // The whole journal is empty, not just the part for this invoice, since nothing was posted
    // before the trial.
    EXPECT_FALSE(TableCursor(entry).ReadFirst());
    // The counters report the trial's work as they would a real run's, although nothing of it is
    // stored.
    EXPECT_EQ(clerk.Number(TotaleFattureGenerate), 1);
    EXPECT_EQ(clerk.Number(TotaleBolletteFatturate), 2);
    const auto printed = clerk.Printed();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_THAT(printed[0].html, HasSubstr("Fattura di prova"));
    EXPECT_THAT(printed[0].html, HasSubstr("217,64"));
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
}

TEST_F(InvoicingRun, ATrialThatTheClerkDoesNotConfirmDoesNothing) {
    clerk.Set(FatturazioneDiProva, true).Run().No();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_THAT(clerk.Printed(), IsEmpty());
    EXPECT_EQ(clerk.Number(TotaleBolletteFatturate), 0);
}

TEST_F(InvoicingRun, AnIncompleteRangeOrAnEmptySelectionIsToldAndBillsNothing) {
    // The customers have a start but no end and the waybills have neither; both faults are told in
    // one box.
    clerk.Set(SelezioneClienti, true).Set(ClienteDa, "C001").Set(SelezioneBollette, true).Run();
    EXPECT_THAT(clerk.Boxes(), ElementsAre("Clienti non selezionati\nBollette non selezionate"));
    // Now the customers are complete, but the waybills have an end without a start, which is
    // refused as well.
    clerk.Set(ClienteA, "C001").Set(BollettaA, 9).Run();
    EXPECT_THAT(clerk.Boxes(), ElementsAre("Bollette non selezionate"));
    // The range 3 to 9 is complete and valid, but the loaded waybills are numbers 1 and 2, so the
    // selection comes out empty.
    clerk.Set(BollettaDa, 3).Run();
    EXPECT_THAT(clerk.Boxes(), ElementsAre("Nessuna bolletta da elaborare"));
    EXPECT_THAT(Invoices(), IsEmpty());
}

TEST_F(InvoicingRun, OnlyIssuedDeliveriesOfAReceiptBookThatAreDueAreBilledAndThoseInStorageWhenAskedFor) {
    // Each row fails one condition: 3 has no receipt book, 4 is not billed later, 5 is not issued,
    // 6 is a pickup, 7 is already on invoice 99, 8 is dated before the period that starts on 1
    // March, and 9 is in storage.
    Load(R"(
[VlnBollette]
Anno | IdBolletta | Ritiro | Data       | Bollettario | SegueFattura | Emessa | IdFattura | Giacente | CodiceCliente | CodiceIVA | Divisa | Porto
2005 | 3          | 0      | 2005-03-05 |             | 1            | 1      | 0         | 0        | C001          | 22        | EUR    | FRANCO
2005 | 4          | 0      | 2005-03-05 | B1          | 0            | 1      | 0         | 0        | C001          | 22        | EUR    | FRANCO
2005 | 5          | 0      | 2005-03-05 | B1          | 1            | 0      | 0         | 0        | C001          | 22        | EUR    | FRANCO
2005 | 6          | 1      | 2005-03-05 | B1          | 1            | 1      | 0         | 0        | C001          | 22        | EUR    | FRANCO
2005 | 7          | 0      | 2005-03-05 | B1          | 1            | 1      | 99        | 0        | C001          | 22        | EUR    | FRANCO
2005 | 8          | 0      | 2005-02-28 | B1          | 1            | 1      | 0         | 0        | C001          | 22        | EUR    | FRANCO
2005 | 9          | 0      | 2005-03-05 | B1          | 1            | 1      | 0         | 1        | C001          | 22        | EUR    | FRANCO
)");
    clerk.Run();
    const int invoice = Invoices().at(0).Id;
    const std::pair<int, int> billed[] = {{1, invoice}, {2, invoice}, {3, 0}, {4, 0},
                                          {5, 0},       {7, 99},      {8, 0}, {9, 0}};
    for (const auto& [waybill, by] : billed) EXPECT_EQ(InvoiceOf(waybill), by) << waybill;
    // InvoiceOf looks up deliveries only, so the pickup is read by its own key.
    EXPECT_EQ(Find<TOrbBollette>(2005, 6, true)->IdFattura, 0);

    // The second run finds 1 and 2 already stamped and bills waybill 9 alone, on an invoice that
    // follows the first in key order.
    clerk.Set(FatturaBolletteGiacenti, true).Run();
    EXPECT_EQ(InvoiceOf(9), Invoices().at(1).Id);
}

TEST_F(InvoicingRun, TheWaybillRangeHoldsInEachYearOfThePeriod) {
    Load(R"(
[VlnBollette]
Anno | IdBolletta | Data       | Bollettario | SegueFattura | Emessa | CodiceCliente | CodiceIVA | Porto
2004 | 4          | 2004-12-10 | B1          | 1            | 1      | C002          | 22        | FRANCO
2004 | 5          | 2004-12-11 | B1          | 1            | 1      | C002          | 22        | FRANCO
2005 | 10         | 2005-01-20 | B1          | 1            | 1      | C002          | 22        | FRANCO
2005 | 11         | 2005-01-21 | B1          | 1            | 1      | C002          | 22        | FRANCO
)");
    // The period crosses the year's end and leaves out the fixture's waybills of March. Of the
    // four rows, 5 of 2004 and 10 of 2005 sit on the limits of the range and are billed together;
    // 4 and 11 lie just outside.
    clerk.Set(DallaData, MakeDate(2004, 12, 1)).Set(AllaData, MakeDate(2005, 1, 31));
    clerk.Set(SelezioneBollette, true).Set(BollettaDa, 5).Set(BollettaA, 10).Run();
    const int invoice = Invoices().at(0).Id;
    EXPECT_EQ(Find<TOrbBollette>(2004, 4, false)->IdFattura, 0);
    EXPECT_EQ(Find<TOrbBollette>(2004, 5, false)->IdFattura, invoice);
    EXPECT_EQ(InvoiceOf(10), invoice);
    EXPECT_EQ(InvoiceOf(11), 0);
}

// Each case gives two waybills of one customer that differ in one key: one invoice while the key is
// grouped over, two when it is not. A currency of its own always makes an invoice of its own.
TEST_F(InvoicingRun, EachKeyThatIsNotGroupedOverStartsAnInvoiceOfItsOwn) {
    struct Case {
        // The tick box that groups over the key, or 0 for the currency, which has none.
        int grouping;
        std::string customer;
        std::string column;
        std::string first;
        std::string second;
    };
    const Case cases[] = {
        {RaggruppamentoBollettari, "C002", "Bollettario", "B1", "B2"},
        {RaggruppamentoPorti, "C003", "Porto", "FRANCO", "ASSEGN"},
        {RaggruppamentoLinee, "C004", "CodiceLinea", "L01", "L03"},
        {RaggruppamentoAutomezzi, "C005", "TargaAutomezzo", "AB123CD", "EF456GH"},
        {RaggruppamentoCodiciIVA, "C006", "CodiceIVA", "22", "10"},
        {0, "C007", "Divisa", "EUR", "USD"},
    };
    int number = 10;
    // Trials leave the waybills due, so the rows of earlier cases are still there. A customer for
    // each case, chosen through the range below, keeps a run to its own two waybills.
    for (const Case& grouped : cases) {
        SCOPED_TRACE(grouped.column);
        // For the receipt book, Porto and the VAT code the added column repeats one that the table
        // already has, and the later value must win. Otherwise both rows would hold B1, say, and
        // the trial without grouping would still make one invoice.
        Load(HostFormatText(R"(
[VlnBollette]
Anno | IdBolletta | Data       | Bollettario | SegueFattura | Emessa | CodiceCliente | CodiceIVA | Porto  | %s
2005 | %s         | 2005-03-07 | B1          | 1            | 1      | %s            | 22        | FRANCO | %s
2005 | %s         | 2005-03-08 | B1          | 1            | 1      | %s            | 22        | FRANCO | %s
)",
                            grouped.column, number, grouped.customer, grouped.first, number + 1,
                            grouped.customer, grouped.second));
        // Two numbers are used for each case: 10 and 11, then 12 and 13, up to 20 and 21 for the
        // currency.
        number += 2;
        clerk.Set(SelezioneClienti, true).Set(ClienteDa, grouped.customer).Set(ClienteA, grouped.customer);
        RunTrial();
        EXPECT_EQ(clerk.Number(TotaleFattureGenerate), grouped.grouping ? 1 : 2);
        if (grouped.grouping) {
            // Only this case's grouping is turned off. As the two waybills differ in nothing else
            // that is grouped over, the second invoice can come from this key alone.
            clerk.Set(FatturazioneDiProva, false).Set(grouped.grouping, false);
            RunTrial();
            EXPECT_EQ(clerk.Number(TotaleFattureGenerate), 2);
            // The form stays open for the next case, which expects one invoice from its first
            // trial and so needs the groupings ticked as at the opening.
            clerk.Set(FatturazioneDiProva, false).Set(grouped.grouping, true);
        }
        // Grouping changes the number of invoices, not of waybills: both are billed either way.
        EXPECT_EQ(clerk.Number(TotaleBolletteFatturate), 2);
        clerk.Set(FatturazioneDiProva, false);
        clerk.Printed();
    }
    // Eleven trials have run by now, two for each of the five groupings and one for the currency,
    // and none has left an invoice.
    EXPECT_THAT(Invoices(), IsEmpty());
}

}  // namespace
}  // namespace velonte
