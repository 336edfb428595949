/*
 * Gives the town form its control ids, numbered from 31040 to 31047, and declares its builder.
 */
#pragma once

#include "host/forms/dialog_resource.h"

namespace velonte {

namespace ids::town {
enum : int {
    Form = 31040,
    Codice = 31041,
    Descrizione = 31042,
    Zona = 31043,
    ZonaDescrizione = 31044,
    ZonaDiversa = 31045,
    ZonaDiversaDescrizione = 31046,
    Inoltro = 31047,
};
}

DialogResource TownsDialog();

}  // namespace velonte
