/*
 * Builds the keys under which a waybill's contract is looked up. The own and the standard key
 * share the waybill's contract type and differ only in the customer code.
 */
#include "addon/waybills/contracts.h"

namespace velonte {

ContractKey OwnContract(const TOrbBollette& waybill) {
    return {waybill.CodiceCliente.Get(), waybill.TipoContratto};
}

ContractKey StandardContract(const TOrbBollette& waybill, const TOrbParametri& settings) {
    return {settings.CliContrStd.Get(), waybill.TipoContratto};
}

ContractKey ContractOf(const TOrbBollette& waybill, const TOrbParametri& settings) {
    return waybill.ContrattoStandard ? StandardContract(waybill, settings) : OwnContract(waybill);
}

std::optional<TOrbContratti> FindOwnOrStandardContract(const TOrbBollette& waybill,
                                                       const TOrbParametri& settings) {
    if (auto own = FindContract(OwnContract(waybill))) return own;
    // This can come back empty too, so the caller must test the result before using it.
    return FindContract(StandardContract(waybill, settings));
}

}  // namespace velonte
