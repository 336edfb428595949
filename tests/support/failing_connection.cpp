#include "tests/support/failing_connection.h"

#include <csignal>

namespace velonte {

void FailingConnection::FailAt(int statement) {
    statements_ = 0;
    failAt_ = statement;
}

void FailingConnection::KillAt(int statement) {
    FailAt(0);
    killAt_ = statement;
}

Connection& FailingConnection::Counted() {
    if (statements_ + 1 == killAt_) std::raise(SIGKILL);
    if (++statements_ == failAt_) throw SqlException("Errore del database: guasto simulato.");
    return *real_;
}

}  // namespace velonte
