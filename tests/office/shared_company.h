#pragma once

#include <gmock/gmock.h>

#include "host/database/data_file.h"
#include "tests/support/books_are_whole.h"
#include "tests/support/child_process.h"
#include "tests/support/clerk.h"
#include "tests/support/scratch_database.h"

namespace velonte {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The sample company on 15 March 2005, for clerks who each work in a process of their own. The test
// itself holds no database open while it starts them, as a fork would share it.
class SharedCompany : public testing::Test {
protected:
    SharedCompany() { Clerk setUp(options); }

    // Whatever the story did, it leaves the books whole.
    void TearDown() override {
        Clerk auditor(options);
        EXPECT_THAT(BooksAreWhole(), IsEmpty());
    }

    // Lets the work write to the company, in this process, and closes it again.
    void Prepare(const std::function<void()>& work) const {
        Clerk setUp(options);
        work();
    }
    // Rows as a data file gives them, into those tables.
    void Load(const std::string& rows, const std::vector<const TableSchema*>& tables) const {
        const std::string path = folder.Write("rows", rows);
        Prepare([&] {
            for (const TableSchema* table : tables) LoadDataFile(path, *table, MakeDate(2005, 3, 15));
        });
    }

    ScratchDatabase scratch;
    ScratchFolder folder;
    const StartOptions options{
        .database = scratch.Location(), .ifEmpty = Company::Sample, .workingDate = MakeDate(2005, 3, 15)};
};

}  // namespace velonte
