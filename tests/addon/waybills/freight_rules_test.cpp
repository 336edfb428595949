/*
 * Runs PriceFreight on small hand-built tariffs and checks the freight, the unit tariff and the
 * taxable quantity it returns. Tables of cases go through ExpectFreights, whose tariffs carry only
 * a rule and its bands; the bulk and forwarding tests use BulkTariff, which adds a weight unit and
 * conversion weights. The last test covers tariffs that give no price. The tests share no state,
 * so their order is free.
 */
#include "addon/waybills/freight_rules.h"

#include <gmock/gmock.h>

namespace velonte {
namespace {

using enum TipoContratto;
using Bands = std::vector<Band>;

// One row of a table. An expected freight written with two numbers leaves the taxable quantity
// empty, which states that the rule reports none.
struct Case {
    std::string_view story;
    TipoContratto rule;
    Bands bands;
    Shipment shipment;
    Freight expected;
};

// A cubic metre counts for 300 kg, a square metre for 200 and a metre for 100; the unit is the quintal.
Tariff BulkTariff(TipoContratto rule, Bands bands) {
    // The three weights are positional: volume, then surface, then length.
    return {rule, RapportoKG::Quintals, 300, 200, 100, std::move(bands)};
}

void ExpectFreights(std::initializer_list<Case> cases) {
    for (const auto& [story, rule, bands, shipment, expected] : cases) {
        SCOPED_TRACE(story);
        // With no unit or bulk weights set, quantities come out as entered, so 100 kg is 100.
        // Where there is no price, value() throws and ends the test.
        const Freight freight = PriceFreight({.rule = rule, .bands = bands}, shipment).value();
        EXPECT_NEAR(freight.amount, expected.amount, 1e-9);
        EXPECT_NEAR(freight.unitTariff, expected.unitTariff, 1e-9);
        // -999 stands for an absent quantity, so absent matches only absent. No row may expect a
        // quantity near it; the lowest here is -5.
        EXPECT_NEAR(freight.taxableQuantity.value_or(-999), expected.taxableQuantity.value_or(-999), 1e-9);
    }
}

TEST(FreightRules, ABracketGivesOnePriceForTheWholeShipment) {
    const Bands bands = {{0, 100, 10}, {100, 500, 25}, {500, 1000, 40}};
    // The minimum of 15 counts only for forwarded goods or a subscription. Forwarded, 10 + 2 gives
    // a unit tariff of 12, and the amount alone rises to 15.
    const Bands atLeast15 = {{.to = 100, .price = 10, .forwardingPrice = 2, .leastFreight = 15}};
    ExpectFreights({
        {"upper bound included", BracketByTaxableWeight, bands, {.weight = 100}, {10, 10, 100}},
        {"noise is no excess", BracketByTaxableWeight, bands, {.weight = 100 + 1e-10}, {10, 10, 100}},
        {"just above it", BracketByActualWeight, bands, {.weight = 100.5}, {25, 25, 100.5}},
        {"beyond the last", BracketByTaxableWeight, bands, {.weight = 1200}, {40, 40, 1200}},
        {"by volume", BracketByVolume, bands, {.weight = 900, .volume = 3}, {10, 10, 3}},
        {"typed quantity", BracketByVolume, bands, {.volume = 3, .typedQuantity = 200}, {25, 25, 200}},
        {"agreed tariff", BracketByTaxableWeight, bands, {.weight = 1, .agreedTariff = 7}, {7, 7, 1}},
        {"no minimum", BracketByTaxableWeight, atLeast15, {.weight = 1}, {10, 10, 1}},
        {"minimum if forwarded",
         BracketByTaxableWeight,
         atLeast15,
         {.weight = 1, .forwarded = true},
         {15, 12, 1}},
        {"subscription minimum", Subscription, atLeast15, {.weight = 1}, {15, 10, 1}},
    });
}

TEST(FreightRules, ParcelsArePricedEachOrOnTopOfABasePrice) {
    const Bands plain = {{0, 2, 4}, {2, 10, 3}};
    // Here leastFreight is a base, and only parcels beyond the lower bound are priced on top: 5
    // parcels cost 20 + 3 × 3 = 29, or 20 + 3 × 4 = 32 when forwarded.
    const Bands based = {{0, 2, 4},
                         {.from = 2, .to = 10, .price = 3, .forwardingPrice = 1, .leastFreight = 20}};
    ExpectFreights({
        {"first band", PerParcel, plain, {.parcels = 2, .weight = 500}, {8, 4}},
        {"second band", PerParcel, plain, {.parcels = 5}, {15, 3}},
        {"base price", PerParcel, based, {.parcels = 5}, {29, 3}},
        {"forwarded", PerParcel, based, {.parcels = 5, .forwarded = true}, {32, 4}},
        {"the base is no minimum", PerParcel, based, {.parcels = 5, .agreedTariff = -1}, {17, -1}},
    });
}

TEST(FreightRules, AScaleRoundsUpAndChargesInProportion) {
    // Without a step or least quantity the bounds stand in: 120 rounds up to 200 by the upper
    // bound of 100, and divided by the lower bound of 50 it makes 4 units at 6, or 24.
    const Bands bare = {{0, 50, 8}, {50, 100, 6}};
    // The least quantity is also the divisor: 81 rounds up to 100, two units of 50 at 8. A weight
    // of 30 is raised to 50 and stays there, not going on to 60.
    const Bands stepped = {{.to = 1000, .price = 8, .leastQuantity = 50, .step = 20}};
    // Neither 0.1 nor 0.3 is exact in binary. A quantity already on a step must not slip to 0.4,
    // which would cost 12 instead of 9.
    const Bands fine = {{.to = 9, .price = 30, .step = 0.1, .leastFreight = 5}};
    ExpectFreights({
        {"step and divisor from the bounds", ScaledByTaxableWeight, bare, {.weight = 120}, {24, 6, 200}},
        {"band chosen before rounding",
         ScaledByTaxableWeight,
         {{.to = 50, .price = 8, .step = 40}, {50, 100, 6}},
         {.weight = 45},
         {640, 8, 80}},
        {"the minimum is not rounded", ScaledByTaxableWeight, stepped, {.weight = 30}, {8, 8, 50}},
        {"rounded up", ScaledByActualWeight, stepped, {.weight = 81}, {16, 8, 100}},
        {"agreed tariff", ScaledByActualWeight, stepped, {.weight = 81, .agreedTariff = 5}, {10, 5, 100}},
        {"on a step that no double holds", ScaledByVolume, fine, {.volume = 0.3}, {9, 30, 0.3}},
        {"minimum freight", ScaledByVolume, fine, {.volume = 0.05}, {5, 30, 0.1}},
        {"no step at all", ScaledByActualWeight, {{.price = 2}}, {.weight = 12.5}, {25, 2, 12.5}},
        {"negative quantity", ScaledByActualWeight, stepped, {.typedQuantity = -5}, {8, 8, 50}},
    });
}

TEST(FreightRules, FlatAndPercentageRulesKnowOnlyTheFirstBand) {
    // The second band's 99 would show up in the result if 500 kg or a value of 2000 selected a
    // band. An agreed tariff of 9 takes no forwarding on top and is then raised to 12.
    const Bands bands = {
        {.to = 1, .price = 30, .percentOfValue = 1.5, .forwardingPrice = 4, .leastFreight = 12},
        {1, 9999, 99, 99}};
    ExpectFreights({
        {"flat", Flat, bands, {.weight = 500}, {30, 30}},
        {"agreed below the minimum", Flat, bands, {.forwarded = true, .agreedTariff = 9}, {12, 9}},
        {"percentage", PercentOfValue, bands, {.value = 2000}, {30, 30}},
        {"forwarded", PercentOfValue, bands, {.value = 2000, .forwarded = true}, {34, 34}},
        {"minimum", PercentOfValue, bands, {.value = 100}, {12, 1.5}},
    });
}

TEST(FreightRules, ProgressiveBandsEachPriceTheirShare) {
    constexpr auto Rule = ProgressiveByTaxableWeight;
    const Band first{.to = 100, .price = 1, .forwardingPrice = 0.1, .leastFreight = 7};
    // The step of 10 takes 143 to 150, so the price is 100 × 1 + 50 × 0.5 = 125. Forwarding adds
    // 0.1 a unit in the first band, which enters the unit tariff (135), and a flat 4 in the
    // second, which enters only the amount (139).
    const Bands bands = {first, {100, 200, 0.5, 0, TipoInoltro::Flat, 4, 0, 10}};
    // Past the last bound the last band's price goes on, even for a band of no width: 300 costs
    // 100 + 200 × 0.5. The huge quantity rules out walking band by band in widths of 0.001. A
    // least quantity raises 150 to 200 in the result, yet only 150 is charged.
    ExpectFreights({
        {"within the first", Rule, bands, {.weight = 43}, {43, 43, 43}},
        {"ends on a bound", Rule, bands, {.weight = 100, .forwarded = true}, {110, 110, 100}},
        {"rounded in the last", Rule, bands, {.weight = 143}, {125, 125, 150}},
        {"last band again", ProgressiveByVolume, bands, {.volume = 250}, {175, 175, 250}},
        {"each band's own forwarding", Rule, bands, {.weight = 143, .forwarded = true}, {139, 135, 150}},
        {"agreed tariff", Rule, bands, {.weight = 143, .agreedTariff = 90}, {90, 90, 150}},
        {"raised to the minimum for free",
         Rule,
         {first, {.from = 100, .to = 200, .price = 0.5, .leastQuantity = 200}},
         {.weight = 150},
         {125, 125, 200}},
        {"last band without width", Rule, {first, {100, 100, 0.5}}, {.weight = 300}, {200, 200, 300}},
        {"huge quantity", Rule, {first, {100, 100.001, 0.5}}, {.weight = 1e14}, {5e13 + 50, 5e13 + 50, 1e14}},
        {"nothing to carry", Rule, bands, {}, {7, 0, 0}},
        {"negative quantity", Rule, bands, {.typedQuantity = -5}, {7, 0, -5}},
    });
}

TEST(FreightRules, BulkRaisesTheTaxableQuantity) {
    // The largest of the weight and its bulk equivalents wins: 0.5 cubic metres make 150 kg, below
    // 250, so 2.5 quintals stand. A typed quantity overrides them all. Rules by actual weight or
    // volume stay in kilograms, and by volume the 900 kg do not count.
    const std::tuple<TipoContratto, Shipment, double> cases[] = {
        {BracketByTaxableWeight, {.weight = 250, .volume = 0.5}, 2.5},
        {ScaledByTaxableWeight, {.weight = 250, .volume = 2}, 6},
        {Subscription, {.weight = 250, .volume = 2, .surface = 4}, 8},
        {ProgressiveByTaxableWeight, {.weight = 250, .surface = 4, .length = 9}, 9},
        {BracketByTaxableWeight, {.weight = 250, .volume = 2, .typedQuantity = 1}, 1},
        {BracketByActualWeight, {.weight = 250}, 250},
        {ScaledByActualWeight, {.weight = 250, .volume = 2}, 600},
        {BracketByVolume, {.weight = 900, .volume = 2}, 600},
    };
    for (const auto& [rule, shipment, quantity] : cases) {
        // A single default band has no step or minimum that could alter the quantity.
        EXPECT_EQ(PriceFreight(BulkTariff(rule, {{}}), shipment).value().taxableQuantity, quantity);
    }
}

TEST(FreightRules, ForwardingIsChargedByItsKind) {
    // Volume, surface and length each convert to 150 kg, so the real 250 kg remain the taxable
    // weight.
    const Shipment goods{
        .parcels = 3, .weight = 250, .volume = 0.5, .surface = 0.75, .length = 1.5, .forwarded = true};
    struct Surcharges {
        TipoInoltro kind;
        double onFlat;
        double onQuintals;
        double onKilograms;
    };
    // The flat rule has no quantity of its own, so forwarding converts the weight: 250 kg are 2.5
    // quintals or 0.25 tonnes, at 2 each. The weight rules multiply their own quantity as it is,
    // whichever weight unit the kind names: 2.5 × 2 = 5 in quintals, 250 × 2 = 500 in kilograms.
    const Surcharges cases[] = {
        {TipoInoltro::InTariff, 2, 2, 2},     {TipoInoltro::Flat, 2, 2, 2},
        {TipoInoltro::PerParcel, 6, 6, 6},    {TipoInoltro::PerKilogram, 500, 5, 500},
        {TipoInoltro::PerQuintal, 5, 5, 500}, {TipoInoltro::PerTonne, 0.5, 5, 500},
        {TipoInoltro::PerVolume, 1, 1, 1},    {TipoInoltro::PerSurface, 1.5, 1.5, 1.5},
        {TipoInoltro::PerMetre, 3, 3, 3},
    };
    for (const auto& [kind, onFlat, onQuintals, onKilograms] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        const Bands bands = {{.price = 10, .forwarding = kind, .forwardingPrice = 2}};
        EXPECT_EQ(PriceFreight(BulkTariff(Flat, bands), goods)->amount, 10 + onFlat);
        EXPECT_EQ(PriceFreight(BulkTariff(BracketByTaxableWeight, bands), goods)->amount, 10 + onQuintals);
        EXPECT_EQ(PriceFreight(BulkTariff(BracketByActualWeight, bands), goods)->amount, 10 + onKilograms);
        // The same price without the forwarded flag must stay at 10 for each kind.
        EXPECT_EQ(PriceFreight(BulkTariff(Flat, bands), {.parcels = 3, .weight = 250})->amount, 10);
    }
}

TEST(FreightRules, NoBandOrAnUnknownRulePricesNothing) {
    EXPECT_FALSE(PriceFreight({.rule = Flat}, {}));
    // This tariff does have a band, so the rule value alone is what leaves it without a price.
    EXPECT_FALSE(PriceFreight({.rule = static_cast<TipoContratto>(12), .bands = {{0, 100, 10}}}, {}));
}

}  // namespace
}  // namespace velonte
