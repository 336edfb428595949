#pragma once

#include "host/database/catalog.h"

namespace velonte {

// The tables of the ERP core, with a new company's starting data and the sample company.
void RegisterCoreTables(DatabaseCatalog& catalog);

}  // namespace velonte
