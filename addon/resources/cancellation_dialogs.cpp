/*
 * Builds the forms of three cancellation runs from one shared layout. Each public function fills a
 * CancellationForm with its own ids, texts and rows, and CancellationDialog turns it into a
 * DialogResource: notices first, then the selection, then the progress group. A change to
 * CancellationDialog therefore reaches all three forms, while a change to one initialiser stays
 * with its own form.
 */
#include "addon/resources/cancellation_dialogs.h"

namespace velonte {
namespace {

using namespace dialog;

// Every cancellation's form reads the same way: what it is about to destroy and what the clerk has to have
// undone by hand first, what it selects, and how far it has gone.
struct CancellationForm {
    // The public functions fill these fields with designated initialisers, which C++ requires in
    // declaration order. Moving a field here means moving it in each of the three calls as well.
    int form;
    std::string title;
    std::vector<std::string> notices;
    // A single item, so a selection of several edits has to arrive already wrapped in a Group or
    // Row.
    DialogItem selection;
    // The document deleted last, and how many were.
    DialogItem lastDocument;
    DialogItem documentsDone;
    // The row made due again last, and how many were.
    DialogItem lastRow;
    DialogItem rowsDone;
};

// Takes the form by value so that its strings and items can be moved into the dialog instead of
// copied. The items are appended after Dialog has made the resource, because the number of notices
// varies from form to form.
DialogResource CancellationDialog(CancellationForm form) {
    DialogResource dialog = Dialog(form.form, std::move(form.title));
    std::vector<DialogItem>& items = dialog.content.items;
    // Each notice gets a row of its own, with 0 in place of a control id. Two notices thus put the
    // selection third and the progress group fourth.
    for (std::string& notice : form.notices) items.push_back(Row(Static(std::move(notice), 0)));
    items.push_back(std::move(form.selection));
    items.push_back(Group("Stato dell'elaborazione", std::move(form.lastDocument),
                          std::move(form.documentsDone), std::move(form.lastRow), std::move(form.rowsDone)));
    return dialog;
}

// Both parameters are control ids, not invoice numbers. They are passed separately because their
// order differs between the enums: AllaFattura is 31601 and DallaFattura 31602 for sales invoices,
// but 31742 and 31741 for purchase invoices.
DialogItem InvoiceRange(int from, int to) {
    return Group("Fatture", Row(Edit("Dalla fattura", from), Edit("Alla fattura", to)));
}

DialogItem LastInvoice(int number, int date) {
    return Row(Static("Fattura numero", number), Static("del", date));
}

}  // namespace

// The using directive stays inside the function because the sibling namespaces repeat names such
// as Form and NumeroFattura with other values.
DialogResource InvoiceCancellationDialog() {
    using namespace ids::invoice_cancellation;
    return CancellationDialog({
        .form = Form,
        .title = "Annullamento Fatture",
        .notices = {"ATTENZIONE!!!\n\nLa procedura che state per eseguire CANCELLA le fatture\n"
                    "selezionate e rende nuovamente disponibili le BOLLETTE\nper una nuova fatturazione. "},
        .selection = InvoiceRange(DallaFattura, AllaFattura),
        .lastDocument = LastInvoice(NumeroFattura, DataFattura),
        .documentsDone = Row(Static("Totale fatture annullate", TotaleFattureAnnullate)),
        .lastRow = Row(Static("Bolletta numero", NumeroBolletta), Static("del", DataBolletta)),
        .rowsDone = Row(Static("Totale bollette riaperte", TotaleBolletteRiaperte)),
    });
}

DialogResource PurchaseInvoiceCancellationDialog() {
    using namespace ids::purchase_invoice_cancellation;
    // Adjacent literals join into one string, so only the comma after the first text separates the
    // two notices. Dropping it would merge them into one row.
    return CancellationDialog({
        .form = Form,
        .title = "Annullamento Fatture Passive",
        .notices = {"ATTENZIONE!!!\n\nLa procedura che state per eseguire CANCELLA le fatture\n"
                    "selezionate e rende nuovamente disponibili le DISTINTE\nper una nuova fatturazione. ",
                    "N.B.: Le fatture da cancellare devono essere presenti\nnel modulo acquisti, l'eventuale "
                    "registrazione contabile deve\nessere annullata manualmente e il flag contabilizzate in\n"
                    "manutenzione dei documenti di acquisto deve essere\ndisattivato manualmente."},
        .selection = InvoiceRange(DallaFattura, AllaFattura),
        .lastDocument = LastInvoice(NumeroFattura, DataFattura),
        .documentsDone = Row(Static("Totale fatture annullate", TotaleFattureAnnullate)),
        .lastRow = Row(Static("Distinta numero", NumeroDistinta), Static("del", DataDistinta)),
        .rowsDone = Row(Static("Totale distinte riaperte", TotaleDistinteRiaperte)),
    });
}

DialogResource CommissionCancellationDialog() {
    using namespace ids::commission_cancellation;
    // The selection here is a period of dates, not a range of numbers, so the group is built in
    // place instead of through InvoiceRange.
    return CancellationDialog({
        .form = Form,
        .title = "Annullamento Provvigioni Autisti",
        .notices = {"ATTENZIONE!!!\n\nLa procedura che state per eseguire CANCELLA i movimenti\n"
                    "selezionati e rende nuovamente disponibili le DISTINTE\n"
                    "per una nuova generazione delle provvigioni. ",
                    "N.B.: I movimenti da cancellare devono essere presenti\nnel modulo vendite e devono "
                    "essere stati generati da\nuna distinta di consegna."},
        .selection = Group("Periodo", Row(Edit("Dalla data", DallaData), Edit("Alla data", AllaData))),
        .lastDocument = Row(Static("Codice agente", CodiceAgente), Static("Data", DataMovimento)),
        .documentsDone = Row(Static("Totale movimenti annullati", TotaleMovimentiAnnullati)),
        .lastRow = Row(Static("Distinta numero", NumeroDistinta), Static("del", DataDistinta)),
        .rowsDone = Row(Static("Totale distinte riaperte", TotaleDistinteRiaperte)),
    });
}

}  // namespace velonte
