/*
 * Gives the VAT date form its control ids, inputs first and then progress texts, and declares its
 * builder.
 */
#pragma once

#include "host/forms/dialog_resource.h"

namespace velonte {

namespace ids::vat_date {
enum : int {
    Form = 31580,
    DallaData = 31581,
    AllaData = 31582,
    DataCompIVA = 31583,
    AncheNoteCredito = 31584,
    NumeroFattura = 31585,
    DataFattura = 31586,
    TotaleFattureAggiornate = 31587,
};
}

DialogResource VatDateDialog();

}  // namespace velonte
