/*
 * Declares the charge form's builder and its control ids, which run without gaps from 31050 to
 * 31056.
 */
#pragma once

#include "host/forms/dialog_resource.h"

namespace velonte {

namespace ids::charge {
enum : int {
    Form = 31050,
    Codice = 31051,
    Descrizione = 31052,
    Importo = 31053,
    Percentuale = 31054,
    CodiceArticolo = 31055,
    ArticoloDescrizione = 31056,
};
}

DialogResource ChargesDialog();

}  // namespace velonte
