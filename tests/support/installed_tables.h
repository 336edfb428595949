#pragma once

#include "addon/tables/registration.h"
#include "host/database/database.h"
#include "host/erp/core_tables.h"
#include "tests/support/scratch_database.h"

namespace velonte {

// A company's database, open and current, for the tests that need its tables and no form.
class InstalledTables {
public:
    explicit InstalledTables(Company company = Company::New) {
        DatabaseCatalog catalog;
        RegisterCoreTables(catalog);
        RegisterOrbTables(catalog);
        catalog.Install(company, MakeDate(2005, 3, 15));
    }

private:
    ScratchDatabase scratch_;
    Database database_{OpenConnection(scratch_.Location())};
};

}  // namespace velonte
