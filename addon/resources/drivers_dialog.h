/*
 * Declares the driver form's builder and its control ids, 31190 to 31205, where each description's
 * id directly follows that of the code it describes.
 */
#pragma once

#include "host/forms/dialog_resource.h"

namespace velonte {

namespace ids::driver {
enum : int {
    Form = 31190,
    Codice = 31191,
    Nome = 31192,
    CodiceLinea = 31193,
    LineaDescrizione = 31194,
    Agente = 31195,
    AgenteDescrizione = 31196,
    PercNolo = 31197,
    ImportoKm = 31198,
    ImportoRitiro = 31199,
    ImportoConsegna = 31200,
    Divisa = 31201,
    Commessa = 31202,
    CommessaDescrizione = 31203,
    Centro = 31204,
    CentroDescrizione = 31205,
};
}

DialogResource DriversDialog();

}  // namespace velonte
