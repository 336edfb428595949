#include "tests/support/turns.h"

#include <utility>

namespace velonte {
namespace {

constexpr int PollingRounds = 2000;

}  // namespace

Turns::Turns() : program_([this] { Serve([this] { return !finished_; }); }) { Await(Side::Caller); }

Turns::~Turns() {
    task_ = [this] { finished_ = true; };
    Give(Side::Program);
    program_.join();
}

void Turns::Run(std::function<void()> task) {
    task_ = std::move(task);
    Give(Side::Program);
    Await(Side::Caller);
}

void Turns::Serve(const std::function<bool()>& isWaiting) {
    while (isWaiting()) {
        Give(Side::Caller);
        Await(Side::Program);
        std::exchange(task_, nullptr)();
    }
}

void Turns::Give(Side side) {
    const std::lock_guard lock(mutex_);
    turn_ = side;
    turnChanged_.notify_one();
}

// The other side mostly hands the turn back within microseconds. Sleeping on the condition at once
// would leave it to a busy machine's scheduler when this side wakes, and timings would measure that.
void Turns::Await(Side side) {
    for (int round = 0; round < PollingRounds; ++round) {
        {
            const std::lock_guard lock(mutex_);
            if (turn_ == side) return;
        }
        std::this_thread::yield();
    }
    std::unique_lock lock(mutex_);
    turnChanged_.wait(lock, [&] { return turn_ == side; });
}

}  // namespace velonte
