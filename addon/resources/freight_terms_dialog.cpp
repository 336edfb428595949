/*
 * Builds the freight term form, whose last three rows each pair a code with its description.
 */
#include "addon/resources/freight_terms_dialog.h"

namespace velonte {

// The two combo ids are written out in full, so lookup goes straight to the control ids whatever
// else is named AssegnaCliente or TipoBolletta.
DialogResource FreightTermsDialog() {
    using namespace dialog;
    using namespace ids::freight_term;
    // clang-format off
    return Dialog(Form, "Porti",
        Row(Edit("Codice", Codice)),
        Row(Edit("Descrizione", Descrizione)),
        Row(Combo("Assegna Cliente", ids::freight_term::AssegnaCliente)),
        Row(Combo("Tipo Bolletta", ids::freight_term::TipoBolletta)),
        Row(Edit("Bollettario", Bollettario), Static(BollettarioDescrizione)),
        Row(Edit("Registro IVA", RegistroIVA), Static(RegistroIVADescrizione)),
        Row(Edit("Modello Contabile", ModelloContabile), Static(ModelloContabileDescrizione)));
    // clang-format on
}

}  // namespace velonte
