/*
 * Records what a piece of work does to a database, reduces it to the rows it read and changed, and
 * replays just those as a floor. RecordingConnection passes calls on to its engine and notes them;
 * FootprintOf compares a snapshot from before the work with one from after, and uses the recording
 * to place each change in a transaction. Again fits a first footprint to the changes of a repeated
 * run, and RunFloor carries a footprint out. Both snapshots must hold every table in the list,
 * since they are looked up with at().
 */
#include "bench/footprint.h"

#include <map>
#include <optional>
#include <set>

namespace velonte::bench {
namespace {

// Does not own the connection: it is valid while the caller keeps what Open returned, and the next
// Open replaces it.
RecordingConnection* last = nullptr;

// Text cells are views of memory that belongs to someone else, so they are copied into strings
// here, and a recorded row can outlive the callback or call that it came from.
StoredRow Store(Cells cells) {
    StoredRow row;
    row.reserve(cells.size());
    for (const Cell& cell : cells) {
        std::visit(
            [&](const auto& value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string_view>) {
                    row.emplace_back(std::string(value));
                } else {
                    row.emplace_back(value);
                }
            },
            cell);
    }
    return row;
}

void Ignore(Cells) {}

}  // namespace

// The reverse of Store, without copying text: the cells point into the row, which must stay alive
// and unchanged while they are used.
std::vector<Cell> AsCells(const StoredRow& row) {
    std::vector<Cell> cells;
    cells.reserve(row.size());
    for (const StoredCell& cell : row) {
        std::visit(
            [&](const auto& value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                    cells.emplace_back(std::string_view(value));
                } else {
                    cells.emplace_back(value);
                }
            },
            cell);
    }
    return cells;
}

RecordingConnection* RecordingConnection::Last() { return last; }

std::unique_ptr<Connection> RecordingConnection::Open(const std::string& location) {
    auto connection = std::make_unique<RecordingConnection>(OpenConnection(location));
    last = connection.get();
    return connection;
}

void RecordingConnection::Query(const std::string& sql, Cells parameters, const RowHandler& onRow) {
    if (!isRecording_) return engine_->Query(sql, parameters, onRow);
    // A statement is numbered by the commits before it: 0 until the first commit, 2 after the
    // second. It is noted before it runs, so one that throws is in the recording too.
    recording_.queries.push_back({sql, Store(parameters), recording_.commits});
    engine_->Query(sql, parameters, [&](Cells row) {
        recording_.reads.push_back({sql, Store(row), recording_.commits});
        onRow(row);
    });
}

std::int64_t RecordingConnection::Execute(const std::string& sql, Cells parameters) {
    if (isRecording_) recording_.writes.push_back({sql, Store(parameters), recording_.commits});
    return engine_->Execute(sql, parameters);
}

std::vector<std::string> RecordingConnection::QueryReadOnly(const std::string& sql, Cells parameters,
                                                            const RowHandler& onRow) {
    // Passed on without being recorded, so what is read this way does not appear in the footprint.
    return engine_->QueryReadOnly(sql, parameters, onRow);
}

Snapshot TakeSnapshot(Connection& connection, const std::vector<const TableSchema*>& tables) {
    Snapshot snapshot;
    for (const TableSchema* table : tables) {
        auto& rows = snapshot[table];
        connection.Query("SELECT " + table->storedNames + " FROM " + table->quotedName, {}, [&](Cells cells) {
            StoredRow row = Store(cells);
            // The key is copied out before the row is moved from. It is the leading keyCount
            // cells, which relies on storedNames listing the key columns first.
            StoredRow key(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(table->keyCount));
            rows.emplace(std::move(key), std::move(row));
        });
    }
    return snapshot;
}

namespace {

using RowName = std::pair<const TableSchema*, StoredRow>;

// The row that an insert, an update or a delete by key names, if it names one.
std::optional<RowName> WrittenRow(const RecordingConnection::Statement& write,
                                  const std::vector<const TableSchema*>& tables) {
    // Statements are recognised by their text, so a write worded otherwise than the schema's gives
    // nothing. With 2 key columns of 5, an insert has 5 parameters and its key in the first 2,
    // while an update or a delete has its key in the last 2.
    for (const TableSchema* table : tables) {
        const auto keyCount = static_cast<std::ptrdiff_t>(table->keyCount);
        const auto& cells = write.parameters;
        if (write.sql == table->insert && cells.size() == table->storedCount)
            return RowName{table, StoredRow(cells.begin(), cells.begin() + keyCount)};
        const std::string byKey = " WHERE " + table->keyCondition;
        if (!write.sql.ends_with(byKey) || cells.size() < table->keyCount) continue;
        // The table's name has to be checked as well, since tables with the same key columns can
        // share a key condition.
        if (write.sql.starts_with("UPDATE " + table->quotedName + " SET ") ||
            write.sql == "DELETE FROM " + table->quotedName + byKey)
            return RowName{table, StoredRow(cells.end() - keyCount, cells.end())};
    }
    return std::nullopt;
}

}  // namespace

