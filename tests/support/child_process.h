#pragma once

#include <sys/types.h>

#include <functional>

namespace velonte {

// Another user, in a real process that is forked from the test's and killed with this object at the latest.
// The work opens its own database. SQLite does not survive a fork, so the test must have none open then.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<void()>& work);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // For the work to call: it stands still, with all that it holds, until it is resumed or killed.
    static void Pause();
    // False when the work ended instead.
    [[nodiscard]] bool WaitForPause();
    void Resume() const;

    // Waits for the end. False when the work threw, failed an expectation or crashed.
    [[nodiscard]] bool Succeeds();
    void Kill();

private:
    int Wait(int options);

    pid_t id_;
};

// Starts the same work in several processes at the same moment, and expects each to succeed.
void AllAtOnce(int processes, const std::function<void()>& work);

}  // namespace velonte
