/*
 * Tries each menu command of the real program by sending keys to its window on a virtual screen. A
 * first run creates the sample company and has to end before a clerk in this process opens the
 * same database and notes, command by command, the keys, the window title and whether the form
 * browses and prints. A second run then works through that list: open the form, go to the last
 * record, preview the print, close. A command that goes wrong is reported and the next one tried,
 * as long as the program still runs.
 */
#include "tests/program/every_menu_command.h"

#include <gmock/gmock.h>

#include <iostream>

#include "host/forms/host_application.h"
#include "tests/program/virtual_screen.h"
#include "tests/support/clerk.h"
#include "tests/support/scratch_database.h"

namespace velonte {
namespace {

using std::chrono::steady_clock;

// The program's own window, whatever form is in front; a box has the program's name alone.
constexpr const char* MainWindowTitle = "(^| - )Velonte - ";
// Anchored at both ends so that it cannot match the main window, whose title goes on after the
// name; the pattern above needs that following dash and so cannot match a box.
constexpr const char* BoxTitle = "^Velonte$";
constexpr const char* PreviewTitle = "^Anteprima di stampa - ";

constexpr milliseconds Moment(10000);
// The first start makes the sample company.
constexpr milliseconds FirstStart(120000);

// What the window should show for a menu command, as a clerk in this process finds it.
struct MenuCommandAtTheKeyboard {
    std::string name;
    std::vector<std::string> keys;
    std::string title;
    bool browses = false;
    bool prints = false;
};

// The menu's mnemonic opens it on its first command.
std::vector<std::string> KeysOf(const MenuCommand& command, int place) {
    // The letter after the ampersand opens the menu: "&File" at place 2 gives alt+f, Down, Down,
    // Return. Without an ampersand, mark + 1 wraps to 0 and the first letter is taken.
    const auto mark = command.menu.find('&');
    std::vector<std::string> keys{"alt+" +
                                  std::string(1, static_cast<char>(std::tolower(command.menu.at(mark + 1))))};
    keys.insert(keys.end(), place, "Down");
    keys.emplace_back("Return");
    return keys;
}

std::vector<MenuCommandAtTheKeyboard> ExpectedCommands(const std::string& database) {
    Clerk clerk({.database = database, .workingDate = MakeDate(2005, 3, 15)});
    std::vector<MenuCommandAtTheKeyboard> expected;
    // Counts the commands met so far in each menu, from 0, so Commands() has to list them in the
    // order in which the menu shows them.
    std::map<std::string, int> placeInMenu;
    for (const MenuCommand& command : HostApplication::Current().Commands()) {
        MenuCommandAtTheKeyboard entry{.name = command.name,
                                       .keys = KeysOf(command, placeInMenu[command.menu]++)};
        entry.title = clerk.Open(command.name).Window();
        const CMasterFrame& form = *HostApplication::Current().FrontForm();
        entry.browses = form.IsCommandEnabled(commands::Last);
        // Goes to the last record before asking whether printing is enabled, because the keyboard
        // run presses ctrl+End before ctrl+p and the answer may depend on the record.
        if (entry.browses) clerk.Last();
        entry.prints = form.IsCommandEnabled(commands::Print);
        clerk.Close();
        expected.push_back(entry);
    }
    return expected;
}

class ProgramAtTheKeyboard {
public:
    ProgramAtTheKeyboard(const VirtualScreen& screen, const std::string& program, const std::string& database,
                         const std::string& errorFile)
        : screen_(screen),
          program_(screen, program, {"--database", database, "--sample", "--date", "2005-03-15"}, errorFile) {
    }

    // Also stops waiting when the program ends, so success is told by window_ having been filled.
    // Keys, Title and Size work on that window, so this has to come first.
    bool WaitForWindow(milliseconds wait) {
        return WaitUntil(
                   [&] {
                       const auto windows = screen_.Windows(MainWindowTitle);
                       if (!windows.empty()) window_ = windows.front();
                       return !windows.empty() || !program_.IsRunning();
                   },
                   wait) &&
               !window_.empty();
    }

    void Keys(const std::vector<std::string>& keys) const { screen_.Keys(window_, keys); }
    std::string Title() const { return screen_.Title(window_); }
    std::string Size() const { return screen_.Size(window_); }

