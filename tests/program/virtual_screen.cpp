/*
 * Runs an Xvfb server and the programs under test as child processes, and works their windows
 * through xdotool. The server reports its display number through a pipe, and that number becomes
 * DISPLAY for xdotool and for each ScreenProgram. All children start through Spawn. Both classes
 * keep an exit code once waitpid has given it, because a child can be reaped only once and its id
 * may then pass to another process. A ScreenProgram refers to its screen, so the screen must
 * outlive it.
 */
#include "tests/program/virtual_screen.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

// POSIX leaves it to the program to declare this.
extern char** environ;

namespace velonte {
namespace {

// Width and height, as xdotool tells them.
const std::string Geometry = "1366 768";

// This process's environment, drawing on the given display and no other.
std::vector<std::string> EnvironmentFor(const std::string& display) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string text = *variable;
        // Left in, the Wayland and Qt variables could lead a program to draw somewhere other than
        // on the given display.
        if (text.starts_with("DISPLAY=") || text.starts_with("WAYLAND_DISPLAY=") ||
            text.starts_with("QT_QPA_PLATFORM=")) {
            continue;
        }
        variables.push_back(text);
    }
    // The X server itself gets no DISPLAY, as it is the one that offers it.
    if (!display.empty()) variables.push_back("DISPLAY=" + display);
    return variables;
}

// The pointers lead into the texts, which must neither change nor go away while they are used. The
// null at the end is how the started program finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Starts a program found on the PATH or by its path. Throws std::runtime_error.
pid_t Spawn(std::vector<std::string> arguments, std::vector<std::string> environment,
            const posix_spawn_file_actions_t& files) {
    pid_t id = -1;
    const auto argumentPointers = Pointers(arguments);
    const auto environmentPointers = Pointers(environment);
    if (posix_spawnp(&id, arguments.front().c_str(), &files, nullptr, argumentPointers.data(),
                     environmentPointers.data()) != 0) {
        throw std::runtime_error("cannot start " + arguments.front());
    }
    return id;
}

// A program that returns 3 gives 3; one killed by signal 11 gives 139, as in a shell. The status
// must be that of a process that has ended.
int ExitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

void Stop(pid_t id) {
    // To kill, 0 means the whole process group and -1 every process it may signal, so an id that
    // was never set must not get there.
    if (id <= 0) return;
    kill(id, SIGKILL);
    // Reaps the child, so that no zombie stays behind.
    waitpid(id, nullptr, 0);
}

}  // namespace

VirtualScreen::VirtualScreen() {
    // An array and not a literal, because mkstemp writes the name it chose over the Xs.
    char name[] = "/tmp/velonte-xvfb-XXXXXX";
    log_ = mkstemp(name);
    if (log_ < 0) throw std::runtime_error("no file for the X server's messages");
    // The file lives on without a name until its last descriptor is closed, so nothing is left in
    // /tmp even after a crash.
    unlink(name);
    // Servers that start together may contend for a display; the one that loses is started again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // A display number alone is not enough: xdotool must also get through to the server and be
        // told the size asked for.
        if (Start() && Tool({"getdisplaygeometry"}) == Geometry + "\n") return;
        Stop(server_);
        server_ = -1;
    }
    // Read before the log is closed. server_ is -1 by now, so the text opens with "no X server"
    // and goes on with what all the attempts wrote.
    const std::string trouble = Trouble();
    close(log_);
    throw std::runtime_error("the X server (Xvfb) did not start: " + trouble);
}

bool VirtualScreen::Start() {
    int number[2];
    if (pipe(number) != 0) throw std::runtime_error("no pipe for the X server");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addclose(&files, number[0]);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&files, log_, STDERR_FILENO);
    std::string size = Geometry;
    // "1366 768" becomes "1366x768", and with the colour depth "1366x768x24".
    std::ranges::replace(size, ' ', 'x');
    try {
        // Without -noreset the server starts afresh whenever its last client leaves, as xdotool does after
        // every question, and a program that connects meanwhile may be turned away.
        server_ = Spawn({"Xvfb", "-displayfd", std::to_string(number[1]), "-screen", "0", size + "x24",
                         "-nolisten", "tcp", "-noreset"},
                        EnvironmentFor(""), files);
    } catch (...) {
        posix_spawn_file_actions_destroy(&files);
        close(number[0]);
        close(number[1]);
        throw;
    }
    posix_spawn_file_actions_destroy(&files);
    // While this process held the writing end, a server that died would not show as end of file,
    // and the loop below would sit out its whole timeout.
    close(number[1]);

    // The server writes the number of the display it took once it accepts clients.
    std::string answer;
    pollfd ready{.fd = number[0], .events = POLLIN};
    char character = 0;
    // Ends at the newline, at end of file when the server died, or after 20 seconds without a
    // byte.
    while (poll(&ready, 1, 20000) > 0 && read(number[0], &character, 1) == 1 && character != '\n')
        answer += character;
    close(number[0]);
    display_ = ":" + answer;
    return !answer.empty();
}

VirtualScreen::~VirtualScreen() {
    // With an exit code known, the server has been reaped already, and its id may be another
    // process's.
    if (!serverExit_) Stop(server_);
    close(log_);
}

