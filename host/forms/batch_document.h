#pragma once

#include "host/forms/document.h"

namespace velonte {

class BatchProgress {
public:
    // The run looks at it between two rows.
    bool IsStopRequested() const { return stopRequested_; }
    void RequestStop() { stopRequested_ = true; }

    // For the progress bar. While the total is 0 the bar only shows that work is going on.
    void SetTotal(std::size_t total) { total_ = total; }
    void Advance() { ++done_; }
    std::size_t Total() const { return total_; }
    std::size_t Done() const { return done_; }

private:
    bool stopRequested_ = false;
    std::size_t total_ = 0;
    std::size_t done_ = 0;
};

// A form of options and progress fields, bound to no table, with one operation to run.
class CBatchDoc : public CAbstractFormDoc {
public:
    BatchProgress Progress;

    void Run();
    bool IsRunning() const { return running_; }

    bool TakesInput() const override { return !running_; }

    // During the run it shows the progress, and is when the clerk can press Stop.
    void RefreshControls() override;

protected:
    // Once, when the form opens: the options' first values, then their read-only states.
    virtual void InitDefaults() {}
    virtual void ApplyFieldStates() {}

    // What it adds to Messages is shown when it ends, however it ends.
    virtual void RunBatch() = 0;

private:
    void OnOpened() override;

    bool running_ = false;
};

}  // namespace velonte
