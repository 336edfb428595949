#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "host/database/connection.h"
#include "host/database/schema.h"

namespace velonte::bench {

// A cell that keeps its text.
using StoredCell = std::variant<std::monostate, std::int64_t, double, std::string>;
using StoredRow = std::vector<StoredCell>;

std::vector<Cell> AsCells(const StoredRow& row);

// Passes everything to the engine's connection, and while asked to remembers each row that a query
// returned, with the statement that returned it, each statement that wrote, and where the work committed.
class RecordingConnection : public Connection {
public:
    explicit RecordingConnection(std::unique_ptr<Connection> engine) : engine_(std::move(engine)) {}

    // The connection that the program opened last.
    static RecordingConnection* Last();
    static std::unique_ptr<Connection> Open(const std::string& location);

    // Each read and write carries the number of commits made before it, that is the transaction it is in.
    struct Read {
        std::string sql;
        StoredRow row;
        std::size_t transaction;
    };
    struct Statement {
        std::string sql;
        StoredRow parameters;
        std::size_t transaction;
    };
    struct Recording {
        std::vector<Read> reads;
        std::vector<Statement> queries;
        std::vector<Statement> writes;
        std::size_t commits = 0;
    };
    void StartRecording() {
        recording_ = Recording{};
        isRecording_ = true;
    }
    Recording StopRecording() {
        isRecording_ = false;
        return std::exchange(recording_, {});
    }
    Connection& Engine() { return *engine_; }

    void Query(const std::string& sql, Cells parameters, const RowHandler& onRow) override;
    std::int64_t Execute(const std::string& sql, Cells parameters) override;
    std::vector<std::string> QueryReadOnly(const std::string& sql, Cells parameters,
                                           const RowHandler& onRow) override;
    void BeginWrite() override { engine_->BeginWrite(); }
    void Commit() override {
        engine_->Commit();
        if (isRecording_) ++recording_.commits;
    }
    void Rollback() noexcept override { engine_->Rollback(); }
    void BeginReading() override { engine_->BeginReading(); }
    void EndReading() noexcept override { engine_->EndReading(); }
    bool TryLock(std::int64_t lock) override { return engine_->TryLock(lock); }
    std::size_t TryLockEach(std::span<const std::int64_t> locks) override {
        return engine_->TryLockEach(locks);
    }
    void Unlock(std::int64_t lock) noexcept override { engine_->Unlock(lock); }
    void UnlockEach(std::span<const std::int64_t> locks,
                    const std::set<std::int64_t>& held) noexcept override {
        engine_->UnlockEach(locks, held);
    }
    std::vector<std::string> TableNames() override { return engine_->TableNames(); }
    std::vector<std::string> ColumnNames(const std::string& table) override {
        return engine_->ColumnNames(table);
    }
    std::string ColumnType(DataType type) const override { return engine_->ColumnType(type); }
    std::string TableOptions() const override { return engine_->TableOptions(); }
    std::string LikeCondition(const std::string& column) const override {
        return engine_->LikeCondition(column);
    }

private:
    std::unique_ptr<Connection> engine_;
    bool isRecording_ = false;
    Recording recording_;
};

// Every stored row of every table, by table and key.
using Snapshot = std::map<const TableSchema*, std::map<StoredRow, StoredRow>>;
Snapshot TakeSnapshot(Connection& connection, const std::vector<const TableSchema*>& tables);

// The rows that a piece of work read and wrote, each once: what its floor reads and writes. Each row
// belongs to the transaction of the work that first read it or last wrote it, so that the floor commits
// where the work committed.
struct Footprint {
    struct Row {
        const TableSchema* table;
        StoredRow cells;  // the key alone for a read or a delete, the whole row otherwise
        std::size_t transaction = 0;
    };
    std::vector<Row> reads;
    std::vector<Row> inserts;
    std::vector<Row> updates;
    std::vector<Row> deletes;
    // Rows returned by queries of some columns only, which name no row and which the floor leaves out.
    std::size_t partialReads = 0;
    // The work's commits; and the written rows whose statement named no row by its key, which are put in
    // the work's last transaction.
    std::size_t commits = 0;
    std::size_t unplacedWrites = 0;

    std::size_t Writes() const { return inserts.size() + updates.size() + deletes.size(); }
};

// From what the recording saw and the difference between the two snapshots.
Footprint FootprintOf(const RecordingConnection::Recording& recording, const Snapshot& before,
                      const Snapshot& after, const std::vector<const TableSchema*>& tables);

// The same work done again, which took the rows from `before` to `after`: the rows that `first` read,
// except that a row it had written itself is the row written in its place this time, and the rows written
// this time, each in the transaction where `first` wrote its table.
Footprint Again(const Footprint& first, const Snapshot& before, const Snapshot& after,
                const std::vector<const TableSchema*>& tables);

// The floor: plain prepared statements that read each row of the footprint by its key and write each
// written row once. Each of the work's transactions that wrote is one transaction of the floor too, with
// its rows read first; the floor in one transaction commits once for the lot.
enum class Commits { AsTheWork, Once };
void RunFloor(Connection& connection, const Footprint& footprint, Commits commits = Commits::AsTheWork);

}  // namespace velonte::bench
