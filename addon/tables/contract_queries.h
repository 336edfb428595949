#pragma once

#include <optional>
#include <string>
#include <vector>

#include "addon/tables/contract.h"
#include "addon/tables/contract_band.h"
#include "addon/tables/contract_charge.h"

// What the contracts, their zone bands and their charges are asked.
namespace velonte {

// Names a contract, which need not exist.
struct ContractKey {
    std::string customer;
    TipoContratto type;

    bool operator==(const ContractKey&) const = default;
};

std::optional<TOrbContratti> FindContract(const ContractKey& contract);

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
