/*
 * Builds the dispatch list's form and the page of rows shown with it. The form sets the header
 * edits and the barcode entry on the left, cost and linked records on the right, and a tab control
 * beneath; the page puts four totals above a grid.
 */
#include "addon/resources/dispatch_dialog.h"

namespace velonte {

using namespace dialog;
using namespace ids::dispatch;

// Tabs can stay unqualified because the id is called Pages; an id named Tabs would make the call
// ambiguous, since both namespaces are open for the whole file.
DialogResource DispatchListDialog() {
    // clang-format off
    return Dialog(Form, "Distinte",
        Beside(
            Stack(
                Row(Edit("Anno", Anno), Edit("Numero", IdDistinta), Edit("Data", Data), Edit("Divisa", Divisa)),
                Row(Edit("Autom.", TargaAutomezzo), Static(AutomezzoDescrizione)),
                Row(Edit("Autis.", CodiceAutista), Static(AutistaNome)),
                Row(Edit("Linea", CodiceLinea), Static(LineaDescrizione)),
                Row(Edit("Km Iniziali", KmIniziali), Edit("Km Finali", KmFinali)),
                Row(Edit("Descrizione", Descrizione)),
                Row(Edit("Annotazioni", Annotazioni)),
                Row(Edit("BarCode", BarCode).Width(20), Button("Ok", ReadBarcode))),
            Stack(
                Row(Edit("Costo", Costo)),
                Row(Edit("Id Fattura", IdFattura)),
                Row(Static(DescriFattura)),
                Row(Edit("Id Mov.Ag.", IdMovAgente)),
                Row(Static(DescriMovAgente)))),
        Tabs(Pages));
    // clang-format on
}

// RowsPage serves as the page's form id, while Rows is the grid placed on it.
DialogResource DispatchRowsPage() {
    // clang-format off
    return Dialog(RowsPage, "Bollette",
        Row(Static("Peso", TotPeso), Static("Volume", TotVolume), Static("Colli", TotNumeroColli),
            Static("Controvalore", TotControvalore)),
        Grid(Rows));
    // clang-format on
}

}  // namespace velonte
