/*
 * Declares the invoicing form's builder and its control ids, 31530 to 31559.
 */
#pragma once

#include "host/forms/dialog_resource.h"

namespace velonte {

namespace ids::invoicing {
enum : int {
    Form = 31530,
    DallaData = 31531,
    AllaData = 31532,
    SelezioneClienti = 31533,
    ClienteDa = 31534,
    ClienteA = 31535,
    SelezioneBollette = 31536,
    BollettaDa = 31537,
    BollettaA = 31538,
    RaggruppamentoBollettari = 31539,
    FatturazioneDiProva = 31540,
    Emesse = 31541,
    Contabilizzate = 31542,
    Stampate = 31543,
    Fincati = 31544,
    ClienteCorrente = 31545,
    DescriClienteCorrente = 31546,
    NumeroBolletta = 31547,
    DataBolletta = 31548,
    NumeroFattura = 31549,
    DataFattura = 31550,
    TotaleBolletteFatturate = 31551,
    TotaleFattureGenerate = 31552,
    // From here the numbers no longer follow the form's layout: RaggruppamentoPorti, 31553, sits
    // right under RaggruppamentoBollettari, 31539. Don't treat a span of ids as a block of
    // neighbouring controls.
    RaggruppamentoPorti = 31553,
    RaggruppamentoLinee = 31554,
    RaggruppamentoAutomezzi = 31555,
    FatturaBolletteGiacenti = 31556,
    Anteprima = 31557,
    RaggruppamentoCodiciIVA = 31558,
    DettaglioBollette = 31559,
};
}

DialogResource InvoicingDialog();

}  // namespace velonte
