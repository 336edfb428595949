/*
 * Declares the line form's builder and its control ids, 31290 to 31296.
 */
#pragma once

#include "host/forms/dialog_resource.h"

namespace velonte {

namespace ids::line {
enum : int {
    Form = 31290,
    Codice = 31291,
    Descrizione = 31292,
    Commessa = 31293,
    CommessaDescrizione = 31294,
    Centro = 31295,
    CentroDescrizione = 31296,
};
}

DialogResource LinesDialog();

}  // namespace velonte
