/*
 * Declares the euro conversion form's builder and its control ids, numbered in the order the form
 * shows them.
 */
#pragma once

#include "host/forms/dialog_resource.h"

namespace velonte {

namespace ids::euro_conversion {
enum : int {
    Form = 31820,
    ConvParametri = 31821,
    ConvAutisti = 31822,
    ConvSpese = 31823,
    ConvContratti = 31824,
    ConvRitiro = 31825,
    ConvConsegna = 31826,
    ConvDistinte = 31827,
    Stato = 31828,
};
}

DialogResource EuroConversionDialog();

}  // namespace velonte
