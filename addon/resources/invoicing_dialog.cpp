/*
 * Builds the form of the run that invoices delivery notes. The left column selects by period,
 * customer and note; the right one holds the grouping options, the trial check and what is to
 * happen to the invoices. A progress group below both shows the current customer, note and
 * invoice, with two totals.
 */
#include "addon/resources/invoicing_dialog.h"

namespace velonte {

// Nesting sets the layout: Beside takes exactly two Stacks here, and each Stack lists its rows
// from the top. A new option belongs inside the second Stack; placed after it, it would become a
// third column. The customer and note ranges reuse the same captions, so check the ids when
// copying rows.
DialogResource InvoicingDialog() {
    using namespace dialog;
    using namespace ids::invoicing;
    // clang-format off
    return Dialog(Form, "Fatturazione Bollette",
        Beside(
            Stack(
                Group("Periodo",
                    Row(Edit("Dalla data", DallaData), Edit("alla data", AllaData))),
                Group("Codice cliente",
                    Row(Check("Selezione", SelezioneClienti)),
                    Row(Edit("da ...", ClienteDa), Edit("a ...", ClienteA))),
                Group("Bollette",
                    Row(Check("Selezione", SelezioneBollette)),
                    Row(Edit("da ...", BollettaDa), Edit("a ...", BollettaA)))),
            Stack(
                Row(Check("Raggruppamento bollettari", RaggruppamentoBollettari)),
                Row(Check("Raggruppamento porti", RaggruppamentoPorti)),
                Row(Check("Raggruppamento linee", RaggruppamentoLinee)),
                Row(Check("Raggruppamento automezzi", RaggruppamentoAutomezzi)),
                Row(Check("Raggrupp. Codici IVA", RaggruppamentoCodiciIVA)),
                Row(Check("Fattura bollette giacenti", FatturaBolletteGiacenti)),
                Row(Check("Dettaglio bollette", DettaglioBollette)),
                Row(Check("Fatturazione di prova", FatturazioneDiProva)),
                Group("Le fatture saranno",
                    Row(Check("Emesse", Emesse), Check("Contabilizzate", Contabilizzate)),
                    Row(Check("Stampate", Stampate), Check("Anteprima", Anteprima)),
                    Row(Button("Fincati", Fincati))))),
        Group("Stato dell'elaborazione",
            Row(Static("Cliente", ClienteCorrente), Static(DescriClienteCorrente)),
            Row(Static("Bolletta numero", NumeroBolletta), Static("del", DataBolletta)),
            Row(Static("Fattura numero", NumeroFattura), Static("del", DataFattura)),
            Row(Static("Totale bollette fatturate", TotaleBolletteFatturate)),
            Row(Static("Totale fatture generate", TotaleFattureGenerate))));
    // clang-format on
}

}  // namespace velonte
