#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace velonte {

// Lets a program that blocks in modal boxes be driven one request at a time. The program runs on a thread
// of its own, and it and its caller take strict turns, so they share everything without further locking.
class Turns {
public:
    Turns();
    // The program must not be waiting inside Serve.
    ~Turns();

    // The caller's side: returns when the task is done, or has come to wait in Serve.
    void Run(std::function<void()> task);

    // The program's side: hands the turn back, and runs the caller's tasks for as long as told.
    void Serve(const std::function<bool()>& isWaiting);

private:
    enum class Side { Caller, Program };

    void Give(Side side);
    void Await(Side side);

    std::function<void()> task_;
    std::mutex mutex_;
    std::condition_variable turnChanged_;
    Side turn_ = Side::Program;
    bool finished_ = false;
    std::thread program_;
};

}  // namespace velonte
