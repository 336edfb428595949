#include "host/database/database.h"

#include "host/database/engine.h"

namespace velonte {
namespace {

Database* current = nullptr;

std::string Savepoint(int level) { return "SAVEPOINT level" + std::to_string(level); }

}  // namespace

Database::Database(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {
    MakeCurrent();
}

Database::~Database() {
    if (current == this) current = nullptr;
}

Database& Database::Current() {
    if (!current) throw std::logic_error("no database is open");
    return *current;
}

void Database::MakeCurrent() { current = this; }

void Database::Query(const std::string& sql, Cells parameters, const RowHandler& onRow) {
    RequireSoundTransaction();
    try {
        connection_->Query(sql, parameters, onRow);
    } catch (const SqlException&) {
        transactionLost_ = IsWriting();
        throw;
    }
}

std::int64_t Database::Write(const std::string& sql, Cells parameters) {
    if (openLevels_ == 0) {
        Transaction alone;
        const std::int64_t written = Write(sql, parameters);
        alone.Commit();
        return written;
    }
    BeginWriting();
    return Execute(sql, parameters);
}

std::int64_t Database::Execute(const std::string& sql, Cells parameters) {
    try {
        return connection_->Execute(sql, parameters);
    } catch (const SqlException&) {
        transactionLost_ = true;
        throw;
    }
}

void Database::BeginWriting() {
    RequireSoundTransaction();
    for (; begunLevels_ < openLevels_; ++begunLevels_) {
        if (begunLevels_ == 0) {
            connection_->BeginWrite();
        } else {
            Execute(Savepoint(begunLevels_), {});
        }
    }
}

// After a failed statement the engine may have dropped the whole transaction, so nothing more is done
// until a rollback has succeeded.
void Database::RequireSoundTransaction() const {
    if (transactionLost_) throw TransactionLost();
}

void Database::CommitLevel() {
    const int level = openLevels_ - 1;
    if (begunLevels_ > level) {
        RequireSoundTransaction();
        if (level == 0) {
            connection_->Commit();
        } else {
            connection_->Execute("RELEASE " + Savepoint(level), {});
        }
        begunLevels_ = level;
    }
    openLevels_ = level;
}

void Database::RollBackLevel() noexcept {
    const int level = --openLevels_;
    if (begunLevels_ <= level) return;
    begunLevels_ = level;
    transactionLost_ = false;
    if (level == 0) return connection_->Rollback();
    try {
        connection_->Execute("ROLLBACK TO " + Savepoint(level), {});
        connection_->Execute("RELEASE " + Savepoint(level), {});
    } catch (const std::exception&) {
        transactionLost_ = true;
    }
}

Transaction::Transaction() : database_(Database::Current()) { ++database_.openLevels_; }

Transaction::~Transaction() {
    if (!committed_) database_.RollBackLevel();
}

void Transaction::Commit() {
    database_.CommitLevel();
    committed_ = true;
}

}  // namespace velonte
