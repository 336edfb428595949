/*
 * Prices a shipment on a tariff by computation alone, with no lookups and no state kept between
 * calls. PriceFreight hands each rule to one of five pricing functions. Rules that go by a taxable
 * quantity get it from TaxableQuantity and use it to pick a band, or to walk through the bands
 * when progressive; the flat and percentage rules take the first band. The price then passes
 * through the forwarding surcharge and, where the rule applies one, the band's minimum freight.
 */
#include "addon/waybills/freight_rules.h"

#include <algorithm>
#include <cmath>

namespace velonte {
namespace {

// The tolerance keeps a value that passes its limit only by floating-point error from counting as
// over it.
bool Exceeds(double value, double limit) { return value - limit >= Epsilon; }

// The last band takes whatever lies beyond it.
const Band& BandHolding(const Tariff& tariff, double quantity) {
    // The first band whose upper limit is not exceeded wins, so bands must be in ascending order;
    // `from` is not consulted. With bands up to 100 and up to 500, a quantity of 100 takes the
    // first, 300 the second, and 600 the second as well.
    const auto band =
        std::ranges::find_if(tariff.bands, [&](const Band& each) { return !Exceeds(quantity, each.to); });
    return band == tariff.bands.end() ? tariff.bands.back() : *band;
}

// Bulky goods pay for the room they take.
double RaisedToBulk(double quantity, const Tariff& tariff, const Shipment& shipment) {
    return std::max({quantity, shipment.volume * tariff.weightOfVolume,
                     shipment.surface * tariff.weightOfSurface, shipment.length * tariff.weightOfLength});
}

double TaxableQuantity(const Tariff& tariff, const Shipment& shipment) {
    // A typed quantity skips both the raising to bulk and the unit conversion, so it must already
    // be in the unit that the bands use.
    if (shipment.typedQuantity) return *shipment.typedQuantity;
    switch (tariff.rule) {
        using enum TipoContratto;
        case BracketByVolume:
        case ScaledByVolume:
        case ProgressiveByVolume:
            return RaisedToBulk(shipment.volume, tariff, shipment);
        case BracketByActualWeight:
        case ScaledByActualWeight:
            return RaisedToBulk(shipment.weight, tariff, shipment);
        default:
            // The comparison with bulk is made in kilograms and the unit applied afterwards. For
            // 200 kg and a volume of 2 that counts 300 each, 600 kg is taken, which is 6 in
            // quintals.
            return InWeightUnit(RaisedToBulk(shipment.weight, tariff, shipment), tariff.weightUnit);
    }
}

// Rounds up to a whole number of steps, if there is a step.
double RoundedUp(double quantity, double step) {
    if (!Exceeds(step, 0)) return quantity;
    // With a step of 10, 23 gives 20 and a remainder, so 30 is charged; 20 leaves no remainder and
    // stays 20.
    const double wholeSteps = std::trunc(quantity / step) * step;
    return IsZero(quantity - wholeSteps) ? quantity : wholeSteps + step;
}

// Below the minimum, the minimum itself is charged.
double ScaledQuantity(double quantity, double minimum, double step) {
    // The minimum is not rounded to the step: with a minimum of 25 and a step of 10, 18 becomes 25
    // but 26 becomes 30.
    return Exceeds(minimum, quantity) ? minimum : RoundedUp(quantity, step);
}

double WithForwarding(double price, const Band& band, const Shipment& shipment) {
    // Forwarding of this kind raises the unit price here, and ForwardedMeasure gives it 0, so it
    // is not charged a second time as a surcharge.
    const bool inTariff = shipment.forwarded && band.forwarding == TipoInoltro::InTariff;
    return inTariff ? price + band.forwardingPrice : price;
}

double UnitTariff(double price, const Band& band, const Shipment& shipment) {
    // An agreed tariff replaces the forwarding included in the price as well as the price itself.
    return shipment.agreedTariff.value_or(WithForwarding(price, band, shipment));
}

// A rule that has a taxable quantity takes it to be in the forwarding's unit of weight already.
double ForwardedMeasure(TipoInoltro kind, const Shipment& shipment, std::optional<double> taxableQuantity) {
    switch (kind) {
        using enum TipoInoltro;
        case InTariff:
            return 0;
        case Flat:
            return 1;
        case PerParcel:
            return shipment.parcels;
        case PerKilogram:
            return taxableQuantity.value_or(shipment.weight);
        case PerQuintal:
            return taxableQuantity.value_or(InWeightUnit(shipment.weight, RapportoKG::Quintals));
        case PerTonne:
            return taxableQuantity.value_or(InWeightUnit(shipment.weight, RapportoKG::Tonnes));
        case PerVolume:
            return shipment.volume;
        case PerSurface:
            return shipment.surface;
        case PerMetre:
            return shipment.length;
    }
    return 0;
}

Freight WithSurcharge(Freight freight, const Band& band, const Shipment& shipment) {
    if (shipment.forwarded) {
        freight.amount +=
            band.forwardingPrice * ForwardedMeasure(band.forwarding, shipment, freight.taxableQuantity);
    }
    return freight;
}

Freight WithSurchargeAndMinimum(Freight freight, const Band& band, const Shipment& shipment) {
    freight = WithSurcharge(freight, band, shipment);
    // The minimum is compared after the surcharge, which therefore counts towards it: 30 of
    // freight plus 10 of forwarding against a minimum of 50 gives 50, not 60.
    freight.amount = std::max(freight.amount, band.leastFreight);
    return freight;
}

// One price for the whole shipment.
Freight LumpSum(double price, std::optional<double> taxableQuantity = std::nullopt) {
    return {.amount = price, .unitTariff = price, .taxableQuantity = taxableQuantity};
}

// Only a subscription has a minimum freight for goods that are not forwarded.
Freight PriceByBracket(const Tariff& tariff, const Shipment& shipment) {
    const double quantity = TaxableQuantity(tariff, shipment);
    const Band& band = BandHolding(tariff, quantity);
    const Freight freight = LumpSum(UnitTariff(band.price, band, shipment), quantity);
    if (!shipment.forwarded && tariff.rule != TipoContratto::Subscription) return freight;
    return WithSurchargeAndMinimum(freight, band, shipment);
}

Freight PriceByParcel(const Tariff& tariff, const Shipment& shipment) {
    const Band& band = BandHolding(tariff, shipment.parcels);
    const double each = UnitTariff(band.price, band, shipment);
    // With `from` 5, a least freight of 20 and a price of 3, 8 parcels cost 20 + 3 * 3 = 29;
    // without the least freight, 24. As the least freight is already the base amount here, only
    // the surcharge follows.
    const double amount = Exceeds(band.leastFreight, 0)
                              ? band.leastFreight + each * (shipment.parcels - band.from)
                              : each * shipment.parcels;
    return WithSurcharge({.amount = amount, .unitTariff = each}, band, shipment);
}

// The quantity that a scaled band's price is for.
double PricedQuantity(const Band& band) {
    // Falling back to 1 for a band that starts at zero keeps PriceByScale from dividing by zero.
    if (!IsZero(band.leastQuantity)) return band.leastQuantity;
    return IsZero(band.from) ? 1 : band.from;
}

Freight PriceByScale(const Tariff& tariff, const Shipment& shipment) {
    const double measured = TaxableQuantity(tariff, shipment);
    const Band& band = BandHolding(tariff, measured);
    // Without a step the band's upper limit serves as one: in a band from 100 to 200, 130 is
    // charged as 200.
    const double quantity =
        ScaledQuantity(measured, band.leastQuantity, IsZero(band.step) ? band.to : band.step);
    const double unitTariff = UnitTariff(band.price, band, shipment);
    // A price of 50 for a least quantity of 100, with a step of 10, charges 123 as 130: 50 / 100 *
    // 130 = 65.
    const Freight freight{.amount = unitTariff / PricedQuantity(band) * quantity,
                          .unitTariff = unitTariff,
                          .taxableQuantity = quantity};
    return WithSurchargeAndMinimum(freight, band, shipment);
}

Freight PriceOnFirstBand(double price, const Tariff& tariff, const Shipment& shipment) {
    const Band& band = tariff.bands.front();
    return WithSurchargeAndMinimum(LumpSum(UnitTariff(price, band, shipment)), band, shipment);
}

// Each band prices its own share of the quantity, and the last one all that is left.
Freight PriceProgressively(const Tariff& tariff, const Shipment& shipment) {
    double quantity = TaxableQuantity(tariff, shipment);
    double remaining = quantity;
    double amount = 0;
    const Band* band = &tariff.bands.front();
    if (Exceeds(quantity, 0)) {
        // The loop stops at the band where the remainder fits, or at the last one. That band's
        // step, minimum quantity, forwarding and least freight then apply to the whole shipment.
        for (; band != &tariff.bands.back() && Exceeds(remaining, band->to - band->from); ++band) {
            amount += (band->to - band->from) * WithForwarding(band->price, *band, shipment);
            remaining -= band->to - band->from;
        }
        // Rounding up to the step is paid for; being raised to the minimum is not.
        const double scaled = ScaledQuantity(quantity, band->leastQuantity, band->step);
        // Take 0 to 100 at 1, then 100 to 500 at 0.5 with a step of 50. A quantity of 230 is
        // rounded to 250 and costs 100 + 150 * 0.5 = 175. With a minimum of 300 the quantity
        // returned is 300, but the amount is 100 + 130 * 0.5 = 165.
        if (!Exceeds(band->leastQuantity, quantity)) remaining += scaled - quantity;
        quantity = scaled;
        amount += remaining * WithForwarding(band->price, *band, shipment);
    }
    // An agreed tariff replaces the total of all the bands here; it is not multiplied by the
    // quantity.
    return WithSurchargeAndMinimum(LumpSum(shipment.agreedTariff.value_or(amount), quantity), *band,
                                   shipment);
}

}  // namespace

std::optional<Freight> PriceFreight(const Tariff& tariff, const Shipment& shipment) {
    // The pricing functions call front() and back() on the bands without checking, so an empty
    // list must stop here.
    if (tariff.bands.empty()) return std::nullopt;
    switch (tariff.rule) {
        using enum TipoContratto;
        case BracketByTaxableWeight:
        case BracketByActualWeight:
        case BracketByVolume:
        case Subscription:
            return PriceByBracket(tariff, shipment);
        case PerParcel:
            return PriceByParcel(tariff, shipment);
        case ScaledByTaxableWeight:
        case ScaledByActualWeight:
        case ScaledByVolume:
            return PriceByScale(tariff, shipment);
        case Flat:
            return PriceOnFirstBand(tariff.bands.front().price, tariff, shipment);
        case PercentOfValue:
            // A value of 2000 at 1.5 percent gives a price of 30. An agreed tariff replaces that
            // amount, not the percentage.
            return PriceOnFirstBand(shipment.value * tariff.bands.front().percentOfValue / 100, tariff,
                                    shipment);
        case ProgressiveByTaxableWeight:
        case ProgressiveByVolume:
            return PriceProgressively(tariff, shipment);
    }
    return std::nullopt;
}

double InWeightUnit(double kilograms, RapportoKG unit) {
    switch (unit) {
        using enum RapportoKG;
        case Kilograms:
            return kilograms;
        case TenKilograms:
            return kilograms / 10;
        case Quintals:
            return kilograms / 100;
        case Tonnes:
            return kilograms / 1000;
    }
    // A unit outside the enumeration leaves the weight in kilograms.
    return kilograms;
}

}  // namespace velonte