Footprint FootprintOf(const RecordingConnection::Recording& recording, const Snapshot& before,
                      const Snapshot& after, const std::vector<const TableSchema*>& tables) {
    Footprint footprint;
    footprint.commits = recording.commits;
    std::map<RowName, std::size_t> lastWritten;
    for (const auto& write : recording.writes) {
        // A later write of the same row replaces the earlier one, so a row written in transactions
        // 0 and 2 is placed in 2, where it got its final content.
        if (const auto row = WrittenRow(write, tables)) lastWritten[*row] = write.transaction;
    }
    // Transactions count from 0, so 3 commits make 2 the last. Without a commit the subtraction
    // would wrap around.
    const std::size_t lastTransaction = recording.commits > 0 ? recording.commits - 1 : 0;
    const auto transactionOf = [&](const TableSchema* table, const StoredRow& row) {
        const StoredRow key(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(table->keyCount));
        const auto written = lastWritten.find({table, key});
        if (written != lastWritten.end()) return written->second;
        // The row changed, yet no recognised statement names it. It is put in the last transaction
        // and counted, so that the caller can tell how much of the placing is assumed.
        ++footprint.unplacedWrites;
        return lastTransaction;
    };

    std::map<std::string, const TableSchema*> fullSelects;
    for (const TableSchema* table : tables)
        fullSelects.emplace("SELECT " + table->storedNames + " FROM " + table->quotedName, table);

    std::set<std::pair<const TableSchema*, StoredRow>> seen;
    for (const auto& read : recording.reads) {
        const TableSchema* table = nullptr;
        for (const auto& [prefix, candidate] : fullSelects) {
            if (read.sql.starts_with(prefix) &&
                (read.sql.size() == prefix.size() || read.sql[prefix.size()] == ' ')) {
                table = candidate;
                break;
            }
        }
        if (!table || read.row.size() != table->storedCount) {
            // Counts rows, not statements: a query of a few columns that returns 40 rows adds 40.
            ++footprint.partialReads;
            continue;
        }
        StoredRow key(read.row.begin(), read.row.begin() + static_cast<std::ptrdiff_t>(table->keyCount));
        // A row read several times counts once, in the transaction that read it first, and is kept
        // by its key alone.
        if (seen.emplace(table, key).second)
            footprint.reads.push_back({table, std::move(key), read.transaction});
    }

    // The net change counts, not the statements: a row inserted and deleted again during the work,
    // or updated back to what it was, appears nowhere.
    for (const TableSchema* table : tables) {
        const auto& was = before.at(table);
        const auto& is = after.at(table);
        for (const auto& [key, row] : is) {
            const auto old = was.find(key);
            if (old == was.end()) {
                footprint.inserts.push_back({table, row, transactionOf(table, row)});
            } else if (old->second != row) {
                footprint.updates.push_back({table, row, transactionOf(table, row)});
            }
        }
        for (const auto& [key, row] : was) {
            if (!is.contains(key)) {
                // A delete carries the key alone, where inserts and updates carry the whole row.
                footprint.deletes.push_back({table, key, transactionOf(table, row)});
            }
        }
    }
    return footprint;
}

Footprint Again(const Footprint& first, const Snapshot& before, const Snapshot& after,
                const std::vector<const TableSchema*>& tables) {
    // The recording passed in holds nothing but the number of commits, so every change comes back
    // unplaced and in the last transaction. The loops below place them by table instead.
    Footprint again = FootprintOf({.commits = first.commits}, before, after, tables);
    std::map<const TableSchema*, std::size_t> writtenIn;
    // One transaction is kept for each table. Where the first run wrote a table in several, the
    // last row visited decides, with deletes after updates after inserts.
    for (const auto* rows : {&first.inserts, &first.updates, &first.deletes})
        for (const Footprint::Row& row : *rows) writtenIn[row.table] = row.transaction;
    again.unplacedWrites = 0;
    for (auto* rows : {&again.inserts, &again.updates, &again.deletes}) {
        for (Footprint::Row& row : *rows) {
            const auto written = writtenIn.find(row.table);
            if (written != writtenIn.end()) {
                row.transaction = written->second;
            } else {
                // The first run did not write this table, so the row stays in the last
                // transaction.
                ++again.unplacedWrites;
            }
        }
    }

    // Each row that `first` wrote, by its key, and the row written in its place this time: the n-th
    // inserted, updated or deleted row of its table either time.
    const auto keyOf = [](const Footprint::Row& row) {
        return RowName{row.table,
                       StoredRow(row.cells.begin(),
                                 row.cells.begin() + static_cast<std::ptrdiff_t>(row.table->keyCount))};
    };
    std::map<RowName, StoredRow> inPlaceOf;
    const auto match = [&](const std::vector<Footprint::Row>& was, const std::vector<Footprint::Row>& is) {
        std::map<const TableSchema*, std::vector<const Footprint::Row*>> byTable;
        for (const Footprint::Row& now : is) byTable[now.table].push_back(&now);
        std::map<const TableSchema*, std::size_t> next;
        for (const Footprint::Row& row : was) {
            const auto& rows = byTable[row.table];
            // Pairs rows by position within their table: if the first run inserted keys 7 and 8
            // and this one 9 and 10, then 8 stands for 10. If this run inserted only 9, then 8 has
            // no partner and a read of it keeps its key.
            const std::size_t index = next[row.table]++;
            if (index < rows.size()) inPlaceOf.emplace(keyOf(row), keyOf(*rows[index]).second);
        }
    };
    match(first.inserts, again.inserts);
    match(first.updates, again.updates);
    match(first.deletes, again.deletes);
    again.reads = first.reads;
    for (Footprint::Row& read : again.reads) {
        // Works because a read's cells are exactly its key. The first run's reads of rows it wrote
        // are thereby turned to the rows that this run wrote.
        const auto written = inPlaceOf.find({read.table, read.cells});
        if (written != inPlaceOf.end()) read.cells = written->second;
    }
    again.partialReads = first.partialReads;
    return again;
}

