/*
 * Runs the work in a forked child and turns its exit status into a verdict, while the parent
 * steers it with signals. Once Wait has collected the end it sets id_ to Ended, after which
 * Resume, Kill and the destructor do nothing and further waiting throws.
 */
#include "tests/support/child_process.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <list>

namespace velonte {
namespace {

// Fork gives the parent a positive id, so 0 is free as a mark; kill with 0 would signal the test's
// whole process group.
constexpr pid_t Ended = 0;

}  // namespace

ChildProcess::ChildProcess(const std::function<void()>& work) {
    // Output still buffered here would be copied into the child and written twice.
    std::fflush(nullptr);
    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot fork");
    if (id_ > 0) return;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    EXPECT_NO_THROW(work());
    // _exit writes out no stdio buffers.
    std::fflush(nullptr);
    // No destructor may run here: the scratch database is the parent's.
    _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

void ChildProcess::Pause() { raise(SIGSTOP); }

bool ChildProcess::WaitForPause() { return WIFSTOPPED(Wait(WUNTRACED)); }

void ChildProcess::Resume() const {
    if (id_ != Ended) kill(id_, SIGCONT);
}

bool ChildProcess::Succeeds() { return Wait(0) == 0; }

// Unlike Kill, never throws, whatever became of the process.
ChildProcess::~ChildProcess() {
    if (id_ == Ended) return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

void ChildProcess::Kill() {
    if (id_ == Ended) return;
    kill(id_, SIGKILL);
    Wait(0);
}

int ChildProcess::Wait(int options) {
    int status = 0;
    if (id_ == Ended || waitpid(id_, &status, options) != id_) throw std::logic_error("the process is gone");
    if (!WIFSTOPPED(status)) id_ = Ended;
    return status;
}

void AllAtOnce(int processes, const std::function<void()>& work) {
    // A list builds each child in place, as ChildProcess can be neither copied nor moved.
    std::list<ChildProcess> children;
    for (int count = 0; count < processes; ++count) {
        ChildProcess& child = children.emplace_back([&] {
            ChildProcess::Pause();
            work();
        });
        ASSERT_TRUE(child.WaitForPause());
    }
    for (const ChildProcess& child : children) child.Resume();
    for (ChildProcess& child : children) EXPECT_TRUE(child.Succeeds());
}

}  // namespace velonte
