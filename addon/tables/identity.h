#pragma once

#include <string_view>

namespace velonte {

// Names the library, its folder, and the module in the database catalogue.
inline constexpr std::string_view LibraryName = "Orb";

// Raise it for every new column, and mark the column `.Since` the new release.
inline constexpr int DatabaseRelease = 59;

}  // namespace velonte
