#include "tests/support/failing_connection.h"

namespace velonte {

void FailingConnection::FailAt(int statement) {
    statements_ = 0;
    failAt_ = statement;
    failed_.clear();
}

Connection& FailingConnection::Counted(const std::string& statement) {
    if (++statements_ == failAt_) {
        failed_ = statement;
        throw SqlException("Errore del database: guasto simulato.");
    }
    return *real_;
}

}  // namespace velonte
