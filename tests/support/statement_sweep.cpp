/*
 * Replays an action once for each database statement its clean run made, with that statement set
 * to fail, and compares a retry with the clean run. The constructor puts the clerk on a connection
 * that can fail and takes the starting snapshot, to which Run returns through StartAgain before
 * each replay. Restoring and comparing cover the tables which that connection reports as written.
 */
#include "tests/support/statement_sweep.h"

#include <gmock/gmock.h>

#include "tests/support/books_are_whole.h"

namespace velonte {

using testing::IsEmpty;

StatementSweep::StatementSweep(Clerk& clerk, StartOptions options) : clerk_(clerk) {
    options.connect = [this](const std::string& location) {
        auto connection = std::make_unique<FailingConnection>(OpenConnection(location));
        // Ownership goes to the caller; faults_ only borrows the connection, so it is valid only
        // while the clerk's program keeps it.
        faults_ = connection.get();
        return connection;
    };
    // The program before goes first, so that the new one is current.
    clerk_ = Clerk(Clerk::Line());
    clerk_ = Clerk(options);
    start_.emplace();
}

std::vector<std::string> StatementSweep::Changed() const { return start_->Changed(faults_->WrittenTables()); }

void StatementSweep::StartAgain() {
    faults_->FailAt(0);
    // Ten rounds at most, so a form that refuses to close fails the assertion below instead of
    // looping for ever.
    for (int form = 0; form < 10 && !clerk_.Window().empty(); ++form) {
        clerk_.Close();
        // Whatever the failure left unsaved is given up.
        if (!clerk_.Question().empty()) clerk_.Yes();
    }
    ASSERT_EQ(clerk_.Window(), "") << "a form does not close";
    clerk_.Boxes();
    start_->Restore(faults_->WrittenTables());
}

int StatementSweep::Run(const SweptAction& action) {
    action.prepare();
    clerk_.Boxes();
    // Comes after prepare, so that the count covers the action's own statements.
    faults_->FailAt(0);
    action.act();
    const int statements = faults_->Statements();
    const std::vector<std::string> cleanBoxes = clerk_.Boxes();
    const DatabaseSnapshot clean;
    EXPECT_THAT(BooksAreWhole(), IsEmpty()) << "after the clean run";

    for (int statement = 1; statement <= statements; ++statement) {
        std::string story = "statement " + std::to_string(statement) + " of " + std::to_string(statements);
        StartAgain();
        action.prepare();
        clerk_.Boxes();

        faults_->FailAt(statement);
        action.act();
        // The outcome is read while the fault is still set; switching it off then lets the checks
        // and the retry run without it.
        const bool struck = faults_->HasFailed();
        story += " (" + faults_->Failed() + ")";
        faults_->FailAt(0);
        EXPECT_EQ(clerk_.Question(), "") << story;
        if (!struck) {
            // The program took another way, shorter than the clean run's, and so must have ended the same.
            EXPECT_THAT(clean.Changed(faults_->WrittenTables()), IsEmpty())
                << story << ", which was never reached";
            continue;
        }
        const std::vector<std::string> told = clerk_.Boxes();
        EXPECT_THAT(told, testing::Not(IsEmpty())) << story << ": the clerk was not told";
        EXPECT_THAT(BooksAreWhole(), IsEmpty()) << story;
        EXPECT_THAT(action.halfDone(told), IsEmpty()) << story;

        action.retry();
        EXPECT_EQ(clerk_.Question(), "") << story << ", retried";
        EXPECT_EQ(clerk_.Boxes(), cleanBoxes) << story << ", retried";
        // Row for row as after the clean run, whose books were whole.
        EXPECT_THAT(clean.Changed(faults_->WrittenTables()), IsEmpty()) << story << ", retried";
    }
    return statements;
}

}  // namespace velonte
