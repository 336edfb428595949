/*
 * Rounds, writes and reads numbers in the Italian way, with points between thousands and a comma
 * before decimals. FormatNumber rounds through RoundDecimals before it writes; the parsers trim,
 * drop a plus sign and accept a text only if all of it is read.
 */
#include "host/values/numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "host/values/text.h"

namespace velonte {
namespace {

// From here on a double has no room for decimals.
constexpr double LargestExact = 1e15;

// std::from_chars takes no leading plus. In "+-5" it stays, so that the text is refused and not
// read as -5.
std::string_view WithoutPlus(std::string_view text) {
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

// Points stand only in front of groups of three digits.
bool IsGroupedInThousands(std::string_view whole) {
    const auto groups = Split(whole, '.');
    return std::all_of(groups.begin() + 1, groups.end(), [](auto group) { return group.size() == 3; });
}

}  // namespace

double RoundDecimals(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = std::abs(value) * scale;
    if (scaled >= LargestExact) return value;
    // 1.005 times 100 is slightly under 100.5 in binary, and this small push brings it to 101. It
    // grows with the value, as the error of a double does, but stays at 0.01 or less.
    const double noise = std::clamp(scaled * 4 * std::numeric_limits<double>::epsilon(), Epsilon, 0.01);
    const double rounded = std::floor(scaled + 0.5 + noise) / scale;
    // A negative value that rounds to zero gives plain zero, so -0.001 is not shown with a minus
    // sign.
    return value < 0 && rounded > 0 ? -rounded : rounded;
}

std::string FormatNumber(double value, NumberFormat format) {
    const double rounded = RoundDecimals(value, format.mostDecimals);
    std::string whole = fmt::format("{:.{}f}", std::abs(rounded), format.mostDecimals);
    std::string decimals;
    if (const std::size_t point = whole.find('.'); point != std::string::npos) {
        decimals = whole.substr(point + 1);
        whole.resize(point);
    }
    while (std::ssize(decimals) > format.leastDecimals && decimals.back() == '0') decimals.pop_back();
    if (format.groupThousands) {
        // Works from the right, so earlier positions stay valid: 1234567 becomes 1234.567, then
        // 1.234.567.
        for (std::size_t end = whole.size(); end > 3; end -= 3) whole.insert(end - 3, ".");
    }
    return (rounded < 0 ? "-" : "") + whole + (decimals.empty() ? "" : "," + decimals);
}

std::optional<double> ParseNumber(std::string_view text) {
    std::string plain(WithoutPlus(Trim(text)));
    const std::size_t comma = plain.find(',');
    // A comma or a second point makes the points thousands marks, so 1.234,5 is 1234.5; alone,
    // 1.234 keeps its decimals. A point after the comma is refused.
    if (comma != std::string::npos || std::ranges::count(plain, '.') > 1) {
        const bool pointAmongDecimals = plain.find('.', comma) != std::string::npos;
        if (pointAmongDecimals || !IsGroupedInThousands(plain.substr(0, comma))) return std::nullopt;
        std::erase(plain, '.');
        std::ranges::replace(plain, ',', '.');
    }
    double value = 0;
    const char* end = plain.data() + plain.size();
    const auto read = std::from_chars(plain.data(), end, value, std::chars_format::fixed);
    // The negated comparison also refuses "nan", for which every comparison is false. An exponent
    // is left unread by the fixed format, so 1e5 fails too.
    if (read.ec != std::errc() || read.ptr != end || !(std::abs(value) < LargestExact)) return std::nullopt;
    return value;
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    text = WithoutPlus(Trim(text));
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, value);
    // Empty text, a number too large for 64 bits and leftover characters, as in 12a, all give
    // nothing.
    if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
    return value;
}

}  // namespace velonte
