#pragma once

#include "addon/tables/enumerations.h"
#include "host/erp/currencies.h"

// Which prices of a contract are for one unit of what it carries, and how finely each is kept.
namespace velonte {

// A price for each parcel, kilogram, cubic metre, metre or day becomes an amount to pay only once it is
// multiplied, so it keeps more decimals than the currency has: 1.549,37 lire a kilogram are 0,8002 euro.
inline constexpr int UnitPriceDecimals = 4;

enum class PriceKind {
    // What the shipment, a stop or an invoice costs, in the currency's decimals.
    Amount,
    PerUnit,
};

// A band's `Prezzo`: the freight of the whole shipment under the bracket, subscription and flat rules,
// the price of a parcel, of a set quantity or of one unit within the band under the others. A percentage
// contract does not use it.
PriceKind KindOfBandPrice(TipoContratto type);

// A band's `PrezzoInoltro`: charged once, or for each parcel or unit of a measure, or, added to the
// band's own price, of the same kind as that.
PriceKind KindOfForwardingPrice(TipoContratto type, TipoInoltro forwarding);

// A band's lowest freight, and the per-parcel rule's base price, are amounts under every rule.

// An amount to the decimals of that currency, a price for a unit to UnitPriceDecimals.
double RoundPrice(double price, PriceKind kind, const CurrencyContext& currency);

}  // namespace velonte
