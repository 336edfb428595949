/*
 * Checks through a table of texts that CStringToLong gives a number for whatever it is handed.
 */
#include "addon/controls/text_to_number.h"

#include <gmock/gmock.h>

namespace velonte {
namespace {

TEST(TextToNumber, ReadsTheLeadingDigitsAndNeverFails) {
    // 4294967297 is 2^32 + 1, so a wrapped result would be 1; the substr view is followed by more
    // digits that must stay unread.
    const std::pair<std::string_view, int> cases[] = {
        {"2005", 2005},
        {"  42x7", 42},
        {"-7", -7},
        {"0012345", 12345},
        {"", 0},
        {"x42", 0},
        {"2147483647", 2147483647},
        {"4294967297", 0},
        {"99999999999999999999999", 0},
        {std::string_view("02005123").substr(1, 4), 2005},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(CStringToLong(text), number) << text;
}

}  // namespace
}  // namespace velonte
