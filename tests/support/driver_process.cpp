#include "tests/support/driver_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace velonte {

DriverProcess::DriverProcess(const StartOptions& options, int killAtStatement) {
    std::vector<std::string> arguments{FORM_DRIVER, "--database", options.database, "--date",
                                       FormatIsoDate(options.workingDate)};
    if (options.ifEmpty == Company::Sample) arguments.emplace_back("--sample");
    if (killAtStatement > 0) {
        arguments.emplace_back("--kill-at-statement");
        arguments.push_back(std::to_string(killAtStatement));
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int toDriver[2];
    int fromDriver[2];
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
    close(toDriver[0]);
    close(fromDriver[1]);
    requests_ = fdopen(toDriver[1], "w");
    replies_ = fdopen(fromDriver[0], "r");
}

Clerk::Line DriverProcess::Line() {
    return [this](const std::string& line) { return Request(line); };
}

std::string DriverProcess::Request(const std::string& line) {
    if (id_ == 0) throw Error("the form driver was killed");
    std::fputs((line + "\n").c_str(), requests_);
    std::fflush(requests_);
    std::string reply;
    for (int character = std::fgetc(replies_); character != EOF && character != '\n';
         character = std::fgetc(replies_)) {
        reply += static_cast<char>(character);
    }
    if (reply.empty()) throw Error("the form driver ended without a reply to " + line);
    return reply;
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

void DriverProcess::End(int* status) {
    waitpid(id_, status, 0);
    id_ = 0;
    if (requests_) std::fclose(requests_);
    std::fclose(replies_);
}

}  // namespace velonte
