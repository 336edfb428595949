/*
 * Lays out the form that asks for a period and a new VAT date, under a warning about what the
 * procedure changes, and shows its progress below.
 */
#include "addon/resources/vat_date_dialog.h"

namespace velonte {

// The warning has id 0, while the three status texts have ids of their own and can be addressed
// one by one. Its literals are joined into a single text.
DialogResource VatDateDialog() {
    using namespace dialog;
    using namespace ids::vat_date;
    // clang-format off
    return Dialog(Form, "Aggiornamento Data IVA",
        Row(Static("\nATTENZIONE!!!\n\nLa procedura che state per eseguire MODIFICA la data di\n"
                   "competenza dell'IVA di TUTTE le prime note DEFINITIVE\n"
                   "con DATA DEL DOCUMENTO compresa nel periodo\n"
                   "selezionato, registrate in 'Contabilità - Documenti Emessi'.", 0)),
        Group("Periodo",
            Row(Edit("Dalla data", DallaData), Edit("alla data", AllaData))),
        Row(Edit("Data comp. IVA dei documenti del periodo", DataCompIVA)),
        Row(Check("Anche \"Note di Credito\"", AncheNoteCredito)),
        Group("Stato dell'elaborazione",
            Row(Static("Fattura numero", NumeroFattura), Static("del", DataFattura)),
            Row(Static("Totale fatture aggiornate", TotaleFattureAggiornate))));
    // clang-format on
}

}  // namespace velonte
