/*
 * Starts the form driver program as a child process and exchanges lines with it over two pipes,
 * one into its standard input and one out of its standard output. A request is written whole, then
 * the reply is gathered up to its newline under a single deadline. The methods share id_, which is
 * nonzero while the child has yet to be waited for and zero afterwards, when a request throws and
 * a kill does nothing. The child is waited for before its database sessions are ended.
 */
#include "tests/support/driver_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <iostream>
#include <thread>

#include "host/values/format.h"
#include "tests/support/scratch_database.h"

namespace velonte {
namespace {

using Clock = std::chrono::steady_clock;

// Never negative, since poll takes a negative timeout as waiting for ever. Once the deadline has
// passed this gives 0, which still lets poll notice a reply that is already there.
int MillisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<std::int64_t>(left.count(), 0));
}

}  // namespace

DriverProcess::DriverProcess(const StartOptions& options, int killAtStatement,
                             std::chrono::milliseconds patience)
    : patience_(patience) {
    std::string database = options.database;
    sessions_ = ScratchDatabase::NameSessions(database);
    std::vector<std::string> arguments{FORM_DRIVER, "--database", database, "--date",
                                       FormatIsoDate(options.workingDate)};
    if (options.ifEmpty == Company::Sample) arguments.emplace_back("--sample");
    if (killAtStatement > 0) {
        arguments.emplace_back("--kill-at-statement");
        arguments.push_back(std::to_string(killAtStatement));
    }
    // These pointers reach into the strings of `arguments`, which must not change between here and
    // execv.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int toDriver[2];
    int fromDriver[2];
    // Close-on-exec keeps the program from inheriting the write end of its own input, which would
    // hide the end of file from it. The copies that dup2 makes lose the flag and survive.
    if (pipe2(toDriver, O_CLOEXEC) != 0 || pipe2(fromDriver, O_CLOEXEC) != 0)
        throw Error("cannot open pipes");
    std::fflush(nullptr);
    id_ = fork();
    if (id_ < 0) throw Error("cannot fork");
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(toDriver[0], STDIN_FILENO);
        dup2(fromDriver[1], STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // While this process held the write end of the replies, read could not report that the program
    // has gone.
    close(toDriver[0]);
    close(fromDriver[1]);
    requests_ = fdopen(toDriver[1], "w");
    replies_ = fromDriver[0];
}

Clerk::Line DriverProcess::Line() {
    return [this](const std::string& line) { return Request(line); };
}

std::string DriverProcess::Request(const std::string& line) {
    if (id_ == 0) throw Error("the form driver was killed");
    std::fputs((line + "\n").c_str(), requests_);
    std::fflush(requests_);
    // Set once for the whole reply, so that one arriving in pieces gets no extra time.
    const Clock::time_point deadline = Clock::now() + patience_;
    std::size_t end = 0;
    while ((end = unread_.find('\n')) == std::string::npos) {
        pollfd replies{.fd = replies_, .events = POLLIN, .revents = 0};
        if (poll(&replies, 1, MillisecondsUntil(deadline)) == 0) {
            throw Error(
                HostFormatText("the form driver gave no reply within %s ms to %s", patience_.count(), line));
        }
        std::array<char, 65536> buffer{};
        const ssize_t count = read(replies_, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) throw Error("the form driver ended without a reply to " + line);
        unread_.append(buffer.data(), static_cast<std::size_t>(count));
    }
    std::string reply = unread_.substr(0, end);
    unread_.erase(0, end + 1);
    if (reply.empty()) throw Error("the form driver gave an empty reply to " + line);
    return reply;
}

std::string DriverProcess::Quit() {
    if (id_ == 0) return "the form driver was killed";
    std::fclose(std::exchange(requests_, nullptr));
    const Clock::time_point deadline = Clock::now() + patience_;
    int status = 0;
    pid_t ended = 0;
    // Asks every 10 ms instead of blocking, so that a program that hangs is killed at the
    // deadline.
    while ((ended = waitpid(id_, &status, WNOHANG)) == 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (ended == 0) {
        Kill();
        return "the form driver did not end";
    }
    id_ = 0;
    close(std::exchange(replies_, -1));
    EndSessions();
    if (WIFSIGNALED(status)) return HostFormatText("the form driver died of signal %s", WTERMSIG(status));
    if (WEXITSTATUS(status) != 0)
        return HostFormatText("the form driver ended with status %s", WEXITSTATUS(status));
    return "";
}

void DriverProcess::Kill() {
    if (id_ == 0) return;
    kill(id_, SIGKILL);
    End(nullptr);
}

bool DriverProcess::WasKilled() {
    if (id_ == 0) return false;
    // Without its standard input the program ends, unless it is already gone.
    std::fclose(std::exchange(requests_, nullptr));
    int status = 0;
    End(&status);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Needs a child not yet waited for, and waits without a deadline. The requests may be closed
// already, by Quit or WasKilled, which leave a null pointer for this test.
void DriverProcess::End(int* status) {
    waitpid(id_, status, 0);
    id_ = 0;
    if (requests_) std::fclose(std::exchange(requests_, nullptr));
    close(std::exchange(replies_, -1));
    EndSessions();
}

void DriverProcess::EndSessions() const {
    // Left alone, the server ends them a moment later, when it sees the connections closed; a colleague
    // who comes meanwhile finds the dead program's records still locked.
    try {
        // Nothing may escape from here, as the destructor comes this way through Kill.
        ScratchDatabase::EndSessions(sessions_);
    } catch (const std::exception& error) {
        std::cerr << "the server did not end the sessions of " << sessions_ << ": " << error.what() << '\n';
    }
}

}  // namespace velonte
