#pragma once

#include "host/reports/report_data.h"

namespace velonte {

// The text of a tag like "Total | amount Decimals | blank", not yet escaped. Throws Error for an unknown
// name or format, and for a value that the format cannot show.
std::string FormatTag(std::string_view tag, const RowScope& scope);

}  // namespace velonte
