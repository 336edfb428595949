#pragma once

#include "host/forms/dialog_resource.h"
#include "host/forms/strings.h"

namespace velonte {

namespace ids::confirm_operations {
enum : int {
    Form = 31810,
    Emetti = 31811,
    Stampa = 31812,
    Anteprima = 31813,
    Fincati = 31814,
    Movimenta = 31816,
    Contabilizza = 31817,
};
}

inline constexpr StringResource NoLayoutToPrint{31815,
                                                "Per ottenere la stampa è necessario impostare un fincato"};

// "Registrazione documento": what a save goes on to do.
DialogResource ConfirmOperationsDialog();

}  // namespace velonte
