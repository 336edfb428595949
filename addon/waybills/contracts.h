#pragma once

#include "addon/tables/contract.h"
#include "addon/tables/contract_band.h"
#include "addon/tables/contract_charge.h"
#include "addon/tables/settings.h"
#include "addon/tables/waybill.h"

// What a waybill needs to know of the contracts.
namespace velonte {

// Names a contract, which need not exist.
struct ContractKey {
    std::string customer;
    TipoContratto type;
};

ContractKey OwnContract(const TOrbBollette& waybill);
ContractKey StandardContract(const TOrbBollette& waybill, const TOrbParametri& settings);

// The contract that prices the waybill: the standard one when the waybill is marked for it, else its
// customer's own.
ContractKey ContractOf(const TOrbBollette& waybill, const TOrbParametri& settings);

std::optional<TOrbContratti> FindContract(const ContractKey& contract);

// The standard contract stands in when the customer has none of the waybill's type, however the waybill
// is marked.
std::optional<TOrbContratti> FindOwnOrStandardContract(const TOrbBollette& waybill,
                                                       const TOrbParametri& settings);

std::vector<TipoContratto> ContractTypesOf(std::string_view customer);

// In the order of their rows.
std::vector<TOrbContrattiZone> BandsOf(const ContractKey& contract, std::string_view zone);
bool PricesZone(const ContractKey& contract, std::string_view zone);

// Empty when the contract prices no zone, or several.
std::string OnlyZoneOf(const ContractKey& contract);

// The nearest zone above this one that the contract prices. The climb ends even where the zones form a loop.
std::optional<std::string> PricedZoneAbove(const ContractKey& contract, std::string_view zone);

// In the order of their rows.
std::vector<TOrbContrattiSpese> ChargesOf(const ContractKey& contract);
// The first row with that charge.
std::optional<TOrbContrattiSpese> FindContractCharge(const ContractKey& contract, std::string_view charge);

}  // namespace velonte
