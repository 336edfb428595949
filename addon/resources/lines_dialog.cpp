/*
 * Builds the line form: code and description, then order and cost centre, each with a Static for
 * its description.
 */
#include "addon/resources/lines_dialog.h"

namespace velonte {

DialogResource LinesDialog() {
    using namespace dialog;
    using namespace ids::line;
    // clang-format off
    return Dialog(Form, "Linee",
        Row(Edit("Codice", Codice)),
        Row(Edit("Descrizione", Descrizione)),
        Row(Edit("Commessa", Commessa), Static(CommessaDescrizione)),
        Row(Edit("Centro", Centro), Static(CentroDescrizione)));
    // clang-format on
}

}  // namespace velonte
