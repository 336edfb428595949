#pragma once

#include <optional>
#include <string_view>

namespace velonte {

// The waybill that a barcode on its print names.
struct WaybillBarcode {
    bool isPickup;
    int year;
    int number;
};

// The kind ("1" a pickup, "0" a delivery), the year in four digits, then the number: "1" "2005" "123" is
// the pickup 2005/123. The year and the number are read as far as they are digits. Nothing comes of a
// text of five characters or fewer, of another kind, or of a year up to 2000. A number part without
// digits, or too large to hold, reads 0, which names no waybill.
std::optional<WaybillBarcode> ReadWaybillBarcode(std::string_view text);

}  // namespace velonte
