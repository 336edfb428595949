/*
 * Builds the numbering form: year and identifier type, then the last date and number. TipoId is
 * qualified to name the control id explicitly.
 */
#include "addon/resources/identifiers_dialog.h"

namespace velonte {

DialogResource IdentifiersDialog() {
    using namespace dialog;
    using namespace ids::numbering;
    // clang-format off
    return Dialog(Form, "Identificatori",
        Row(Edit("Anno", Anno)),
        Row(Combo("Tipo Identificatore", ids::numbering::TipoId)),
        Row(Edit("Ultima Data", UltimaData)),
        Row(Edit("Ultimo Numero", UltimoNumero)));
    // clang-format on
}

}  // namespace velonte
