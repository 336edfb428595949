/*
 * Gives the control ids and builders of the two driver pay forms. The two enums share many names,
 * so code that uses both must qualify them.
 */
#pragma once

#include "host/forms/dialog_resource.h"

namespace velonte {

namespace ids::driver_invoicing {
enum : int {
    Form = 31700,
    DallaData = 31701,
    AllaData = 31702,
    SelezioneAutisti = 31703,
    AutistaDa = 31704,
    AutistaA = 31705,
    SelezioneDistinte = 31706,
    DistintaDa = 31707,
    DistintaA = 31708,
    FatturazioneDiProva = 31709,
    Emesse = 31710,
    Contabilizzate = 31711,
    Stampate = 31712,
    Fincati = 31713,
    Fornitore = 31714,
    DescrizioneFornitore = 31715,
    NumeroDistinta = 31716,
    DataDistinta = 31717,
    NumeroFattura = 31718,
    DataFattura = 31719,
    TotaleDistinteFatturate = 31720,
    TotaleFattureGenerate = 31721,
};
}

namespace ids::driver_commissions {
// Up to DistintaA the ids sit 60 above their namesakes in driver_invoicing, 31768 against 31708,
// but then the lists part: NumeroDistinta is 31771 against 31716. No fixed offset maps one form to
// the other.
enum : int {
    Form = 31760,
    DallaData = 31761,
    AllaData = 31762,
    SelezioneAutisti = 31763,
    AutistaDa = 31764,
    AutistaA = 31765,
    SelezioneDistinte = 31766,
    DistintaDa = 31767,
    DistintaA = 31768,
    AgenteCorrente = 31769,
    DescrizioneAgente = 31770,
    NumeroDistinta = 31771,
    DataDistinta = 31772,
    TotaleDistinteFatturate = 31773,
    TotaleMovimentiGenerati = 31774,
};
}

DialogResource DriverInvoicingDialog();
DialogResource DriverCommissionsDialog();

}  // namespace velonte
