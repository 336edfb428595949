/*
 * Answers questions about contracts, their zone bands and their charges by reading the tables
 * afresh on each call. A shared helper narrows a cursor to one contract, and each query adds its
 * own conditions.
 */
#include "addon/tables/contract_queries.h"

#include "addon/tables/zone.h"
#include "host/database/cursor.h"

namespace velonte {
namespace {

// Far more than any real hierarchy has, so it only ever cuts a loop short.
constexpr int MostZonesAbove = 50;

// Works for any record with CodiceCliente and TipoContratto fields. The cursor reads into the
// caller's row, so the row must outlive it.
template <class Row>
TableCursor RowsOf(const ContractKey& contract, Row& row) {
    TableCursor rows(row);
    rows.Where(row.CodiceCliente, contract.customer).Where(row.TipoContratto, contract.type);
    return rows;
}

}  // namespace

std::optional<TOrbContratti> FindContract(const ContractKey& contract) {
    return Find<TOrbContratti>(contract.customer, contract.type);
}

std::vector<TipoContratto> ContractTypesOf(std::string_view customer) {
    TOrbContratti contract;
    TableCursor contracts(contract);
    contracts.Select(contract.TipoContratto).Where(contract.CodiceCliente, customer);
    std::vector<TipoContratto> types;
    while (contracts.Next()) types.push_back(contract.TipoContratto);
    return types;
}

std::vector<TOrbContrattiZone> BandsOf(const ContractKey& contract, std::string_view zone) {
    TOrbContrattiZone band;
    return ReadAll(RowsOf(contract, band).Where(band.CodiceZona, zone), band);
}

// One band is enough, so nothing is read past the first.
bool PricesZone(const ContractKey& contract, std::string_view zone) {
    TOrbContrattiZone band;
    return RowsOf(contract, band).Where(band.CodiceZona, zone).ReadFirst();
}

std::string OnlyZoneOf(const ContractKey& contract) {
    TOrbContrattiZone band;
    if (!RowsOf(contract, band).ReadFirst()) return "";
    // Copied because the second query reads into the same band.
    const std::string zone = band.CodiceZona.Get();
    // Looking only for greater codes relies on the first row having the lowest one. With bands for
    // A, A and B, the first read gives A, B is found and the result is empty; with A and A it is
    // A.
    const bool hasOthers =
        RowsOf(contract, band).Where(band.CodiceZona, Comparison::Greater, zone).ReadFirst();
    return hasOthers ? "" : zone;
}

// The starting zone itself is never tested, only those above it.
std::optional<std::string> PricedZoneAbove(const ContractKey& contract, std::string_view zone) {
    std::string candidate(zone);
    for (int level = 0; level < MostZonesAbove; ++level) {
        const auto below = Find<TOrbZone>(candidate);
        // Stops at an unknown zone, at the top, or when the climb returns to its start. A loop
        // that leaves the start out, such as Z to A to B to A, is ended by the level limit
        // instead.
        if (!below || below->ZonaAppartenenza.IsBlank() || below->ZonaAppartenenza == zone) break;
        candidate = below->ZonaAppartenenza.Get();
        if (PricesZone(contract, candidate)) return candidate;
    }
    return std::nullopt;
}

std::vector<TOrbContrattiSpese> ChargesOf(const ContractKey& contract) {
    TOrbContrattiSpese charge;
    TableCursor charges = RowsOf(contract, charge);
    return ReadAll(charges, charge);
}

std::optional<TOrbContrattiSpese> FindContractCharge(const ContractKey& contract, std::string_view charge) {
    TOrbContrattiSpese row;
    if (!RowsOf(contract, row).Where(row.CodiceSpesa, charge).ReadFirst()) return std::nullopt;
    return row;
}

}  // namespace velonte
