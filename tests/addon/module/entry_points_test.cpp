/*
 * Checks the module at two edges: EnumCommand, which hands out one command per index through
 * buffers of the caller, and the start of a Clerk with a library that cannot serve as the add-on.
 */
#include <filesystem>

#include "addon/module/module.h"
#include "host/database/module_files.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

TEST(EntryPoints, EnumCommandCutsTheNameToItsBufferAndTellsTheEndFromBadArguments) {
    std::uint16_t stringId = 0;
    char name[5] = "xxxx";
    CommandCallback callback = nullptr;
    std::uint32_t flags = 7;
    const auto enumerate = [&](int index) {
        return EnumCommand(index, &stringId, name, sizeof name, &callback, &flags);
    };

    EXPECT_EQ(enumerate(-1), -1);
    EXPECT_EQ(EnumCommand(0, &stringId, nullptr, 5, &callback, &flags), -1);
    EXPECT_EQ(flags, 7);

    // Index 0 is RunFormPaesi; five bytes hold four characters and the terminator, so RunF comes
    // back and the call still succeeds.
    EXPECT_EQ(enumerate(0), 1);
    EXPECT_STREQ(name, "RunF");
    EXPECT_NE(callback, nullptr);
    EXPECT_EQ(flags, 0);

    EXPECT_EQ(enumerate(22), 0);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(callback, nullptr);
}

TEST(EntryPoints, AMissingBrokenOrForeignLibraryStopsTheStartBeforeAnythingIsWritten) {
    const ScratchFolder folder;
    const std::string database = folder.Path("company.db");
    for (const std::string& library : {folder.Path("missing.so"), folder.Write("broken.so", "not a library"),
                                       ModuleFolder("libvelonte_values.so")}) {
        // The error must name the library's path, and the absent database file shows that the
        // library is checked first.
        EXPECT_THAT([&] { Clerk(StartOptions{.database = database, .addOn = library}); },
                    testing::ThrowsMessage<Error>(HasSubstr(library)));
        EXPECT_FALSE(std::filesystem::exists(database));
    }
}

}  // namespace
}  // namespace velonte