    // True when the front form's title comes; false on a box, a crash or the time running out.
    bool WaitForFront(const std::string& form) {
        // For a form titled X the window must start with "X - Velonte - ", and for none with
        // "Velonte - ". The wait also ends on a box or an exit, hence the second look at the
        // title.
        const std::string expected = (form.empty() ? "" : form + " - ") + "Velonte - ";
        return WaitUntil([&] { return Title().starts_with(expected) || HasBox() || !program_.IsRunning(); },
                         Moment) &&
               Title().starts_with(expected);
    }

    bool HasBox() const { return !screen_.Windows(BoxTitle).empty(); }

    // Tells the test what went wrong, and takes the box away so that the next command can be tried.
    void Explain(const std::string& step) {
        // FAIL returns from this method only, so the caller has to look again whether the program
        // runs.
        if (!program_.IsRunning()) {
            FAIL() << "the program ended " << step << ": " << program_.Errors();
        }
        if (const auto boxes = screen_.Windows(BoxTitle); !boxes.empty()) {
            ADD_FAILURE() << "a message box opened " << step;
            screen_.Keys(boxes.front(), {"Return"});
            return;
        }
        ADD_FAILURE() << "the window shows \"" << Title() << "\" " << step;
    }

    // Waits for the print preview and closes it again.
    bool Previews() const {
        std::vector<std::string> previews;
        // The condition fills previews as a side effect, so after a wait ended by a box alone it
        // is empty and the answer is false.
        if (!WaitUntil([&] { return !(previews = screen_.Windows(PreviewTitle)).empty() || HasBox(); },
                       Moment))
            return false;
        if (previews.empty()) return false;
        screen_.Keys(previews.front(), {"Escape"});
        return WaitUntil([&] { return screen_.Windows(PreviewTitle).empty(); }, Moment);
    }

    ScreenProgram& Program() { return program_; }

private:
    const VirtualScreen& screen_;
    ScreenProgram program_;
    std::string window_;
};

double MillisecondsSince(steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(steady_clock::now() - start).count();
}

}  // namespace

void WorkEveryMenuCommand(const std::string& program) {
    ScratchDatabase scratch;
    ScratchFolder folder;
    const VirtualScreen screen;
    {
        ProgramAtTheKeyboard first(screen, program, scratch.Location(), folder.Path("first.log"));
        ASSERT_TRUE(first.WaitForWindow(FirstStart)) << first.Program().Errors();
        ASSERT_FALSE(first.HasBox()) << first.Program().Errors();
        // No window manager maximises it here: the program itself takes the screen's room.
        EXPECT_EQ(first.Size(), VirtualScreen::Size());
        first.Keys({"ctrl+q"});
        ASSERT_EQ(first.Program().WaitForExit(Moment), 0) << first.Program().Errors();
    }
    const auto expected = ExpectedCommands(scratch.Location());
    ASSERT_FALSE(expected.empty());

    const auto start = steady_clock::now();
    ProgramAtTheKeyboard window(screen, program, scratch.Location(), folder.Path("second.log"));
    ASSERT_TRUE(window.WaitForWindow(Moment)) << window.Program().Errors();
    const double shown = MillisecondsSince(start);
    bool isFirst = true;
    for (const MenuCommandAtTheKeyboard& command : expected) {
        SCOPED_TRACE(command.name);
        window.Keys(command.keys);
        if (!window.WaitForFront(command.title)) {
            window.Explain("instead of the form " + command.title);
            if (!window.Program().IsRunning()) return;
            continue;
        }
        // Printed once, for the first form that opened as expected; a command that failed has
        // skipped this.
        if (std::exchange(isFirst, false)) {
            std::cout << "start to first form: " << MillisecondsSince(start) << " ms (window shown at "
                      << shown << " ms)" << std::endl;
        }
        if (command.browses) window.Keys({"ctrl+End"});
        if (command.prints) {
            window.Keys({"ctrl+p"});
            if (!window.Previews()) window.Explain("instead of the print preview");
        }
        if (window.HasBox()) window.Explain("on the last record");
        window.Keys({"ctrl+w"});
        if (!window.WaitForFront("")) window.Explain("instead of closing the form");
        if (!window.Program().IsRunning()) return;
    }
    window.Keys({"ctrl+q"});
    EXPECT_EQ(window.Program().WaitForExit(Moment), 0) << window.Program().Errors();
}

}  // namespace velonte
