/*
 * Sorts a contract's prices into whole amounts and unit prices, the forwarding price taking the
 * band price's kind when it is part of the tariff, and rounds each by its kind.
 */
#include "addon/waybills/unit_prices.h"

namespace velonte {

PriceKind KindOfBandPrice(TipoContratto type) {
    switch (type) {
        using enum TipoContratto;
        case PerParcel:
        case ScaledByTaxableWeight:
        case ScaledByVolume:
        case ScaledByActualWeight:
        case ProgressiveByTaxableWeight:
        case ProgressiveByVolume:
            return PriceKind::PerUnit;
        default:
            return PriceKind::Amount;
    }
}

PriceKind KindOfForwardingPrice(TipoContratto type, TipoInoltro forwarding) {
    switch (forwarding) {
        case TipoInoltro::InTariff:
            return KindOfBandPrice(type);
        case TipoInoltro::Flat:
            return PriceKind::Amount;
        default:
            return PriceKind::PerUnit;
    }
}

// With a currency of two decimals, 0,80017 is kept as 0,8002 for a unit and as 0,80 for an amount.
double RoundPrice(double price, PriceKind kind, const CurrencyContext& currency) {
    if (kind == PriceKind::Amount) return currency.Round(price);
    return RoundDecimals(price, UnitPriceDecimals);
}

}  // namespace velonte
