#include "addon/resources/zones_dialog.h"
#include "tests/support/books_are_whole.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

// A master as the clerk finds it in its form, and what names it in the sample company.
struct InUse {
    const char* command;
    std::vector<std::pair<int, Entry>> key;
    const char* namedBy;
};

using MastersInUse = Office;

TEST_F(MastersInUse, AMasterThatOtherRowsNameIsNotDeletedAndTheBoxSaysWhatNamesIt) {
    const InUse cases[] = {
        {"RunFormZone", {{ids::zone::Codice, "MI"}}, "fasce dei contratti (6), paesi (5)"},
    };
    for (const InUse& master : cases) {
        SCOPED_TRACE(master.command);
        clerk.Open(master.command).Find(master.key).Delete();
        EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr(master.namedBy)));
        EXPECT_EQ(clerk.Question(), "");
        EXPECT_EQ(clerk.Find(master.key).FormMode(), Mode::Browse);
        clerk.Close();
    }
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

TEST_F(MastersInUse, AMasterThatNothingNamesIsDeletedAfterTheQuestion) {
    const InUse cases[] = {
        {"RunFormZone", {{ids::zone::Codice, "PZ"}}, ""},
    };
    for (const InUse& master : cases) {
        SCOPED_TRACE(master.command);
        clerk.Open(master.command).Find(master.key).Delete();
        ASSERT_THAT(clerk.Question(), HasSubstr("eliminazione"));
        clerk.Yes();
        EXPECT_THAT(clerk.Boxes(), IsEmpty());
        EXPECT_THROW(clerk.Find(master.key), Refused);
        clerk.Close();
    }
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

}  // namespace
}  // namespace velonte
