/*
 * Counts statements on their way to the real connection and, at a chosen number, throws or kills
 * the process before the call is passed on.
 */
#include "tests/support/failing_connection.h"

#include <array>
#include <csignal>

namespace velonte {

void FailingConnection::FailAt(int statement) {
    statements_ = 0;
    failAt_ = statement;
    failed_.clear();
}

void FailingConnection::KillAt(int statement) {
    FailAt(0);
    killAt_ = statement;
}

Connection& FailingConnection::Counted(const std::string& statement) {
    for (const std::string_view writes :
         std::array<std::string_view, 3>{"INSERT INTO \"", "UPDATE \"", "DELETE FROM \""}) {
        if (!statement.starts_with(writes)) continue;
        const std::size_t name = writes.size();
        // In UPDATE "Orders" the name starts at 8 and the next quote is at 14, which gives Orders.
        written_.insert(statement.substr(name, statement.find('"', name) - name));
    }
    if (statements_ + 1 == killAt_) std::raise(SIGKILL);
    if (++statements_ == failAt_) {
        failed_ = statement;
        throw SqlException("Errore del database: guasto simulato.");
    }
    return *real_;
}

}  // namespace velonte
