/*
 * Turns a tag into the text to show. FormatTag splits it at the bars, looks its name up in the
 * scope and either shows the value plainly or hands it to FormatValue, which picks the format by
 * name. Numbers are read through NumberOf, and a format may take its decimals from another value
 * of the same scope.
 */
#include "host/reports/value_formats.h"

#include <algorithm>

#include "host/database/item_texts.h"
#include "host/reports/barcode.h"
#include "host/values/error.h"
#include "host/values/format.h"
#include "host/values/text.h"

namespace velonte {
namespace {

constexpr int UsualDecimals = 2;
constexpr int FinestDecimals = 4;
constexpr int MostDecimals = 8;

// Whole numbers come out ungrouped, as 1234, while a double gets the Italian form with two to four
// decimals: 1234.5 gives 1.234,50.
std::string PlainText(const Operand& value) {
    const Cell cell = value.ToCell();
    if (const auto* text = std::get_if<std::string_view>(&cell)) return std::string(*text);
    if (const auto* whole = std::get_if<std::int64_t>(&cell)) return std::to_string(*whole);
    return value.IsNull() ? "" : FormatNumber(NumberOf(value), {UsualDecimals, FinestDecimals});
}

// A figure, or the name of a value that holds it.
int Decimals(std::string_view argument, const RowScope& scope) {
    if (argument.empty()) return UsualDecimals;
    const auto figure = ParseInteger(argument);
    const Operand decimals = figure ? Operand(*figure) : scope.Value(argument);
    if (decimals.IsNull()) return UsualDecimals;
    // Clamped before the cast, so a huge figure cannot overflow the int; a fraction is cut, so 2.7
    // gives 2.
    return static_cast<int>(std::clamp<double>(NumberOf(decimals), 0, MostDecimals));
}

std::string DateText(const Operand& value) {
    if (IsBlank(value)) return "";
    const auto date = ParseIsoDate(PlainText(value));
    if (!date) throw Error(HostFormatText("\"%s\" non è una data.", PlainText(value)));
    return FormatDate(*date);
}

std::string ItemText(const Operand& value) {
    const std::string stored = PlainText(value);
    // A text that is no integer is looked up as -1. Where no item is found, the stored text is
    // shown.
    return FindItemText(ParseInteger(stored).value_or(-1)).value_or(stored);
}

std::string FormatValue(const Operand& value, std::string_view format, const RowScope& scope) {
    const std::string_view name = format.substr(0, format.find(' '));
    const std::string_view argument = Trim(format.substr(name.size()));
    // Null gives an empty text, while a real zero is still shown, as 0,00 for a plain amount.
    const auto number = [&](int least, int most) {
        return value.IsNull() ? "" : FormatNumber(NumberOf(value), {least, most});
    };
    if (name == "amount" || name == "price") {
        const int decimals = Decimals(argument, scope);
        // An amount has fixed decimals; a price may show more, up to four, where they are not
        // zero: 1.5 gives 1,50 and 1.2345 stays 1,2345.
        return number(decimals, name == "amount" ? decimals : std::max(decimals, FinestDecimals));
    }
    // From here the whole format is compared, so these take no argument: "date 2" is unknown.
    if (format == "quantity") return number(0, FinestDecimals);
    if (format == "date") return DateText(value);
    if (format == "yesno") return BoolValue(!IsBlank(value)).FormatText();
    if (format == "choice") return ItemText(value);
    if (format == "barcode") return BarcodeImageUrl(PlainText(value));
    throw Error(HostFormatText("formato sconosciuto \"%s\".", format));
}

}  // namespace

std::string FormatTag(std::string_view tag, const RowScope& scope) {
    std::vector<std::string_view> pieces = Split(tag, '|');
    std::ranges::transform(pieces, pieces.begin(), Trim);
    // Counts only after a bar, so a value named blank can still be shown by {{blank}}.
    const bool hidesBlank = pieces.size() > 1 && pieces.back() == "blank";
    if (hidesBlank) pieces.pop_back();
    if (pieces.empty() || pieces.size() > 2) throw Error("un campo si scrive {{Nome | formato | blank}}.");

    const Operand value = scope.Value(pieces[0]);
    if (hidesBlank && IsBlank(value)) return "";
    return pieces.size() == 1 ? PlainText(value) : FormatValue(value, pieces[1], scope);
}

}  // namespace velonte
