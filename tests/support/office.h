#pragma once

#include <gmock/gmock.h>

#include "tests/support/clerk.h"
#include "tests/support/scratch_database.h"

namespace velonte {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A clerk at work in a company of the test's own, on 15 March 2005 unless the test says another day.
class Office : public testing::Test {
protected:
    explicit Office(Company company = Company::Sample, Date workingDate = MakeDate(2005, 3, 15))
        : options{.database = scratch.Location(), .ifEmpty = company, .workingDate = workingDate} {}

    // For a colleague at work on another day.
    StartOptions On(Date workingDate) const {
        StartOptions other = options;
        other.workingDate = workingDate;
        return other;
    }

    ScratchDatabase scratch;
    // For a colleague: `Clerk colleague(options)`.
    StartOptions options;
    Clerk clerk{options};
};

}  // namespace velonte
