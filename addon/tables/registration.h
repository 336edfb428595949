#pragma once

#include "host/database/catalog.h"

namespace velonte {

// The module itself, its tables, and its rows of the sample company.
void RegisterOrbTables(DatabaseCatalog& catalog);

}  // namespace velonte
