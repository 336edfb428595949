/*
 * Builds the forms of two runs over dispatch lists, one that generates invoices and one that
 * generates commission movements. Both ask for a period, a range of drivers and a range of
 * dispatch lists, then end with a group that reports progress. The invoicing form adds the choices
 * about the invoices to be made.
 */
#include "addon/resources/driver_pay_dialogs.h"

namespace velonte {

// The left column says which dispatch lists to take, the right what becomes of the invoices. The
// progress group lies outside Beside, so it comes below both columns.
DialogResource DriverInvoicingDialog() {
    using namespace dialog;
    using namespace ids::driver_invoicing;
    // clang-format off
    return Dialog(Form, "Fatturazione Distinte",
        Beside(
            Stack(
                Group("Periodo",
                    Row(Edit("Dalla data", DallaData), Edit("alla data", AllaData))),
                Group("Codice autista",
                    Row(Check("Selezione", SelezioneAutisti)),
                    Row(Edit("da ...", AutistaDa), Edit("a ...", AutistaA))),
                Group("Distinte",
                    Row(Check("Selezione", SelezioneDistinte)),
                    Row(Edit("da ...", DistintaDa), Edit("a ...", DistintaA)))),
            Stack(
                Row(Check("Fatturazione di prova", FatturazioneDiProva)),
                Group("Le fatture saranno",
                    Row(Check("Emesse", Emesse), Check("Contabilizzate", Contabilizzate)),
                    Row(Check("Stampate", Stampate), Button("Fincati", Fincati))))),
        Group("Stato dell'elaborazione",
            Row(Static("Fornitore", Fornitore), Static(DescrizioneFornitore)),
            Row(Static("Distinta numero", NumeroDistinta), Static("del", DataDistinta)),
            Row(Static("Fattura numero", NumeroFattura), Static("del", DataFattura)),
            Row(Static("Totale distinte fatturate", TotaleDistinteFatturate)),
            Row(Static("Totale fatture generate", TotaleFattureGenerate))));
    // clang-format on
}

// Here Beside pairs only the driver and dispatch ranges, with the period above them. The captions
// "Selezione", "da ..." and "a ..." occur twice, so only the ids tell the two ranges apart. The
// progress rows name an agent where the invoicing form names a supplier, and the last total counts
// movements, not invoices.
DialogResource DriverCommissionsDialog() {
    using namespace dialog;
    using namespace ids::driver_commissions;
    // clang-format off
    return Dialog(Form, "Generazione Provvigioni Autisti",
        Group("Periodo",
            Row(Edit("Dalla data", DallaData), Edit("alla data", AllaData))),
        Beside(
            Group("Codice autista",
                Row(Check("Selezione", SelezioneAutisti)),
                Row(Edit("da ...", AutistaDa), Edit("a ...", AutistaA))),
            Group("Distinte",
                Row(Check("Selezione", SelezioneDistinte)),
                Row(Edit("da ...", DistintaDa), Edit("a ...", DistintaA)))),
        Group("Stato dell'elaborazione",
            Row(Static("Agente", AgenteCorrente), Static(DescrizioneAgente)),
            Row(Static("Distinta numero", NumeroDistinta), Static("del", DataDistinta)),
            Row(Static("Totale distinte fatturate", TotaleDistinteFatturate)),
            Row(Static("Totale movimenti generati", TotaleMovimentiGenerati))));
    // clang-format on
}

}  // namespace velonte
