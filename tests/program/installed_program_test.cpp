/*
 * Installs the built program with CMake's install step into a scratch folder and tests what lies
 * there, apart from the build tree. One test moves the installed folder, checks how its binaries
 * look for libraries, and hands the moved program to the menu walk. The other spoils a default
 * data file before the first start and follows the program from its message box to its exit code.
 * Both begin with Install, whose log becomes the failure message.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "tests/program/every_menu_command.h"
#include "tests/program/virtual_screen.h"
#include "tests/support/scratch_database.h"

namespace velonte {
namespace {

namespace fs = std::filesystem;
using testing::Each;
using testing::StartsWith;

// Only the command's standard output comes back, not its exit status. If popen fails, the pipe is
// null, the loop ends at once and the text is empty.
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
        // The folders stand between brackets: "[$ORIGIN/../lib:$ORIGIN]" gives "$ORIGIN/../lib"
        // and "$ORIGIN".
        std::istringstream list(line.substr(line.find('[') + 1, line.rfind(']') - line.find('[') - 1));
        for (std::string folder; std::getline(list, folder, ':');) folders.push_back(folder);
    }
    return folders;
}

bool IsProgramOrLibrary(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // Zeroed, so that a file shorter than four bytes compares as different.
    char magic[4] = {};
    stream.read(magic, sizeof magic);
    // The literal is in two parts because E is a hexadecimal digit and would otherwise be read as
    // part of the escape.
    return std::string(magic, sizeof magic) ==
           "\x7f"
           "ELF";
}

// Installs the program as built into the folder's "installed". False when that failed.
::testing::AssertionResult Install(const ScratchFolder& folder) {
    const std::string log = folder.Path("install.log");
    if (std::system(("'" CMAKE_COMMAND "' --install '" BUILD_TREE "' --prefix '" + folder.Path("installed") +
                     "' >'" + log + "' 2>&1")
                        .c_str()) == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << Output("cat '" + log + "'");
}

// Installed, and then moved as a whole, the program finds its add-on, layouts and default data beside it
// and nothing in the tree it was built in.
TEST(InstalledProgram, RunsFromWhereverItsFolderIsMoved) {
    const ScratchFolder folder;
    const fs::path installed = folder.Path("installed");
    const fs::path moved = folder.Path("moved/elsewhere");
    ASSERT_TRUE(Install(folder));
    // A rename does not make the folder that it moves into.
    fs::create_directories(moved.parent_path());
    fs::rename(installed, moved);

    for (const fs::path& file : {moved / "bin/velonte", moved / "lib/velonte/Orb/libOrb.so",
                                 moved / "lib/velonte/Orb/report", moved / "lib/velonte/Orb/ini",
                                 moved / "lib/velonte/Orb/Titles.st", moved / "lib/velonte/Core/ini"}) {
        EXPECT_TRUE(fs::exists(file)) << file;
    }
    int binaries = 0;
    for (const auto& entry : fs::recursive_directory_iterator(moved)) {
        // A link could lead back to the build tree, and the existence checks above would follow it
        // without notice.
        EXPECT_FALSE(entry.is_symlink()) << entry.path() << " points elsewhere";
        if (!entry.is_regular_file() || !IsProgramOrLibrary(entry.path())) continue;
        ++binaries;
        // Each also holds for an empty list, so a binary with no search path of its own passes.
        EXPECT_THAT(SearchPath(entry.path()), Each(StartsWith("$ORIGIN"))) << entry.path();
    }
    // Without a lower bound, the loop would pass when it met no binary at all.
    EXPECT_GE(binaries, 7);

    WorkEveryMenuCommand(moved / "bin/velonte");
}

// A line of the freight terms that the installation's default data gives every new company is broken: the
// program says in a box which file, which line and why, and makes no company.
TEST(InstalledProgram, ADefaultDataFileThatCannotBeReadWholeMakesNoCompany) {
    const ScratchFolder folder;
    ASSERT_TRUE(Install(folder));
    const fs::path installed = folder.Path("installed");
    const fs::path freightTerms = installed / "lib/velonte/Orb/ini/default/Porti";
    // The stream is a temporary, closed at the end of this statement, so the line is in the file
    // before it is counted and before the program reads it.
    std::ofstream(freightTerms, std::ios::app) << "VETTOR | Porto del vettore | 0 | 0 | B1 | | | avanzo\n";
    std::ifstream lines(freightTerms);
    // The added line is the last and ends in a newline, so the count is its line number: after
    // five lines it is the sixth, and six newlines are found.
    const auto broken =
        std::count(std::istreambuf_iterator<char>(lines), std::istreambuf_iterator<char>(), '\n');

    const std::string company = folder.Path("ditta.sqlite");
    const VirtualScreen screen;
    ScreenProgram program(screen, installed / "bin/velonte", {"--database", company}, folder.Path("errors"));
    const auto boxes = [&] { return screen.Windows("^Velonte$"); };
    // An early exit ends the wait too, so a crash is reported at once and not after a minute.
    ASSERT_TRUE(WaitUntil([&] { return !boxes().empty() || !program.IsRunning(); }, milliseconds(60000)))
        << program.Errors();
    ASSERT_THAT(boxes(), testing::SizeIs(1)) << program.Errors();
    EXPECT_THAT(program.Errors(),
                testing::HasSubstr("L'azienda non è stata creata. " + freightTerms.string() + ", riga " +
                                   std::to_string(broken) + ": ci sono più valori che colonne"));
    EXPECT_FALSE(fs::exists(company));
    screen.Keys(boxes()[0], {"Return"});
    EXPECT_EQ(program.WaitForExit(milliseconds(10000)), 1);
    std::vector<std::string> left;
    for (const auto& file : fs::directory_iterator(folder.Path(""))) left.push_back(file.path().filename());
    // A half-made company would show up here under whatever name it has.
    EXPECT_THAT(left, testing::UnorderedElementsAre("installed", "install.log", "errors"));
}

}  // namespace
}  // namespace velonte
