/*
 * Lays out the form for a town, one row per field, with a static text beside each of the two zone
 * codes for its description.
 */
#include "addon/resources/towns_dialog.h"

namespace velonte {

DialogResource TownsDialog() {
    using namespace dialog;
    using namespace ids::town;
    // clang-format off
    return Dialog(Form, "Paesi",
        Row(Edit("C.A.P.", Codice)),
        Row(Edit("Descrizione", Descrizione)),
        Row(Edit("Zona (Provincia)", Zona), Static(ZonaDescrizione)),
        Row(Edit("Zona Diversa", ZonaDiversa), Static(ZonaDiversaDescrizione)),
        Row(Check("Inoltro in Provincia", Inoltro)));
    // clang-format on
}

}  // namespace velonte
