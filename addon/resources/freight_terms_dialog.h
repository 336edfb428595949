/*
 * Declares the freight term form's builder and its control ids, 31300 to 31310, with each
 * description numbered right after its code.
 */
#pragma once

#include "host/forms/dialog_resource.h"

namespace velonte {

namespace ids::freight_term {
enum : int {
    Form = 31300,
    Codice = 31301,
    Descrizione = 31302,
    AssegnaCliente = 31303,
    TipoBolletta = 31304,
    Bollettario = 31305,
    BollettarioDescrizione = 31306,
    RegistroIVA = 31307,
    RegistroIVADescrizione = 31308,
    ModelloContabile = 31309,
    ModelloContabileDescrizione = 31310,
};
}

DialogResource FreightTermsDialog();

}  // namespace velonte
