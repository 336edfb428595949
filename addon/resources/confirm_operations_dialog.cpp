/*
 * Builds the dialog that offers four operations as checks beside the OK and cancel buttons, with
 * the print preview and layout choices below.
 */
#include "addon/resources/confirm_operations_dialog.h"

#include "host/forms/dialog.h"

namespace velonte {

// The ampersand marks each access key. "Stam&pa con anteprima" takes P because "&Stampa" already
// has S, so a new caption needs a letter other than E, M, C, S, A, P and F.
DialogResource ConfirmOperationsDialog() {
    using namespace dialog;
    using namespace ids::confirm_operations;
    // clang-format off
    return Dialog(Form, "Registrazione documento",
        Beside(
            Group("",
                Row(Check("&Emetti", Emetti)),
                Row(Check("&Movimenta", Movimenta)),
                Row(Check("&Contabilizza", Contabilizza)),
                Row(Check("&Stampa", Stampa))),
            Stack(
                Row(Button("OK", CParsedDialog::Ok)),
                Row(Button("&Annulla", CParsedDialog::Cancel)))),
        Group("",
            Row(Check("Stam&pa con anteprima", Anteprima), Button("&Fincati", Fincati))));
    // clang-format on
}

}  // namespace velonte
