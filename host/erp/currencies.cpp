/*
 * Finds the rate of a currency on a day, and the decimals with which its amounts are shown and
 * rounded. A fixed rate comes before the dated ones, and a currency with neither raises an Error
 * instead of giving a zero. CurrencyContext keeps a currency with an optional source, and leaves
 * the arithmetic to CoreApplication::ConvertAmount, which comes back here for the rates.
 */
#include "host/erp/currencies.h"

#include <algorithm>

#include "host/erp/core_application.h"
#include "host/values/format.h"

namespace velonte {
namespace {

constexpr int MostDecimals = 6;

// 0 when there is none.
double DatedRate(std::string_view code, const DateValue& date) {
    CurrencyRateRecord rate;
    // Takes the latest rate that began on or before the day. With rates from 1 January and 1
    // March, 15 February gets the January one, and 1 March already gets its own.
    TableCursor(rate)
        .Where(rate.Code, code)
        .Where(rate.ValidFrom, Comparison::AtMost, date)
        .OrderBy(rate.ValidFrom, Direction::Descending)
        .ReadFirst();
    return rate.Rate;
}

}  // namespace

void CurrencyRecord::Describe(Columns& columns) {
    MasterRecord::Describe(columns, "divise");
    columns.Stored("Decimals", Decimals);
    columns.Stored("FixedRate", FixedRate);
    columns.Stored("ConvertedIntoEuro", ConvertedIntoEuro);
}

void CurrencyRateRecord::Describe(Columns& columns) {
    columns.Key("Code", Code, CodeLength).Code();
    columns.Key("ValidFrom", ValidFrom);
    columns.Stored("Rate", Rate);
    columns.BelongsTo<CurrencyRecord>(Code);
    columns.Caption("cambi delle divise");
    columns.DefaultRows(StartingData);
}

std::string CurrencyOrCompanys(std::string_view code) {
    return code.empty() ? CoreApplication::GetCompany().Currency.Get() : std::string(code);
}

double UnitsPerEuro(std::string_view code, const DateValue& date) {
    const auto currency = Find<CurrencyRecord>(code);
    if (!currency) throw Error(HostFormatText("La divisa '%s' non esiste: manca il suo cambio.", code));
    const double rate = currency->FixedRate.IsBlank() ? DatedRate(code, date) : currency->FixedRate.Get();
    // Refuses a missing rate, which reads as 0, and a negative one too, because ConvertAmount
    // divides by the result.
    if (rate < Epsilon) throw Error(HostFormatText("Manca il cambio della divisa '%s' al %s.", code, date));
    return rate;
}

void CurrencyContext::SetCurrency(std::string_view code, std::optional<std::string_view> source) {
    code_ = code;
    // An empty source is not the same as none: the empty code converts from the company's
    // currency, while nullopt makes Convert return the amount unchanged.
    source_ = source;
    const auto currency = Find<CurrencyRecord>(CurrencyOrCompanys(code));
    // Out-of-range settings are brought to the nearest limit: 9 decimals become 6, and -1 becomes
    // 0.
    decimals_ = currency ? std::clamp(currency->Decimals.Get(), 0, MostDecimals) : UsualDecimals;
}

double CurrencyContext::Convert(double amount, const DateValue& date) const {
    return source_ ? CoreApplication::ConvertAmount(*source_, amount, date, code_) : amount;
}

}  // namespace velonte
