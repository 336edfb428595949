#pragma once

#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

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
    // table, a savepoint is rolled back or the transaction ends. A row written by WriteRow may stay kept.
    void QueryByKey(const TableSchema& table, Cells key, const RowHandler& onRow);

    // Returns the number of rows written. Outside a Transaction the statement commits alone.
    std::int64_t Write(const std::string& sql, Cells parameters = {});

    // The same for a statement that inserts the row with these stored cells, or that sets these of its
    // stored columns (by their place among them) and ends with the row's key. A row so written is kept as
    // written, like one read by key, when every cell is a number that the engine gives back as it was
    // given, or nothing: a text may reach the engine otherwise than it was given.
    std::int64_t WriteRow(const TableSchema& table, const std::string& sql, Cells parameters);
    std::int64_t WriteRow(const TableSchema& table, const std::string& sql, Cells parameters,
                          std::span<const std::size_t> columns);

    // Really begins the open Transactions, so that what is read from now on stays as read until they
    // end. Does nothing outside one.
    void BeginWriting();

    // True while other users have to wait for this one.
    bool IsWriting() const { return begun_; }

    // See ReadTogether.
    void BeginReading();
    void EndReading() noexcept;

private:
    friend class Transaction;
    friend class RecordLock;
    friend class RecordLocks;

    std::int64_t Execute(const std::string& sql, Cells parameters);
    void OpenLevel(bool whole);
    void MarkOpenLevels();
    void CommitLevel();
    void CloseLevel();
    void RollBackLevel() noexcept;
    void RequireSoundTransaction() const;
    void ForgetRowsWrittenBy(const std::string& sql);
    void EndSnapshot() noexcept;

    // A row read by key inside the transaction: its stored cells, or none when there was no such row.
    using KeptRow = std::optional<std::vector<Operand>>;
    std::unique_ptr<Connection> connection_;
    // By table, quoted as in statements, and by key.
    std::unordered_map<std::string, std::unordered_map<std::string, KeptRow>> keptRows_;
    int openLevels_ = 0;
    bool begun_ = false;
    // For each open level inside the outermost, from the lowest: the number of the engine's savepoint that
    // takes it back to where it began, or 0 while it has begun nothing. Levels opened one inside the other
    // with nothing written between them begin at the same place, and share one savepoint. A level inside
    // one that goes back whole has none (NoSavepoint), and where it began is kept instead.
    static constexpr int NoSavepoint = -1;
    std::vector<int> marks_;
    std::vector<std::uint64_t> begunAt_;
    // The outermost open level that goes back whole, counted from 1; 0 when there is none.
    int wholeLevel_ = 0;
    // The engine's savepoints, from the first: the place that each marks.
    std::vector<std::uint64_t> savepoints_;
    // Where the transaction stands: it moves on with every write, and goes back with a rollback to a
    // savepoint.
    std::uint64_t place_ = 0;
    bool transactionLost_ = false;
    // ReadTogether scopes open, and whether the engine is reading in one snapshot for them.
    int readers_ = 0;
    bool snapshot_ = false;
    std::set<std::int64_t> heldLocks_;
};

// Reads that belong together, such as a record with its rows and the descriptions of its codes. Outside a
// transaction they may see the database as it stood at the first of them; a write ends that, and the
// reads after it see the database as it stands.
class ReadTogether {
public:
    ReadTogether() : database_(Database::Current()) { database_.BeginReading(); }
    ~ReadTogether() { database_.EndReading(); }
    ReadTogether(const ReadTogether&) = delete;
    ReadTogether& operator=(const ReadTogether&) = delete;

private:
    Database& database_;
};

// Rolls back unless committed. Inside another it is a savepoint. It really begins at the first write or
// read for update, so the clerk can still be asked a question before that.
class Transaction {
public:
    // How the transactions opened inside this one go back: each alone, to where it began; or, when this
    // one is to go back whole if any of them fails, with it. Then they need no savepoints, and one that
    // goes back after writing leaves nothing more to be done until this one goes back too.
    enum class Inside { GoBackAlone, GoBackWithIt };

    explicit Transaction(Inside inside = Inside::GoBackAlone);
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
