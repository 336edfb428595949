/*
 * Holds the ids of the contract form, of its two tab pages and of their column titles, with the
 * functions that build the three dialogs. The namespaces keep apart names that recur, such as Tab,
 * Grid and Percentuale.
 */
#pragma once

#include "host/forms/dialog_resource.h"

namespace velonte {

namespace ids::contract {
enum : int {
    Form = 31070,
    CodiceCliente = 31071,
    TipoContratto = 31072,
    Descrizione = 31073,
    UnMis = 31074,
    RapportoKG = 31075,
    RapportoPesoVolume = 31076,
    RapportoPesoSuperficie = 31077,
    RapportoPesoMetri = 31078,
    DirittoFisso = 31079,
    PercProvAss = 31080,
    MinProvAss = 31081,
    MaxProvAss = 31082,
    FissoGiacenza = 31083,
    GGFranchiGiac = 31084,
    GiacGiornaliera = 31085,
    GiacPeso = 31086,
    ClienteRagSoc = 31087,
    PercIAC = 31088,
    DirittoFissoFattura = 31089,
    Divisa = 31090,
    Merce = 31091,
    Imballo = 31092,
    ImballoDescrizione = 31093,
    Tabs = 31094,

    // These three ids resume beyond both pages' ranges, 31100 to 31106 and 31110 to 31123. A new
    // id for the form must stay clear of those.
    CaricaContrattoStandard = 31143,
    DuplicaZona = 31144,
    EliminaZona = 31145,
};
}

// The contract's charges, on their tab.
namespace ids::contract_charge {
enum : int {
    Tab = 31100,
    Grid = 31101,
    CodiceSpesa = 31102,
    CodiceSpesaDescrizione = 31103,
    TipoSpesa = 31104,
    Importo = 31105,
    Percentuale = 31106,
};
}

// The contract's bands, on their tab.
namespace ids::contract_band {
enum : int {
    Tab = 31110,
    Grid = 31111,
    CodiceZona = 31112,
    Descrizione = 31113,
    DaQta = 31114,
    AQta = 31115,
    Prezzo = 31116,
    Percentuale = 31117,
    TipoInoltro = 31118,
    PrezzoInoltro = 31119,
    MinimoScalare = 31120,
    PassoScalare = 31121,
    PrezzoMinimo = 31122,
    ViaggiResAbb = 31123,
};
}

// The titles of the grids' columns, in Columns.st.
namespace titles::contract {
// Only the first value is written; each later one is its predecessor plus one, so CodiceZona, five
// places on, is 0x16A1001E. Inserting or reordering a name shifts every title after it away from
// its entry.
enum : int {
    CodiceSpesa = 0x16A10019,
    CodiceSpesaDescrizione,
    TipoSpesa,
    Importo,
    SpesaPercentuale,
    CodiceZona,
    ZonaDescrizione,
    DaQta,
    AQta,
    Prezzo,
    ZonaPercentuale,
    TipoInoltro,
    PrezzoInoltro,
    MinimoScalare,
    PassoScalare,
    PrezzoMinimo,
    ViaggiResAbb,
};
}

DialogResource ContractsDialog();
DialogResource ContractBandsDialog();
DialogResource ContractChargesDialog();

}  // namespace velonte
