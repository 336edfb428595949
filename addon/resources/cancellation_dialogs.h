/*
 * Gives the control ids of three cancellation forms and the functions that build them. Each form
 * has its own namespace, since names such as Form and AllaFattura recur with different values.
 */
#pragma once

#include "host/forms/dialog_resource.h"

namespace velonte {

namespace ids::invoice_cancellation {
enum : int {
    Form = 31600,
    // The upper bound is numbered before the lower one here, the reverse of the purchase form, so
    // address both by name and never by offset from Form.
    AllaFattura = 31601,
    DallaFattura = 31602,
    NumeroFattura = 31603,
    DataFattura = 31604,
    TotaleFattureAnnullate = 31605,
    NumeroBolletta = 31606,
    DataBolletta = 31607,
    TotaleBolletteRiaperte = 31608,
};
}

namespace ids::purchase_invoice_cancellation {
enum : int {
    Form = 31740,
    DallaFattura = 31741,
    AllaFattura = 31742,
    NumeroFattura = 31743,
    DataFattura = 31744,
    TotaleFattureAnnullate = 31745,
    NumeroDistinta = 31746,
    DataDistinta = 31747,
    TotaleDistinteRiaperte = 31748,
};
}

namespace ids::commission_cancellation {
enum : int {
    Form = 31790,
    DallaData = 31791,
    AllaData = 31792,
    CodiceAgente = 31793,
    DataMovimento = 31794,
    TotaleMovimentiAnnullati = 31795,
    NumeroDistinta = 31796,
    DataDistinta = 31797,
    TotaleDistinteRiaperte = 31798,
};
}

DialogResource InvoiceCancellationDialog();
DialogResource PurchaseInvoiceCancellationDialog();
DialogResource CommissionCancellationDialog();

}  // namespace velonte
