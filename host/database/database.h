#pragma once

#include <memory>
#include <set>
#include <unordered_map>

#include "host/database/connection.h"
#include "host/database/operand.h"
#include "host/database/schema.h"

namespace velonte {

// A user's session with the company's database. Records, cursors, transactions and locks all work on
// the current one, which is the one opened last unless another is made current.
class Database {
public:
    explicit Database(std::unique_ptr<Connection> connection);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    static Database& Current();
    void MakeCurrent();

    Connection& GetConnection() const { return *connection_; }

    void Query(const std::string& sql, Cells parameters, const RowHandler& onRow);

    // Reads the row of the table that has this key, if there is one. Inside a transaction that has begun,
    // nobody else writes, so a row read once is kept and given again until this session writes to its
    // table, a savepoint is rolled back or the transaction ends.
    void QueryByKey(const TableSchema& table, Cells key, const RowHandler& onRow);

    // Returns the number of rows written. Outside a Transaction the statement commits alone.
    std::int64_t Write(const std::string& sql, Cells parameters = {});

    // Really begins the open Transactions, so that what is read from now on stays as read until they
    // end. Does nothing outside one.
    void BeginWriting();

    // True while other users have to wait for this one.
    bool IsWriting() const { return begunLevels_ > 0; }

private:
    friend class Transaction;
    friend class RecordLock;
    friend class RecordLocks;

    std::int64_t Execute(const std::string& sql, Cells parameters);
    void CommitLevel();
    void RollBackLevel() noexcept;
    void RequireSoundTransaction() const;
    void ForgetRowsWrittenBy(const std::string& sql);

    // A row read by key inside the transaction: its stored cells, or none when there was no such row.
    using KeptRow = std::optional<std::vector<Operand>>;
    std::unique_ptr<Connection> connection_;
    // By table, quoted as in statements, and by key.
    std::unordered_map<std::string, std::unordered_map<std::string, KeptRow>> keptRows_;
    int openLevels_ = 0;
    int begunLevels_ = 0;
    bool transactionLost_ = false;
    std::set<std::int64_t> heldLocks_;
};

// Rolls back unless committed. Inside another it is a savepoint. It really begins at the first write or
// read for update, so the clerk can still be asked a question before that.
class Transaction {
public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Begins at once: every read that follows is a read for update.
    void Begin() { database_.BeginWriting(); }
    void Commit();

private:
    Database& database_;
    bool committed_ = false;
};

}  // namespace velonte
