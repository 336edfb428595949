#include "tests/support/failing_connection.h"

namespace velonte {

void FailingConnection::FailAt(int statement) {
    statements_ = 0;
    failAt_ = statement;
}

Connection& FailingConnection::Counted() {
    if (++statements_ == failAt_) throw SqlException("Errore del database: guasto simulato.");
    return *real_;
}

}  // namespace velonte