std::string VirtualScreen::Trouble() const {
    int status = 0;
    // Asks without waiting. If the server has ended, this call reaps it, so its code must be kept
    // for later calls and for the destructor.
    if (!serverExit_ && server_ > 0 && waitpid(server_, &status, WNOHANG) == server_)
        serverExit_ = ExitCode(status);
    std::string said;
    char buffer[4096];
    off_t offset = 0;
    // The server writes through the same open file and shares its position. Reading with pread
    // leaves that position alone, so later messages still go to the end.
    for (ssize_t count; (count = pread(log_, buffer, sizeof buffer, offset)) > 0; offset += count)
        said.append(buffer, count);
    const bool runs = !serverExit_ && server_ > 0;
    if (runs && said.empty()) return "";
    std::string text = runs ? "the X server " + display_ + " runs"
                       : serverExit_
                           ? "the X server " + display_ + " ended with " + std::to_string(*serverExit_)
                           : "no X server";
    return text + (said.empty() ? "\n" : " and said:\n" + said);
}

std::string VirtualScreen::Tool(const std::vector<std::string>& arguments) const {
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("no pipe for xdotool");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addclose(&files, output[0]);
    // Standard output becomes the pipe's writing end first; only then is the spare descriptor
    // closed.
    posix_spawn_file_actions_adddup2(&files, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&files, output[1]);
    // A window that closes while it is being searched makes xdotool complain; the next search sees.
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    pid_t id = -1;
    try {
        id = Spawn(command, EnvironmentFor(display_), files);
    } catch (...) {
        posix_spawn_file_actions_destroy(&files);
        close(output[0]);
        close(output[1]);
        throw;
    }
    posix_spawn_file_actions_destroy(&files);
    // Otherwise the reading below would never reach end of file.
    close(output[1]);
    std::string text;
    char buffer[4096];
    // Everything is read before the wait: a child blocked on a full pipe would never end.
    for (ssize_t count; (count = read(output[0], buffer, sizeof buffer)) > 0;) text.append(buffer, count);
    close(output[0]);
    waitpid(id, nullptr, 0);
    return text;
}

std::vector<std::string> VirtualScreen::Windows(const std::string& titlePattern) const {
    std::istringstream lines(Tool({"search", "--onlyvisible", "--name", titlePattern}));
    std::vector<std::string> windows;
    for (std::string window; std::getline(lines, window);) windows.push_back(window);
    return windows;
}

std::string VirtualScreen::Title(const std::string& window) const {
    std::string title = Tool({"getwindowname", window});
    if (title.ends_with('\n')) title.pop_back();
    return title;
}

std::string VirtualScreen::Size(const std::string& window) const {
    // Answers in lines such as "WIDTH=1366" and "HEIGHT=768", of which the part after the sign is
    // kept. The result can be compared directly with the screen's size.
    std::istringstream lines(Tool({"getwindowgeometry", "--shell", window}));
    std::string width;
    std::string height;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("WIDTH=")) width = line.substr(6);
        if (line.starts_with("HEIGHT=")) height = line.substr(7);
    }
    return width + " " + height;
}

std::string VirtualScreen::Size() { return Geometry; }

void VirtualScreen::Keys(const std::string& window, const std::vector<std::string>& keys) const {
    // The keys go to whichever window has the focus, so the focus must have arrived before the
    // first one is sent.
    Tool({"windowfocus", "--sync", window});
    std::vector<std::string> arguments{"key", "--clearmodifiers", "--delay", "30"};
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    Tool(arguments);
}

ScreenProgram::ScreenProgram(const VirtualScreen& screen, const std::string& path,
                             const std::vector<std::string>& arguments, const std::string& errorFile)
    : screen_(screen), errorFile_(errorFile) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // Truncated at each start, so a second start with the same file shows only its own messages.
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    std::vector<std::string> command{path};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // What the program keeps between its starts, as the size of its window, stays in the test's folder.
    std::vector<std::string> environment = EnvironmentFor(screen.Display());
    // The inherited value goes first, so that the variable does not stand in the list twice.
    std::erase_if(environment, [](const std::string& text) { return text.starts_with("XDG_CONFIG_HOME="); });
    environment.push_back("XDG_CONFIG_HOME=" + std::filesystem::path(errorFile).parent_path().string());
    try {
        id_ = Spawn(command, environment, files);
    } catch (...) {
        posix_spawn_file_actions_destroy(&files);
        throw;
    }
    posix_spawn_file_actions_destroy(&files);
}

ScreenProgram::~ScreenProgram() {
    if (!exit_) Stop(id_);
}

// With no time to wait, WaitUntil still asks once, so this is a single look at the process.
bool ScreenProgram::IsRunning() { return !WaitForExit(milliseconds(0)); }

std::optional<int> ScreenProgram::WaitForExit(milliseconds wait) {
    WaitUntil(
        [this] {
            int status = 0;
            // Once the code is known waitpid is not called again, as it would no longer find the
            // child.
            if (!exit_ && waitpid(id_, &status, WNOHANG) == id_) exit_ = ExitCode(status);
            return exit_.has_value();
        },
        wait);
    return exit_;
}

std::string ScreenProgram::Errors() const {
    std::ifstream file(errorFile_);
    std::ostringstream text;
    text << file.rdbuf() << screen_.Trouble();
    return text.str();
}

// The condition comes before the clock, so it is asked at least once even with a wait of zero. The
// steady clock keeps the limit right when the system time is changed.
bool WaitUntil(const std::function<bool()>& condition, milliseconds wait) {
    const auto end = std::chrono::steady_clock::now() + wait;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(milliseconds(10));
    }
    return true;
}

}  // namespace velonte
