/*
 * Builds the euro conversion form, with a separate check for each of seven kinds of data, so that
 * they can be chosen independently, and one Static below for the state of the run.
 */
#include "addon/resources/euro_conversion_dialog.h"

namespace velonte {

DialogResource EuroConversionDialog() {
    using namespace dialog;
    using namespace ids::euro_conversion;
    // clang-format off
    return Dialog(Form, "Conversione EURO",
        Row(Check("Converti i PARAMETRI", ConvParametri)),
        Row(Check("Converti gli AUTISTI", ConvAutisti)),
        Row(Check("Converti le SPESE", ConvSpese)),
        Row(Check("Converti tutti i CONTRATTI", ConvContratti)),
        Row(Check("Converti tutte le bollette di RITIRO", ConvRitiro)),
        Row(Check("Converti tutte le bollette di CONSEGNA", ConvConsegna)),
        Row(Check("Converti le DISTINTE", ConvDistinte)),
        Group("Stato dell'elaborazione",
            Row(Static("Stato", Stato))));
    // clang-format on
}

}  // namespace velonte
