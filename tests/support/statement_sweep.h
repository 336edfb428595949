#pragma once

#include "tests/support/clerk.h"
#include "tests/support/database_snapshot.h"
#include "tests/support/failing_connection.h"

namespace velonte {

// Something a clerk does that writes to the database, in the steps that a sweep needs.
struct SweptAction {
    // Brings the clerk, with no form open, to the moment before the action. Nothing fails here.
    std::function<void()> prepare;
    // The action, each of whose statements fails in turn. It ends with no question open.
    std::function<void()> act;
    // What the clerk does to try again once he has been told of a failure.
    std::function<void()> retry;
    // Each thing that must be all or nothing and that a failed action left half done, given what the
    // clerk was told.
    std::function<std::vector<std::string>(const std::vector<std::string>& told)> halfDone;
};

// Makes each database statement of an action fail in turn. The action first runs cleanly, which counts
// its statements; then, for each of them, the clerk closes his forms, the company is put back as it was,
// the clerk prepares the action again, and that statement fails. Every time the clerk must be
// told, the books must be whole, nothing may be half done, and a retry must leave the company row for row
// as the clean run left it. Each failure to do so is a test failure that names the statement.
class StatementSweep {
public:
    // From now on the clerk works on the company of these options in a program whose statements the
    // sweep can make fail. The company as it stands is where every run starts.
    StatementSweep(Clerk& clerk, StartOptions options);

    // Returns the number of statements of the clean run, and leaves the company as that run left it.
    int Run(const SweptAction& action);

    // Each row that differs from the company where every run starts.
    std::vector<std::string> Changed() const;

private:
    void StartAgain();

    Clerk& clerk_;
    FailingConnection* faults_ = nullptr;
    std::optional<DatabaseSnapshot> start_;
};

}  // namespace velonte
