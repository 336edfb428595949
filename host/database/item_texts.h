#pragma once

#include <optional>
#include <string>

#include "host/values/values.h"

// The texts of the enumerations that records have columns of, for whoever reads a table with plain SQL.
namespace velonte {

void RememberItemTexts(const Enumeration& enumeration);

// Takes the packed value that the database holds.
std::optional<std::string> FindItemText(std::int64_t stored);

}  // namespace velonte
