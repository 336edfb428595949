/*
 * Fills a printf-style format through the fmt library; every argument arrives as finished text, so
 * numbers and dates are already formatted.
 */
#include "host/values/format.h"

#include <fmt/args.h>
#include <fmt/printf.h>

namespace velonte {

std::string FormatShownTexts(std::string_view format, std::initializer_list<ShownText> arguments) {
    fmt::dynamic_format_arg_store<fmt::printf_context> texts;
    for (const ShownText& argument : arguments) texts.push_back(fmt::string_view(argument.text));
    return fmt::vsprintf(fmt::string_view(format), fmt::printf_args(texts));
}

}  // namespace velonte
