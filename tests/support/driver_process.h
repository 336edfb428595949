#pragma once

#include <sys/types.h>

#include <cstdio>

#include "tests/support/clerk.h"

namespace velonte {

// Another user, at the form driver program in a process of its own, killed with this object at the latest.
// Unlike a ChildProcess it may start while the test holds the database open, and it shares nothing with
// the test but the database.
class DriverProcess {
public:
    // With a statement, the program kills itself in place of sending the database that statement, counted
    // from its first request.
    explicit DriverProcess(const StartOptions& options, int killAtStatement = 0);
    ~DriverProcess() { Kill(); }
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;

    // For `Clerk colleague(driver.Line())`, who must not outlive the program.
    Clerk::Line Line();
    // As a user ends a program from outside: nothing of it runs after this.
    void Kill();
    // Waits for the program to end by itself. True when it was killed, as it kills itself.
    [[nodiscard]] bool WasKilled();

private:
    std::string Request(const std::string& line);
    void End(int* status);

    pid_t id_ = 0;
    std::FILE* requests_ = nullptr;
    std::FILE* replies_ = nullptr;
};

}  // namespace velonte
