#include "tests/support/turns.h"

#include <utility>

namespace velonte {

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

void Turns::Await(Side side) {
    std::unique_lock lock(mutex_);
    turnChanged_.wait(lock, [&] { return turn_ == side; });
}

}  // namespace velonte
