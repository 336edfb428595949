#pragma once

#include <optional>

#include "host/erp/masters.h"
#include "host/forms/amount_format.h"

// Every rate is the number of units that one euro buys. The empty code is the company's currency.
// Amounts are converted by CoreApplication::ConvertAmount.
namespace velonte {

inline constexpr std::string_view CompanyCurrency = "";

struct CurrencyRecord : MasterRecord {
    static constexpr std::string_view TableName = "Currencies";
    static constexpr std::string_view RunForm = "RunFormDivise";
    CurrencyRecord() { BindColumns(*this); }
    void Describe(Columns& columns);

    IntValue Decimals;
    // 0 for a currency that has dated rates.
    DoubleValue FixedRate;
    // The euro has replaced it.
    BoolValue ConvertedIntoEuro;
};
using CurrencyLink = MasterLink<CurrencyRecord>;
using CurrencyTableReader = MasterReader<CurrencyRecord>;

// A rate holds until the next one.
struct CurrencyRateRecord : SqlRecord {
    static constexpr std::string_view TableName = "CurrencyRates";
    CurrencyRateRecord() { BindColumns(*this); }
    void Describe(Columns& columns);

    StringValue Code;
    DateValue ValidFrom;
    DoubleValue Rate;
};

std::string CurrencyOrCompanys(std::string_view code);

// Throws Error when the currency has no rate for that day.
double UnitsPerEuro(std::string_view code, const DateValue& date);

// Shows and rounds the amounts of one currency, and brings amounts into it from a source currency. Until
// one is set, and for an unknown one, it has two decimals.
class CurrencyContext : public AmountFormat {
public:
    CurrencyContext() = default;
    explicit CurrencyContext(std::string_view code, std::optional<std::string_view> source = std::nullopt) {
        SetCurrency(code, source);
    }

    // With no source, amounts are in this currency already. The empty code is the company's here too.
    void SetCurrency(std::string_view code, std::optional<std::string_view> source = std::nullopt);

    int Decimals() const override { return decimals_; }
    double Round(double amount) const { return RoundDecimals(amount, decimals_); }
    // An amount of the source currency in this one, at the rates of that day, unrounded. Throws Error when
    // a rate is missing.
    double Convert(double amount, const DateValue& date) const;

private:
    static constexpr int UsualDecimals = 2;

    std::string code_;
    std::optional<std::string> source_;
    int decimals_ = UsualDecimals;
};
using CurrencyRounder = CurrencyContext;

}  // namespace velonte
