#pragma once

#include "addon/tables/waybill.h"
#include "addon/tables/waybill_charge.h"

// Prices a delivery waybill in memory, from its contract and the settings as they are now. A record
// marked `Ritiro` is a pickup, and is left alone. Nothing is written to the database.
namespace velonte {

// What the clerk has to be told: an exchange rate is missing, or a figure is too large to hold. The
// amounts that could not be worked out are then as they were, and the others are computed all the same.
// A failure of the database is thrown.
using PricingMessage = std::optional<std::string>;

// The freight, the tariff, the fixed fee and the taxable quantity, and then the totals. Without a
// customer or a zone, the freight, the fixed fee and a tariff that was not agreed go back to 0 instead;
// every other amount stays as it is.
[[nodiscard]] PricingMessage PriceWaybill(TOrbBollette& waybill, std::span<TOrbBolletteSpese> charges,
                                          bool alsoCommission);

// The IAC, the amounts of the percentage charges and the four totals, at the rates of the VAT codes that
// the waybill is billed under (billed_vat.h). Asked for, the commission on cash on delivery and the stamp
// duty, which brings its VAT code with it, come first.
[[nodiscard]] PricingMessage PriceTotals(TOrbBollette& waybill, std::span<TOrbBolletteSpese> charges,
                                         bool alsoCommission);

// The storage charge for goods held since that day. It does not touch the totals.
[[nodiscard]] PricingMessage PriceStorage(TOrbBollette& waybill, const DateValue& storedSince);

}  // namespace velonte
