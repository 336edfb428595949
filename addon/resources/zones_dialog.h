/*
 * Gives the zone form its control ids, numbered from 31060 to 31066, and declares its builder.
 */
#pragma once

#include "host/forms/dialog_resource.h"

namespace velonte {

namespace ids::zone {
enum : int {
    Form = 31060,
    Codice = 31061,
    Descrizione = 31062,
    ZonaAppartenenza = 31063,
    ZonaAppartenenzaDescrizione = 31064,
    CodiceLinea = 31065,
    LineaDescrizione = 31066,
};
}

DialogResource ZonesDialog();

}  // namespace velonte
