#include "tests/support/failing_connection.h"

#include <regex>

namespace velonte {

void FailingConnection::FailAt(int statement) {
    statements_ = 0;
    failAt_ = statement;
    failed_.clear();
}

Connection& FailingConnection::Counted(const std::string& statement) {
    static const std::regex writes(R"re(^(INSERT INTO|UPDATE|DELETE FROM) "([^"]+)")re");
    if (std::smatch written; std::regex_search(statement, written, writes)) written_.insert(written[2]);
    if (++statements_ == failAt_) {
        failed_ = statement;
        throw SqlException("Errore del database: guasto simulato.");
    }
    return *real_;
}

}  // namespace velonte
