#include "addon/dispatch/waybill_barcode.h"

#include <algorithm>
#include <cstdint>

#include "addon/controls/text_to_number.h"

namespace velonte {
namespace {

constexpr std::size_t KindAndYear = 5;
constexpr int YearLength = 4;

std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(
        text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

}  // namespace

std::optional<WaybillBarcode> ReadWaybillBarcode(std::string_view text) {
    if (CharacterCount(text) <= KindAndYear || (text[0] != '0' && text[0] != '1')) return std::nullopt;
    const std::int32_t year = CStringToInt(text.substr(1, YearLength));
    // A number too large for its kind reads 0, so it never comes round to another waybill.
    const std::int32_t number = CStringToLong(text.substr(KindAndYear));
    if (year <= 2000 || year > INT16_MAX) return std::nullopt;
    return WaybillBarcode{.isPickup = text[0] == '1', .year = year, .number = number};
}

}  // namespace velonte
