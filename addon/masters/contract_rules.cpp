/*
 * Holds the rules on a contract's type and on the order of a zone's bands, as plain functions over
 * a span of rows that know nothing of the form. The searches above and below an index underlie
 * both the repair of a chain and the hunt for faults. Bands of a zone need not be adjacent for
 * these searches, so splits are counted separately.
 */
#include "addon/masters/contract_rules.h"

#include <algorithm>
#include <ranges>

namespace velonte {
namespace {

bool IsOneOf(TipoContratto type, std::initializer_list<TipoContratto> types) {
    return std::ranges::find(types, type) != types.end();
}

// Counts the bands of the zone that lie beyond a band of another zone, walking away from the index. A
// band without a zone is of another.
template <class Bands>
int ZoneBandsBeyondAnother(const Bands& bands, std::string_view zone) {
    int splits = 0;
    bool anotherZoneSeen = false;
    for (const TOrbContrattiZone& band : bands) {
        // The blank test matters when the zone sought is itself blank: blank bands would otherwise
        // match it. As it is, a band without a zone never counts as split.
        if (band.CodiceZona.IsBlank() || band.CodiceZona != zone) {
            anotherZoneSeen = true;
        } else if (anotherZoneSeen) {
            // Walking over A, B, A, A for zone A gives 2, one for each band past the B.
            ++splits;
        }
    }
    return splits;
}

}  // namespace

bool UsesWeightRatios(TipoContratto type) {
    using enum TipoContratto;
    return IsOneOf(type, {BracketByTaxableWeight, ScaledByTaxableWeight, Subscription,
                          ProgressiveByTaxableWeight, ProgressiveByVolume});
}

// Flat leaves only the price open. PercentOfValue opens the percentage in its place, along with
// the upper bound and the lowest freight.
TypedBandCells TypedBandCellsOf(TipoContratto type) {
    using enum TipoContratto;
    return {
        .upperBound = type != Flat,
        .price = type != PercentOfValue,
        .percentage = type == PercentOfValue,
        .scale = IsOneOf(type, {ScaledByTaxableWeight, ScaledByVolume, ScaledByActualWeight,
                                ProgressiveByTaxableWeight, ProgressiveByVolume}),
        .lowestFreight = type != Flat,
        .trips = type == Subscription,
    };
}

bool HasOneBandPerZone(TipoContratto type) {
    return type == TipoContratto::Flat || type == TipoContratto::PercentOfValue;
}

std::optional<std::size_t> BandOfZoneAbove(std::span<const TOrbContrattiZone> bands, std::size_t index,
                                           std::string_view zone) {
    // Tests before it decrements, so the walk runs from index - 1 down to 0 and the unsigned
    // counter is never used after wrapping; index 0 finds nothing.
    for (std::size_t above = index; above-- > 0;) {
        if (bands[above].CodiceZona == zone) return above;
    }
    return std::nullopt;
}

std::optional<std::size_t> BandOfZoneBelow(std::span<const TOrbContrattiZone> bands, std::size_t index,
                                           std::string_view zone) {
    for (std::size_t below = index + 1; below < bands.size(); ++below) {
        if (bands[below].CodiceZona == zone) return below;
    }
    return std::nullopt;
}

void CloseUpAfter(std::span<TOrbContrattiZone> bands, std::size_t leaving, std::string_view zone) {
    const auto below = BandOfZoneBelow(bands, leaving, zone);
    if (!below) return;
    const auto above = BandOfZoneAbove(bands, leaving, zone);
    bands[*below].DaQta = above ? bands[*above].AQta.Get() : 0.0;
}

std::optional<BandFault> FindBandFault(std::span<const TOrbContrattiZone> bands, TipoContratto type) {
    using enum BandFault::Kind;
    for (std::size_t index = 0; index < bands.size(); ++index) {
        const TOrbContrattiZone& band = bands[index];
        const auto above = BandOfZoneAbove(bands, index, band.CodiceZona.Get());
        if (HasOneBandPerZone(type)) {
            if (above) return BandFault{ZoneRepeated, index};
            continue;
        }
        // Bands 0-50 and 60-100 of one zone report the second. A zone's first band skips this
        // test, having nothing above it.
        if (above && band.DaQta != bands[*above].AQta) return BandFault{Unchained, index};
        // Equal bounds count as backwards too: a band 50-50 covers nothing.
        if (band.AQta <= band.DaQta) return BandFault{Backwards, index};
    }
    return std::nullopt;
}

int SplitsOfZone(std::span<const TOrbContrattiZone> bands, std::size_t index) {
    const std::string_view zone = bands[index].CodiceZona.Get();
    // Both walks start next to the band and leave it out. For the middle A of A, B, A, B, A each
    // side gives 1, so the result is 2.
    return ZoneBandsBeyondAnother(bands.first(index) | std::views::reverse, zone) +
           ZoneBandsBeyondAnother(bands.subspan(index + 1), zone);
}

void CompleteDuplicatedBands(std::span<TOrbContrattiZone> bands, std::size_t index) {
    const TOrbContrattiZone& typed = bands[index];
    for (TOrbContrattiZone& band : bands.subspan(index + 1)) {
        if (!band.CodiceZona.IsBlank()) return;
        // Bounds and prices are left alone, as the copies already carry those of the zone they
        // were made from.
        band.CodiceZona = typed.CodiceZona;
        band.Descrizione = typed.Descrizione;
        band.PrezzoMinimo = typed.PrezzoMinimo;
    }
}

// A price of 50 becomes 55 with 10 and 45 with -10.
double IncreasedTariff(double price, double percentage) { return price * (100 + percentage) / 100; }

}  // namespace velonte
