/*
 * Chooses between the customer's alternative VAT code and the waybill's own. The date tested is
 * the waybill's, not today's, so billing it later does not change the answer.
 */
#include "addon/waybills/billed_vat.h"

namespace velonte {

std::string BilledVatCode(const TOrbBollette& waybill, const std::optional<CustomerRecord>& customer) {
    return customer && customer->UsesAlternativeVatOn(waybill.Data) ? customer->AlternativeVatCode.Get()
                                                                    : waybill.CodiceIVA.Get();
}

std::string BilledVatCode(const TOrbBollette& waybill) {
    // Without a customer code there is nothing to look up.
    if (waybill.CodiceCliente.IsBlank()) return waybill.CodiceIVA.Get();
    return BilledVatCode(waybill, FindCustomer(waybill.CodiceCliente.Get()));
}

}  // namespace velonte
