/*
 * Keeps a charge to one figure: with amount 10 and percentage 5, typing the 5 clears the 10.
 */
#include "addon/waybills/charge_rules.h"

#include "host/values/numbers.h"

namespace velonte {

ChargeFigures ChargeAmountOrPercentage(ChargeFigures figures, ChargeFigure typed) {
    if (typed == ChargeFigure::Amount && !IsZero(figures.amount)) figures.percentage = 0;
    if (typed == ChargeFigure::Percentage && !IsZero(figures.percentage)) figures.amount = 0;
    return figures;
}

}  // namespace velonte
