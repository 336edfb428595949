#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velonte {

// Amounts, quantities and percentages closer than this are the same.
inline constexpr double Epsilon = 1e-7;

constexpr bool IsZero(double value) { return value < Epsilon && value > -Epsilon; }

// Half away from zero, on the decimal value that the double stands for: 1.005 gives 1.01.
double RoundDecimals(double value, int decimals);

// Decimals beyond the least are shown only where they are not zero.
struct NumberFormat {
    int leastDecimals = 2;
    int mostDecimals = 2;
    bool groupThousands = true;
};

// In the Italian way: 1.234,50.
std::string FormatNumber(double value, NumberFormat format = {});

// Reads 1.234,50 and 1234,5. A single point with no comma is the keypad's decimal mark.
std::optional<double> ParseNumber(std::string_view text);

// Digits with an optional sign, and nothing else.
std::optional<std::int64_t> ParseInteger(std::string_view text);

}  // namespace velonte