namespace {

// The floor's update and delete by key of each table, made once: the work's statements are made once too.
const std::string& UpdateByKey(const TableSchema& table) {
    static std::map<const TableSchema*, std::string> made;
    // The returned reference stays valid when other tables are added, because a std::map does not
    // move its elements.
    auto [statement, isNew] = made.try_emplace(&table);
    if (isNew) {
        std::string assignments;
        // Key columns are left out of the assignments. A table made up of key columns alone would
        // give an empty list, but FootprintOf finds no updates in one: equal keys there mean equal
        // rows.
        for (std::size_t column = table.keyCount; column < table.storedCount; ++column) {
            if (!assignments.empty()) assignments += ", ";
            assignments += table.columns[column].quotedName + " = ?";
        }
        statement->second =
            "UPDATE " + table.quotedName + " SET " + assignments + " WHERE " + table.keyCondition;
    }
    return statement->second;
}

const std::string& DeleteByKey(const TableSchema& table) {
    static std::map<const TableSchema*, std::string> made;
    auto [statement, isNew] = made.try_emplace(&table);
    if (isNew) statement->second = "DELETE FROM " + table.quotedName + " WHERE " + table.keyCondition;
    return statement->second;
}

void UpdateRows(Connection& connection, const std::vector<const Footprint::Row*>& rows) {
    for (const Footprint::Row* written : rows) {
        const auto& [table, row, transaction] = *written;
        const auto keyEnd = static_cast<std::ptrdiff_t>(table->keyCount);
        const std::vector<Cell> cells = AsCells(row);
        // A stored row has its key first, but the statement takes it last: with one key column,
        // the cells 5, A, B are passed as A, B, 5.
        std::vector<Cell> ordered(cells.begin() + keyEnd, cells.end());
        ordered.insert(ordered.end(), cells.begin(), cells.begin() + keyEnd);
        connection.Execute(UpdateByKey(*table), ordered);
    }
}

void DeleteRows(Connection& connection, const std::vector<const Footprint::Row*>& rows) {
    for (const Footprint::Row* written : rows) {
        const auto& [table, row, transaction] = *written;
        const std::vector<Cell> cells = AsCells(row);
        connection.Execute(DeleteByKey(*table), Cells(cells).first(table->keyCount));
    }
}

// The rows of one transaction of the floor.
struct Part {
    // These point into the footprint, which must outlive the parts.
    std::vector<const Footprint::Row*> reads, inserts, updates, deletes;
    bool Writes() const { return !inserts.empty() || !updates.empty() || !deletes.empty(); }
};

std::vector<Part> PartsOf(const Footprint& footprint, Commits commits) {
    // One part more than there are commits, for what ran after the last of them: 2 commits give
    // parts 0, 1 and 2. With Commits::Once everything goes into a single part.
    std::vector<Part> parts(commits == Commits::Once ? 1 : footprint.commits + 1);
    const auto add = [&](const std::vector<Footprint::Row>& rows, auto member) {
        for (const Footprint::Row& row : rows)
            (parts[commits == Commits::Once ? 0 : row.transaction].*member).push_back(&row);
    };
    add(footprint.reads, &Part::reads);
    add(footprint.inserts, &Part::inserts);
    add(footprint.updates, &Part::updates);
    add(footprint.deletes, &Part::deletes);
    return parts;
}

}  // namespace

// Runs the parts in the order of their transactions. Within a part the reads come first, then
// inserts, updates and deletes, whatever order the work itself had.
void RunFloor(Connection& connection, const Footprint& footprint, Commits commits) {
    for (const Part& part : PartsOf(footprint, commits)) {
        const bool writes = part.Writes();
        // A part that merely reads opens no write transaction and commits nothing, so there can be
        // fewer commits here than in the footprint.
        if (writes) connection.BeginWrite();
        for (const Footprint::Row* read : part.reads)
            connection.Query(read->table->selectByKey, AsCells(read->cells), Ignore);
        for (const Footprint::Row* row : part.inserts)
            connection.Execute(row->table->insert, AsCells(row->cells));
        UpdateRows(connection, part.updates);
        DeleteRows(connection, part.deletes);
        if (writes) connection.Commit();
    }
}

}  // namespace velonte::bench
