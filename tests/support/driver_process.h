#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdio>

#include "tests/support/clerk.h"

namespace velonte {

// Another user, at the form driver program in a process of its own, killed with this object at the latest.
// Unlike a ChildProcess it may start while the test holds the database open, and it shares nothing with
// the test but the database.
class DriverProcess {
public:
    // With a statement, the program kills itself in place of sending the database that statement, counted
    // from its first request. A request that has no reply within the patience throws Error, as the
    // program hangs.
    explicit DriverProcess(const StartOptions& options, int killAtStatement = 0,
                           std::chrono::milliseconds patience = std::chrono::hours(1));
    ~DriverProcess() { Kill(); }
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;

    // For `Clerk colleague(driver.Line())`, who must not outlive the program.
    Clerk::Line Line();
    // As a user ends a program from outside: nothing of it runs after this.
    void Kill();
    // As the user leaves the program: it gets no more requests. Empty when it ended of itself and well
    // within the patience, else how it ended: a crash, a sanitizer's report or a leak is no clean end.
    std::string Quit();
    // Waits for the program to end by itself. True when it was killed, as it kills itself.
    [[nodiscard]] bool WasKilled();

private:
    std::string Request(const std::string& line);
    void End(int* status);
    // Once the program is gone, so are its sessions on the server and the locks they held.
    void EndSessions() const;

    std::chrono::milliseconds patience_;
    // What the program's sessions are called on a PostgreSQL server.
    std::string sessions_;
    pid_t id_ = 0;
    std::FILE* requests_ = nullptr;
    int replies_ = -1;
    // What came after the last reply's line.
    std::string unread_;
};

}  // namespace velonte
