/*
 * Builds the driver form: code, name and line first, then a group of commission data, then the two
 * accounting references. Codes that refer to another record, such as the line or the agent, have
 * an uncaptioned Static beside them for the description.
 */
#include "addon/resources/drivers_dialog.h"

namespace velonte {

DialogResource DriversDialog() {
    using namespace dialog;
    using namespace ids::driver;
    // clang-format off
    return Dialog(Form, "Autisti",
        Row(Edit("Codice", Codice)),
        Row(Edit("Nome", Nome)),
        Row(Edit("Linea", CodiceLinea), Static(LineaDescrizione)),
        Group("Dati per Provvigioni",
            Row(Edit("Agente", Agente), Static(AgenteDescrizione)),
            Row(Edit("% Nolo", PercNolo)),
            Row(Edit("Importo a Km", ImportoKm)),
            Row(Edit("Importo per Ritiro", ImportoRitiro)),
            Row(Edit("Importo per Consegna", ImportoConsegna)),
            Row(Edit("Divisa", Divisa))),
        Row(Edit("Commessa", Commessa), Static(CommessaDescrizione)),
        Row(Edit("Centro", Centro), Static(CentroDescrizione)));
    // clang-format on
}

}  // namespace velonte
