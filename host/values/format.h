#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

#include "host/values/data_value.h"
#include "host/values/dates.h"

namespace velonte {

// Anything that can stand in a text for the clerk, as the clerk reads it.
struct ShownText {
    ShownText(const DataValue& value) : text(value.FormatText()) {}
    ShownText(Date date) : text(FormatDate(date)) {}
    ShownText(std::integral auto number) : text(std::to_string(number)) {}
    ShownText(std::string_view plain) : text(plain) {}
    ShownText(std::string plain) : text(std::move(plain)) {}
    ShownText(const char* plain) : text(plain) {}

    std::string text;
};

std::string FormatShownTexts(std::string_view format, std::initializer_list<ShownText> arguments);

// Fills each %s of the format with an argument.
template <class... Arguments>
std::string HostFormatText(std::string_view format, const Arguments&... arguments) {
    return FormatShownTexts(format, {ShownText(arguments)...});
}

}  // namespace velonte
