#include "addon/resources/cancellation_dialogs.h"

namespace velonte {

DialogResource InvoiceCancellationDialog() {
    using namespace dialog;
    using namespace ids::invoice_cancellation;
    // clang-format off
    return Dialog(Form, "Annullamento Fatture",
        Row(Static("ATTENZIONE!!!\n\nLa procedura che state per eseguire CANCELLA le fatture\n"
                   "selezionate e rende nuovamente disponibili le BOLLETTE\nper una nuova fatturazione. ", 0)),
        Group("Fatture",
            Row(Edit("Dalla fattura", DallaFattura), Edit("Alla fattura", AllaFattura))),
        Group("Stato dell'elaborazione",
            Row(Static("Fattura numero", NumeroFattura), Static("del", DataFattura)),
            Row(Static("Totale fatture annullate", TotaleFattureAnnullate)),
            Row(Static("Bolletta numero", NumeroBolletta), Static("del", DataBolletta)),
            Row(Static("Totale bollette riaperte", TotaleBolletteRiaperte))));
    // clang-format on
}

DialogResource PurchaseInvoiceCancellationDialog() {
    using namespace dialog;
    using namespace ids::purchase_invoice_cancellation;
    // clang-format off
    return Dialog(Form, "Annullamento Fatture Passive",
        Row(Static("ATTENZIONE!!!\n\nLa procedura che state per eseguire CANCELLA le fatture\n"
                   "selezionate e rende nuovamente disponibili le DISTINTE\nper una nuova fatturazione. ", 0)),
        Row(Static("N.B.: Le fatture da cancellare devono essere presenti\nnel modulo acquisti, l'eventuale "
                   "registrazione contabile deve\nessere annullata manualmente e il flag contabilizzate in\n"
                   "manutenzione dei documenti di acquisto deve essere\ndisattivato manualmente.", 0)),
        Group("Fatture",
            Row(Edit("Dalla fattura", DallaFattura), Edit("Alla fattura", AllaFattura))),
        Group("Stato dell'elaborazione",
            Row(Static("Fattura numero", NumeroFattura), Static("del", DataFattura)),
            Row(Static("Totale fatture annullate", TotaleFattureAnnullate)),
            Row(Static("Distinta numero", NumeroDistinta), Static("del", DataDistinta)),
            Row(Static("Totale distinte riaperte", TotaleDistinteRiaperte))));
    // clang-format on
}

DialogResource CommissionCancellationDialog() {
    using namespace dialog;
    using namespace ids::commission_cancellation;
    // clang-format off
    return Dialog(Form, "Annullamento Provvigioni Autisti",
        Row(Static("ATTENZIONE!!!\n\nLa procedura che state per eseguire CANCELLA i movimenti\n"
                   "selezionati e rende nuovamente disponibili le DISTINTE\n"
                   "per una nuova generazione delle provvigioni. ", 0)),
        Row(Static("N.B.: I movimenti da cancellare devono essere presenti\nnel modulo vendite e devono "
                   "essere stati generati da\nuna distinta di consegna.", 0)),
        Group("Periodo",
            Row(Edit("Dalla data", DallaData), Edit("Alla data", AllaData))),
        Group("Stato dell'elaborazione",
            Row(Static("Codice agente", CodiceAgente), Static("Data", DataMovimento)),
            Row(Static("Totale movimenti annullati", TotaleMovimentiAnnullati)),
            Row(Static("Distinta numero", NumeroDistinta), Static("del", DataDistinta)),
            Row(Static("Totale distinte riaperte", TotaleDistinteRiaperte))));
    // clang-format on
}

}  // namespace velonte
