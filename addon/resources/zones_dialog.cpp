/*
 * Lays out the form for a zone, with a static text for the description of the zone it belongs to
 * and of its line.
 */
#include "addon/resources/zones_dialog.h"

namespace velonte {

DialogResource ZonesDialog() {
    using namespace dialog;
    using namespace ids::zone;
    // clang-format off
    return Dialog(Form, "Zone",
        Row(Edit("Codice", Codice)),
        Row(Edit("Descrizione", Descrizione)),
        Row(Edit("Zona Appartenenza", ZonaAppartenenza), Static(ZonaAppartenenzaDescrizione)),
        Row(Edit("Linea", CodiceLinea), Static(LineaDescrizione)));
    // clang-format on
}

}  // namespace velonte
