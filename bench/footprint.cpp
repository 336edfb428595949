#include "bench/footprint.h"

#include <set>

namespace velonte::bench {
namespace {

RecordingConnection* last = nullptr;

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
    if (!recording_) return engine_->Query(sql, parameters, onRow);
    engine_->Query(sql, parameters, [&](Cells row) {
        reads_.push_back({sql, Store(row)});
        onRow(row);
    });
}

std::int64_t RecordingConnection::Execute(const std::string& sql, Cells parameters) {
    return engine_->Execute(sql, parameters);
}

std::vector<std::string> RecordingConnection::QueryReadOnly(const std::string& sql, Cells parameters,
                                                            const RowHandler& onRow) {
    return engine_->QueryReadOnly(sql, parameters, onRow);
}

Snapshot TakeSnapshot(Connection& connection, const std::vector<const TableSchema*>& tables) {
    Snapshot snapshot;
    for (const TableSchema* table : tables) {
        auto& rows = snapshot[table];
        connection.Query("SELECT " + table->storedNames + " FROM " + table->quotedName, {}, [&](Cells cells) {
            StoredRow row = Store(cells);
            StoredRow key(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(table->keyCount));
            rows.emplace(std::move(key), std::move(row));
        });
    }
    return snapshot;
}

Footprint FootprintOf(const std::vector<RecordingConnection::Read>& reads, const Snapshot& before,
                      const Snapshot& after, const std::vector<const TableSchema*>& tables) {
    Footprint footprint;
    std::map<std::string, const TableSchema*> fullSelects;
    for (const TableSchema* table : tables)
        fullSelects.emplace("SELECT " + table->storedNames + " FROM " + table->quotedName, table);

    std::set<std::pair<const TableSchema*, StoredRow>> seen;
    for (const auto& read : reads) {
        const TableSchema* table = nullptr;
        for (const auto& [prefix, candidate] : fullSelects) {
            if (read.sql.starts_with(prefix) &&
                (read.sql.size() == prefix.size() || read.sql[prefix.size()] == ' ')) {
                table = candidate;
                break;
            }
        }
        if (!table || read.row.size() != table->storedCount) {
            ++footprint.partialReads;
            continue;
        }
        StoredRow key(read.row.begin(), read.row.begin() + static_cast<std::ptrdiff_t>(table->keyCount));
        if (seen.emplace(table, key).second) footprint.reads.push_back({table, std::move(key)});
    }

    for (const TableSchema* table : tables) {
        const auto& was = before.at(table);
        const auto& is = after.at(table);
        for (const auto& [key, row] : is) {
            const auto old = was.find(key);
            if (old == was.end()) {
                footprint.inserts.push_back({table, row});
            } else if (old->second != row) {
                footprint.updates.push_back({table, row});
                footprint.updated.push_back({table, old->second});
            }
        }
        for (const auto& [key, row] : was) {
            if (!is.contains(key)) {
                footprint.deletes.push_back({table, key});
                footprint.deleted.push_back({table, row});
            }
        }
    }
    return footprint;
}

namespace {

void UpdateRows(Connection& connection, const std::vector<Footprint::Row>& rows) {
    for (const auto& [table, row] : rows) {
        std::string assignments;
        for (std::size_t column = table->keyCount; column < table->storedCount; ++column) {
            if (!assignments.empty()) assignments += ", ";
            assignments += table->columns[column].quotedName + " = ?";
        }
        const auto keyEnd = static_cast<std::ptrdiff_t>(table->keyCount);
        const std::vector<Cell> cells = AsCells(row);
        std::vector<Cell> ordered(cells.begin() + keyEnd, cells.end());
        ordered.insert(ordered.end(), cells.begin(), cells.begin() + keyEnd);
        connection.Execute(
            "UPDATE " + table->quotedName + " SET " + assignments + " WHERE " + table->keyCondition, ordered);
    }
}

void DeleteRows(Connection& connection, const std::vector<Footprint::Row>& rows) {
    for (const auto& [table, row] : rows) {
        const std::vector<Cell> cells = AsCells(row);
        connection.Execute("DELETE FROM " + table->quotedName + " WHERE " + table->keyCondition,
                           Cells(cells).first(table->keyCount));
    }
}

}  // namespace

void RunFloor(Connection& connection, const Footprint& footprint) {
    const bool writes = footprint.Writes() > 0;
    if (writes) connection.BeginWrite();
    for (const auto& [table, key] : footprint.reads)
        connection.Query(table->selectByKey, AsCells(key), Ignore);
    for (const auto& [table, row] : footprint.inserts) connection.Execute(table->insert, AsCells(row));
    UpdateRows(connection, footprint.updates);
    DeleteRows(connection, footprint.deletes);
    if (writes) connection.Commit();
}

void UndoFloor(Connection& connection, const Footprint& footprint) {
    if (footprint.Writes() == 0) return;
    connection.BeginWrite();
    DeleteRows(connection, footprint.inserts);
    UpdateRows(connection, footprint.updated);
    for (const auto& [table, row] : footprint.deleted) connection.Execute(table->insert, AsCells(row));
    connection.Commit();
}

}  // namespace velonte::bench
