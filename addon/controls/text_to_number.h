#pragma once

#include <cstdint>
#include <string_view>

namespace velonte {

// Skips leading blanks, reads a sign and the digits that follow, and ignores the rest. No digits, or a
// number that does not fit, read as 0.
std::int32_t CStringToLong(std::string_view text);
inline std::int32_t CStringToInt(std::string_view text) { return CStringToLong(text); }

}  // namespace velonte
