#pragma once

#include <gmock/gmock.h>

#include "tests/support/clerk.h"
#include "tests/support/scratch_database.h"

namespace velonte {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A clerk at work in a company of the test's own, on 15 March 2005.
class Office : public testing::Test {
protected:
    explicit Office(Company company = Company::Sample)
        : options{.database = scratch.Location(), .ifEmpty = company, .workingDate = MakeDate(2005, 3, 15)} {}

    ScratchDatabase scratch;
    // For a colleague: `Clerk colleague(options)`.
    StartOptions options;
    Clerk clerk{options};
};

}  // namespace velonte
