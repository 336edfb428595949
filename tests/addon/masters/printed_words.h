#pragma once

#include <regex>

#include "tests/support/clerk.h"

namespace velonte {

// The words of the one print made, with one space between them; empty unless there was exactly one.
inline std::string WordsOf(const std::vector<Clerk::Print>& printed) {
    return printed.size() == 1 ? std::regex_replace(printed[0].html, std::regex(R"((<[^>]*>|\s)+)"), " ")
                               : "";
}

}  // namespace velonte
