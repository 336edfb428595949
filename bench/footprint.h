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
// returned, with the statement that returned it.
class RecordingConnection : public Connection {
public:
    explicit RecordingConnection(std::unique_ptr<Connection> engine) : engine_(std::move(engine)) {}

    // The connection that the program opened last.
    static RecordingConnection* Last();
    static std::unique_ptr<Connection> Open(const std::string& location);

    struct Read {
        std::string sql;
        StoredRow row;
    };
    void StartRecording() {
        reads_.clear();
        recording_ = true;
    }
    std::vector<Read> StopRecording() {
        recording_ = false;
        return std::exchange(reads_, {});
    }
    Connection& Engine() { return *engine_; }

    void Query(const std::string& sql, Cells parameters, const RowHandler& onRow) override;
    std::int64_t Execute(const std::string& sql, Cells parameters) override;
    std::vector<std::string> QueryReadOnly(const std::string& sql, Cells parameters,
                                           const RowHandler& onRow) override;
    void BeginWrite() override { engine_->BeginWrite(); }
    void Commit() override { engine_->Commit(); }
    void Rollback() noexcept override { engine_->Rollback(); }
    bool TryLock(std::int64_t lock) override { return engine_->TryLock(lock); }
    void Unlock(std::int64_t lock) noexcept override { engine_->Unlock(lock); }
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
    bool recording_ = false;
    std::vector<Read> reads_;
};

// Every stored row of every table, by table and key.
using Snapshot = std::map<const TableSchema*, std::map<StoredRow, StoredRow>>;
Snapshot TakeSnapshot(Connection& connection, const std::vector<const TableSchema*>& tables);

// The rows that a piece of work read and wrote, each once: what its floor reads and writes.
struct Footprint {
    struct Row {
        const TableSchema* table;
        StoredRow cells;  // the key alone for a read or a delete, the whole row otherwise
    };
    std::vector<Row> reads;
    std::vector<Row> inserts;
    std::vector<Row> updates;
    std::vector<Row> deletes;
    // As they were before: the updated rows, and the deleted ones whole.
    std::vector<Row> updated;
    std::vector<Row> deleted;
    // Rows returned by queries of some columns only, which name no row and which the floor leaves out.
    std::size_t partialReads = 0;

    std::size_t Writes() const { return inserts.size() + updates.size() + deletes.size(); }
};

// From the reads that the recording saw and the difference between the two snapshots.
Footprint FootprintOf(const std::vector<RecordingConnection::Read>& reads, const Snapshot& before,
                      const Snapshot& after, const std::vector<const TableSchema*>& tables);

// The floor: plain prepared statements that read each row of the footprint by its key and write each
// written row once, in one transaction when there is anything to write.
void RunFloor(Connection& connection, const Footprint& footprint);

// Puts back what the floor wrote, so that it can run again on the same connection.
void UndoFloor(Connection& connection, const Footprint& footprint);

}  // namespace velonte::bench
