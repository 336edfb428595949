#pragma once

#include <optional>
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

// A flat or percentage contract prices a zone by one band alone, whatever its bounds. Under every other
// type the quantity chooses among the zone's bands, so they must follow one another.
bool HasOneBandPerZone(TipoContratto type);

// The nearest band of the zone above that index, or below it, in the grid, which is the order in which
// the waybills read a zone's bands. Nothing when there is none.
std::optional<std::size_t> BandOfZoneAbove(std::span<const TOrbContrattiZone> bands, std::size_t index,
                                           std::string_view zone);
std::optional<std::size_t> BandOfZoneBelow(std::span<const TOrbContrattiZone> bands, std::size_t index,
                                           std::string_view zone);

// Before the band at that index leaves the zone, taken out or moved to another, the next band of the zone
// takes up where the band of the zone above it ends, or starts from 0 as the zone's first: the zone keeps
// no hole where the band was.
void CloseUpAfter(std::span<TOrbContrattiZone> bands, std::size_t leaving, std::string_view zone);

// What keeps the bands of a contract of that type from pricing as they should.
struct BandFault {
    enum class Kind {
        // A second band of a zone where one alone counts.
        ZoneRepeated,
        // A band that does not start where the band of its zone above it ends.
        Unchained,
        // A band that does not end beyond its start.
        Backwards,
    };
    Kind kind;
    std::size_t band;
};
// The first of them, in the order of the grid. A zone's first band may start from any quantity, as those
// of stored contracts may; those that the form makes start from 0.
std::optional<BandFault> FindBandFault(std::span<const TOrbContrattiZone> bands, TipoContratto type);

// How many times the zone of that band also stands beyond a band of another zone, above it and below
// it: each is a zone split in two.
int SplitsOfZone(std::span<const TOrbContrattiZone> bands, std::size_t index);

// The bands without a zone that follow that one, as "Duplica zona" leaves them, take its zone, its
// description and its lowest freight. The first band with a zone of its own ends them.
void CompleteDuplicatedBands(std::span<TOrbContrattiZone> bands, std::size_t index);

// A price raised, or lowered, by a percentage.
double IncreasedTariff(double price, double percentage);

}  // namespace velonte
