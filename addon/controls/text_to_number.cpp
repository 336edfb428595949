/*
 * Reads a 32-bit number from the start of a text through strtoll.
 */
#include "addon/controls/text_to_number.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace velonte {

std::int32_t CStringToLong(std::string_view text) {
    // Copied into a string because strtoll needs a terminating null, which a string_view need not
    // have.
    const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
    // strtoll stops at the limits of long long when it overflows, so such a number fails this test
    // too.
    return std::in_range<std::int32_t>(number) ? static_cast<std::int32_t>(number) : 0;
}

}  // namespace velonte
