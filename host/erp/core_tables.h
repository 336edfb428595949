#pragma once

#include "host/database/catalog.h"

namespace velonte {

// Raise it for every new column of the core's tables, and mark the column `.Since` the new release; starting
// rows that come with a release go in a section of their own of the data file.
inline constexpr int CoreRelease = 3;

// The tables of the ERP core, with a new company's starting data and the sample company.
void RegisterCoreTables(DatabaseCatalog& catalog);

}  // namespace velonte
