/*
 * Declares the numbering form's builder and its control ids, 31210 to 31214.
 */
#pragma once

#include "host/forms/dialog_resource.h"

namespace velonte {

namespace ids::numbering {
enum : int {
    Form = 31210,
    Anno = 31211,
    TipoId = 31212,
    UltimaData = 31213,
    UltimoNumero = 31214,
};
}

DialogResource IdentifiersDialog();

}  // namespace velonte
