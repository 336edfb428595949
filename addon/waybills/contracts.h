#pragma once

#include "addon/tables/contract_queries.h"
#include "addon/tables/settings.h"
#include "addon/tables/waybill.h"

// The contract that prices a waybill.
namespace velonte {

ContractKey OwnContract(const TOrbBollette& waybill);
ContractKey StandardContract(const TOrbBollette& waybill, const TOrbParametri& settings);

// The contract that prices the waybill: the standard one when the waybill is marked for it, else its
// customer's own.
ContractKey ContractOf(const TOrbBollette& waybill, const TOrbParametri& settings);

// The standard contract stands in when the customer has none of the waybill's type, however the waybill
// is marked.
std::optional<TOrbContratti> FindOwnOrStandardContract(const TOrbBollette& waybill,
                                                       const TOrbParametri& settings);

}  // namespace velonte
