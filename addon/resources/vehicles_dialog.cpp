/*
 * Lays out the vehicle form and the notes page, which is a separate dialog holding a single grid.
 * The form ends in the tab control Pages, and neither function depends on the other having run.
 */
#include "addon/resources/vehicles_dialog.h"

namespace velonte {

// The using directives stay inside the function because names such as Form and Descrizione recur
// in the id namespaces of other dialogs.
DialogResource VehiclesDialog() {
    using namespace dialog;
    using namespace ids::vehicle;
    // clang-format off
    return Dialog(Form, "Automezzi",
        Row(Edit("Targa", Targa), Edit("Descrizione", Descrizione)),
        Row(Edit("Autista", CodiceAutista), Static(AutistaNome), Edit("Km corr.", KmCorrente)),
        Beside(
            Group("Capacità",
                Row(Edit("Portata Kg", PortataKg)),
                Row(Edit("Capacità Mq", CapacitaMQ))),
            Group("Dimensioni",
                Row(Edit("Larghezza", Larghezza)),
                Row(Edit("Profondità", Profondita)),
                Row(Edit("Altezza", Altezza))),
            Group("Scadenze",
                Row(Edit("Scad.Bollo", ScadBollo)),
                Row(Edit("Scad.Assic.", ScadAssic)))),
        Row(Edit("Annotazioni", Annotazioni).Width(80)),
        Row(Edit("Commessa", Commessa), Static(CommessaDescrizione)),
        Row(Edit("Centro", Centro), Static(CentroDescrizione)),
        Tabs(Pages));
    // clang-format on
}

DialogResource VehicleNotesPage() {
    using namespace dialog;
    using namespace ids::vehicle;
    // Names just the grid; its columns are not set in the layout.
    return Dialog(NotesPage, "Note", Grid(Notes));
}

}  // namespace velonte
