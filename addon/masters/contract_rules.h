#pragma once

#include <span>

#include "addon/tables/contract_band.h"

// What a contract's type lets the clerk type, and how the bands of one zone hold together.
namespace velonte {

// Whether the contract's weight scale and volumetric ratios count. Where they do not, the clerk may not
// type them.
bool UsesWeightRatios(TipoContratto type);

// The cells of a band that the clerk may type under a contract of that type. `DaQta` is never among
// them: it follows the band above.
struct TypedBandCells {
    bool upperBound;     // AQta
    bool price;          // Prezzo
    bool percentage;     // Percentuale
    bool scale;          // MinimoScalare, PassoScalare
    bool lowestFreight;  // PrezzoMinimo
    bool trips;          // ViaggiResAbb
};
TypedBandCells TypedBandCellsOf(TipoContratto type);

// A flat or percentage contract prices a zone by one band alone.
bool HasOneBandPerZone(TipoContratto type);

// How many times the zone of that band also stands beyond a band of another zone, above it and below
// it: each is a zone split in two.
int SplitsOfZone(std::span<const TOrbContrattiZone> bands, std::size_t index);

// The bands without a zone that follow that one, as "Duplica zona" leaves them, take its zone, its
// description and its lowest freight. The first band with a zone of its own ends them.
void CompleteDuplicatedBands(std::span<TOrbContrattiZone> bands, std::size_t index);

// A price raised, or lowered, by a percentage.
double IncreasedTariff(double price, double percentage);

}  // namespace velonte
