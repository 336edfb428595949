#pragma once

#include <set>

#include "host/database/connection.h"

namespace velonte {

// Stands in front of a real connection, counts its statements, and can make one of them fail unsent, or
// end the whole program with SIGKILL in its place. Beginning, committing and taking a lock count too;
// rolling back and unlocking cannot fail, and reading together passes uncounted.
class FailingConnection final : public Connection {
public:
    explicit FailingConnection(std::unique_ptr<Connection> real) : real_(std::move(real)) {}

    // Starts the count afresh. The statement with this number, from 1, will fail; with 0 none will.
    void FailAt(int statement);
    // Starts the count afresh too. Nothing of the program runs from the statement with this number on.
    void KillAt(int statement);
    int Statements() const { return statements_; }
    bool HasFailed() const { return failAt_ > 0 && statements_ >= failAt_; }
    // What the failed statement was to do: its SQL, or the step of the transaction or lock.
    const std::string& Failed() const { return failed_; }
    // Every table that a statement has inserted into, updated or deleted from since the connection
    // opened, whether or not it was committed.
    const std::set<std::string>& WrittenTables() const { return written_; }

    void Query(const std::string& sql, Cells parameters, const RowHandler& onRow) override {
        Counted(sql).Query(sql, parameters, onRow);
    }
    std::int64_t Execute(const std::string& sql, Cells parameters) override {
        return Counted(sql).Execute(sql, parameters);
    }
    std::vector<std::string> QueryReadOnly(const std::string& sql, Cells parameters,
                                           const RowHandler& onRow) override {
        return Counted(sql).QueryReadOnly(sql, parameters, onRow);
    }
    void BeginWrite() override { Counted("begin").BeginWrite(); }
    void Commit() override { Counted("commit").Commit(); }
    void Rollback() noexcept override { real_->Rollback(); }
    void BeginReading() override { real_->BeginReading(); }
    void EndReading() noexcept override { real_->EndReading(); }
    void Abandon() noexcept override { real_->Abandon(); }
    bool TryLock(std::int64_t lock) override { return Counted("lock").TryLock(lock); }
    void Unlock(std::int64_t lock) noexcept override { real_->Unlock(lock); }
    void UnlockEach(std::span<const std::int64_t> locks,
                    const std::set<std::int64_t>& held) noexcept override {
        real_->UnlockEach(locks, held);
    }
    std::vector<std::string> TableNames() override { return Counted("table names").TableNames(); }
    std::vector<std::string> ColumnNames(const std::string& table) override {
        return Counted("column names").ColumnNames(table);
    }
    std::string ColumnType(DataType type) const override { return real_->ColumnType(type); }
    std::string TableOptions() const override { return real_->TableOptions(); }
    std::string LikeCondition(const std::string& column) const override {
        return real_->LikeCondition(column);
    }

private:
    Connection& Counted(const std::string& statement);

    std::unique_ptr<Connection> real_;
    int statements_ = 0;
    int failAt_ = 0;
    int killAt_ = 0;
    std::string failed_;
    std::set<std::string> written_;
};

}  // namespace velonte
