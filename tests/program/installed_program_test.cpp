#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "tests/program/every_menu_command.h"
#include "tests/support/scratch_database.h"

namespace velonte {
namespace {

namespace fs = std::filesystem;
using testing::Each;
using testing::StartsWith;

std::string Output(const std::string& command) {
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    char buffer[4096];
    for (size_t count; pipe && (count = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        text.append(buffer, count);
    return text;
}

// The folders, separated by colons, in which a program or library looks for the libraries it needs.
std::vector<std::string> SearchPath(const fs::path& file) {
    std::istringstream lines(Output("readelf -d '" + file.string() + "'"));
    std::vector<std::string> folders;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("(RUNPATH)") == std::string::npos && line.find("(RPATH)") == std::string::npos)
            continue;
        std::istringstream list(line.substr(line.find('[') + 1, line.rfind(']') - line.find('[') - 1));
        for (std::string folder; std::getline(list, folder, ':');) folders.push_back(folder);
    }
    return folders;
}

bool IsProgramOrLibrary(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    char magic[4] = {};
    stream.read(magic, sizeof magic);
    return std::string(magic, sizeof magic) ==
           "\x7f"
           "ELF";
}

// Installed, and then moved as a whole, the program finds its add-on, layouts and default data beside it
// and nothing in the tree it was built in.
TEST(InstalledProgram, RunsFromWhereverItsFolderIsMoved) {
    const ScratchFolder folder;
    const fs::path installed = folder.Path("installed");
    const fs::path moved = folder.Path("moved/elsewhere");
    const std::string log = folder.Path("install.log");
    ASSERT_EQ(std::system(("'" CMAKE_COMMAND "' --install '" BUILD_TREE "' --prefix '" + installed.string() +
                           "' >'" + log + "' 2>&1")
                              .c_str()),
              0)
        << Output("cat '" + log + "'");
    fs::create_directories(moved.parent_path());
    fs::rename(installed, moved);

    for (const fs::path& file : {moved / "bin/velonte", moved / "lib/velonte/Orb/libOrb.so",
                                 moved / "lib/velonte/Orb/report", moved / "lib/velonte/Orb/ini",
                                 moved / "lib/velonte/Orb/Titles.st", moved / "lib/velonte/Core/ini"}) {
        EXPECT_TRUE(fs::exists(file)) << file;
    }
    int binaries = 0;
    for (const auto& entry : fs::recursive_directory_iterator(moved)) {
        EXPECT_FALSE(entry.is_symlink()) << entry.path() << " points elsewhere";
        if (!entry.is_regular_file() || !IsProgramOrLibrary(entry.path())) continue;
        ++binaries;
        EXPECT_THAT(SearchPath(entry.path()), Each(StartsWith("$ORIGIN"))) << entry.path();
    }
    EXPECT_GE(binaries, 7);

    WorkEveryMenuCommand(moved / "bin/velonte");
}

}  // namespace
}  // namespace velonte
