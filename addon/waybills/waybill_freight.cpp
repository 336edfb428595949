/*
 * Hands the waybill and its charge rows to the pricing functions and passes on any message they
 * return; a pickup is left untouched.
 */
#include "addon/waybills/pricing.h"
#include "addon/waybills/waybill_document.h"

namespace velonte {

void COrbBolletteDoc::ComputeFreight(bool alsoCommission) {
    if (IsPickup) return;
    if (const PricingMessage message = PriceWaybill(Waybill(), ChargesBinding.Rows(), alsoCommission))
        Messages.AddMessage(*message);
    // Refreshes even when pricing returned a message.
    RefreshControls();
}

void COrbBolletteDoc::ComputeTotals(bool alsoCommission) {
    if (IsPickup) return;
    if (const PricingMessage message = PriceTotals(Waybill(), ChargesBinding.Rows(), alsoCommission))
        Messages.AddMessage(*message);
    RefreshControls();
}

}  // namespace velonte
