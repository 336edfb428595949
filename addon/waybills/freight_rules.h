#pragma once

#include <optional>
#include <vector>

#include "addon/tables/enumerations.h"

// The twelve pricing rules. Every amount is in the waybill's currency, and none is rounded.
// docs/pricing.md gives each rule with an example.
namespace velonte {

struct Band {
    double from = 0;
    double to = 0;
    double price = 0;
    double percentOfValue = 0;
    TipoInoltro forwarding = TipoInoltro::InTariff;
    double forwardingPrice = 0;
    double leastQuantity = 0;
    double step = 0;
    // When pricing by the parcel it is instead the price of the first `from` parcels.
    double leastFreight = 0;
};

// What a contract asks for one zone.
struct Tariff {
    TipoContratto rule = TipoContratto::BracketByTaxableWeight;
    RapportoKG weightUnit = RapportoKG::Kilograms;
    // The kilograms that one unit of each counts for.
    double weightOfVolume = 0;
    double weightOfSurface = 0;
    double weightOfLength = 0;
    std::vector<Band> bands;
};

struct Shipment {
    int parcels = 0;
    double weight = 0;
    double volume = 0;
    double surface = 0;
    double length = 0;
    double value = 0;
    bool forwarded = false;
    // What the clerk typed in place of what the rule would compute.
    std::optional<double> typedQuantity;
    std::optional<double> agreedTariff;
};

struct Freight {
    double amount = 0;
    double unitTariff = 0;
    // Nothing for the rules that go by no quantity: per parcel, flat, and percentage of the value.
    std::optional<double> taxableQuantity;
};

// Nothing for a tariff without bands, or with a rule that is none of the twelve.
std::optional<Freight> PriceFreight(const Tariff& tariff, const Shipment& shipment);

double InWeightUnit(double kilograms, RapportoKG unit);

}  // namespace velonte
