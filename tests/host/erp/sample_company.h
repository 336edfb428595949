#pragma once

#include <gmock/gmock.h>

#include "host/database/database.h"
#include "host/erp/core_tables.h"
#include "host/forms/working_date.h"
#include "tests/support/scratch_database.h"

namespace velonte {

// The ERP core alone, with the sample company, on 15 March 2005.
class SampleCompany : public testing::Test {
protected:
    SampleCompany() {
        SetWorkingDate(MakeDate(2005, 3, 15));
        RegisterCoreTables(catalog);
        catalog.Install(Company::Sample, GetWorkingDate());
    }

    ScratchDatabase scratch;
    Database database{OpenConnection(scratch.Location())};
    DatabaseCatalog catalog;
};

}  // namespace velonte
