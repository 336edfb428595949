/*
 * Builds the charge form as five captioned edits in four rows, the last pairing the article code
 * with an uncaptioned Static for its description.
 */
#include "addon/resources/charges_dialog.h"

namespace velonte {

DialogResource ChargesDialog() {
    using namespace dialog;
    using namespace ids::charge;
    // clang-format off
    return Dialog(Form, "Spese",
        Row(Edit("Codice", Codice)),
        Row(Edit("Descrizione", Descrizione)),
        Row(Edit("Importo", Importo), Edit("Percentuale", Percentuale)),
        Row(Edit("Codice Articolo", CodiceArticolo), Static(ArticoloDescrizione)));
    // clang-format on
}

}  // namespace velonte
