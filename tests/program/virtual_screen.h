#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velonte {

using std::chrono::milliseconds;

// An X server of the test's own, with no window manager. The programs started on it draw there, and the
// keys typed into them come through the server, as a clerk's do. Throws std::runtime_error when the
// server cannot be started.
class VirtualScreen {
public:
    VirtualScreen();
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    // As DISPLAY has it, ":7".
    const std::string& Display() const { return display_; }
    // Nothing while the server runs and has said nothing; otherwise whether it runs and what it said.
    std::string Trouble() const;

    // The ids of the shown top-level windows whose title matches the extended regular expression.
    std::vector<std::string> Windows(const std::string& titlePattern) const;
    std::string Title(const std::string& window) const;
    // Width and height, "1366 768" as the screen's own.
    std::string Size(const std::string& window) const;
    // Of the screen.
    static std::string Size();
    // Gives the window the keyboard, then presses each of the keys (xdotool's names, "alt+b", "Down").
    void Keys(const std::string& window, const std::vector<std::string>& keys) const;

private:
    // False when the server gave no display.
    bool Start();
    std::string Tool(const std::vector<std::string>& arguments) const;

    pid_t server_ = -1;
    mutable std::optional<int> serverExit_;
    // The server's standard error, in a file of no name.
    int log_ = -1;
    std::string display_;
};

// A program started on a virtual screen, with its standard error kept in a file, and its settings in that
// file's folder; killed with this object at the latest.
class ScreenProgram {
public:
    ScreenProgram(const VirtualScreen& screen, const std::string& path,
                  const std::vector<std::string>& arguments, const std::string& errorFile);
    ~ScreenProgram();
    ScreenProgram(const ScreenProgram&) = delete;
    ScreenProgram& operator=(const ScreenProgram&) = delete;

    bool IsRunning();
    // The exit code, or 128 and the signal for a crash; nothing while it still runs after the wait.
    std::optional<int> WaitForExit(milliseconds wait);
    // What the program printed to its standard error, and the screen's own trouble if it has any.
    std::string Errors() const;

private:
    const VirtualScreen& screen_;
    pid_t id_;
    std::optional<int> exit_;
    std::string errorFile_;
};

// Asks until the condition holds, or the time is up. False then.
bool WaitUntil(const std::function<bool()>& condition, milliseconds wait);

}  // namespace velonte
