/*
 * Runs a session's statements through its connection, with nested transactions made of one engine
 * transaction and savepoints. Opening a level only counts it; the first write, through
 * BeginWriting, begins the engine's transaction and makes the savepoints that the open levels
 * need. Levels close in the reverse order of opening, by CommitLevel or RollBackLevel. While the
 * transaction is begun, rows read or written by key may be kept in keptRows_, and writes and
 * rollbacks drop those that could be stale. A failed statement in it sets transactionLost_, and
 * further statements throw until a rollback clears it.
 */
#include "host/database/database.h"

#include <algorithm>
#include <bit>
#include <ranges>
#include <utility>

#include "host/database/engine.h"

namespace velonte {
namespace {

Database* current = nullptr;

std::string Savepoint(int level) { return "SAVEPOINT level" + std::to_string(level); }

// The cells of a key as one text that tells apart numbers, texts and their lengths.
std::string KeyText(Cells key) {
    std::string text;
    for (const Cell& cell : key) {
        std::visit(
            [&](const auto& value) {
                using Held = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<Held, std::monostate>) {
                    text += 'n';
                } else if constexpr (std::is_same_v<Held, std::string_view>) {
                    // The size goes first, so a text with a ; in it can't pass for two cells:
                    // `a;i1` gives `s4:a;i1;`, while the cells `a` and 1 give `s1:a;i1;`.
                    text.append("s").append(std::to_string(value.size())).append(":").append(value);
                } else if constexpr (std::is_same_v<Held, double>) {
                    text.append("d").append(std::to_string(std::bit_cast<std::uint64_t>(value)));
                } else {
                    text.append("i").append(std::to_string(value));
                }
                text += ';';
            },
            cell);
    }
    return text;
}

// A cell that the engine gives back in the very form it was given.
bool ReadsBackAsGiven(const Column& column, const Cell& cell) {
    if (std::holds_alternative<std::monostate>(cell)) return true;
    switch (column.type) {
        case DataType::String:
        case DataType::Date:
            return false;
        case DataType::Integer:
        case DataType::Long:
        case DataType::Bool:
        case DataType::Enum:
            return std::holds_alternative<std::int64_t>(cell);
        default:
            return std::holds_alternative<double>(cell);
    }
}

// The quoted table that an insert, an update or a delete writes to; empty for any other statement.
std::string WrittenTable(const std::string& sql) {
    for (const std::string_view verb : {"INSERT INTO ", "UPDATE ", "DELETE FROM "}) {
        if (!sql.starts_with(verb) || sql.size() <= verb.size() || sql[verb.size()] != '"') continue;
        const auto end = sql.find('"', verb.size() + 1);
        if (end != std::string::npos) return sql.substr(verb.size(), end + 1 - verb.size());
    }
    return "";
}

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

void Database::QueryByKey(const TableSchema& table, Cells key, const RowHandler& onRow) {
    if (!IsWriting()) return Query(table.selectByKey, key, onRow);
    RequireSoundTransaction();
    // A new entry is empty, which already means that there is no such row; the handler fills it
    // when one comes.
    auto [kept, unread] = keptRows_[table.quotedName].try_emplace(KeyText(key));
    if (unread) {
        try {
            Query(table.selectByKey, key, [&](Cells row) {
                kept->second.emplace(row.begin(), row.end());
                onRow(row);
            });
        } catch (...) {
            // Left in place, the empty entry would tell later reads that the row doesn't exist.
            keptRows_[table.quotedName].erase(kept);
            throw;
        }
        return;
    }
    if (kept->second) onRow(ToCells(*kept->second));
}

void Database::ForgetRowsWrittenBy(const std::string& sql) {
    if (keptRows_.empty()) return;
    const std::string table = WrittenTable(sql);
    if (table.empty()) {
        keptRows_.clear();
    } else {
        keptRows_.erase(table);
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
    // After BeginWriting, so that the savepoints it makes mark the place before this write.
    ++place_;
    return Execute(sql, parameters);
}

std::int64_t Database::WriteRow(const TableSchema& table, const std::string& sql, Cells parameters) {
    const std::int64_t written = Write(sql, parameters);
    const auto columns = table.Stored();
    // IsWriting is false when the statement has committed alone: others may change the row from
    // then on.
    const bool keeps = written == 1 && IsWriting() && parameters.size() == columns.size() &&
                       std::ranges::equal(columns, parameters, ReadsBackAsGiven);
    if (keeps) {
        keptRows_[table.quotedName].insert_or_assign(
            KeyText(parameters.first(table.keyCount)),
            std::vector<Operand>(parameters.begin(), parameters.end()));
    }
    return written;
}

std::int64_t Database::WriteRow(const TableSchema& table, const std::string& sql, Cells parameters,
                                std::span<const std::size_t> columns) {
    // A row given another key is no longer the one kept under the old.
    const auto keeps = [&](std::size_t i) {
        return columns[i] >= table.keyCount && ReadsBackAsGiven(table.columns[columns[i]], parameters[i]);
    };
    // Copied before Write, which drops the table's kept rows, and put back after it with the new
    // cells. With (7, `Milano`, 0) kept, columns {2} and parameters (1, 7), the row kept becomes
    // (7, `Milano`, 1).
    KeptRow asKept;
    std::string key;
    const auto rows = keptRows_.find(table.quotedName);
    if (rows != keptRows_.end() &&
        std::ranges::all_of(std::views::iota(std::size_t{0}, columns.size()), keeps)) {
        key = KeyText(parameters.last(table.keyCount));
        if (const auto kept = rows->second.find(key); kept != rows->second.end()) asKept = kept->second;
    }
    const std::int64_t written = Write(sql, parameters);
    if (written != 1 || !IsWriting() || !asKept) return written;
    for (std::size_t i = 0; i < columns.size(); ++i) (*asKept)[columns[i]] = Operand(parameters[i]);
    keptRows_[table.quotedName].insert_or_assign(key, std::move(asKept));
    return written;
}

std::int64_t Database::Execute(const std::string& sql, Cells parameters) {
    // Rows are forgotten before the statement runs, so a failure leaves none that are stale. A
    // savepoint writes no rows, and would otherwise empty everything kept.
    if (!sql.starts_with("SAVEPOINT ")) ForgetRowsWrittenBy(sql);
    try {
        return connection_->Execute(sql, parameters);
    } catch (const SqlException&) {
        transactionLost_ = true;
        throw;
    }
}

void Database::BeginReading() {
    if (readers_ == 0 && openLevels_ == 0) {
        connection_->BeginReading();
        snapshot_ = true;
    }
    ++readers_;
}

void Database::EndReading() noexcept {
    if (--readers_ == 0) EndSnapshot();
}

void Database::EndSnapshot() noexcept {
    // The flag is cleared as it is read, since both a write and the last reader come here and the
    // second has to find nothing left to end.
    if (std::exchange(snapshot_, false)) connection_->EndReading();
}

void Database::OpenLevel(bool whole) {
    if (openLevels_++ == 0) {
        place_ = 0;
    } else {
        // The outermost level has no mark, as the engine's own rollback serves it. A level that is
        // to go back whole gets an ordinary mark unless it stands inside another such, since
        // wholeLevel_ is set only afterwards.
        marks_.push_back(wholeLevel_ != 0 ? NoSavepoint : 0);
        begunAt_.push_back(place_);
    }
    if (whole && wholeLevel_ == 0) wholeLevel_ = openLevels_;
}

void Database::BeginWriting() {
    RequireSoundTransaction();
    if (openLevels_ == 0) return;
    if (!begun_) {
        EndSnapshot();
        connection_->BeginWrite();
        begun_ = true;
        place_ = 0;
    }
    MarkOpenLevels();
}

// A level that begins needs a savepoint to go back to where it began. The last one made serves, when
// nothing was written since.
void Database::MarkOpenLevels() {
    // Say two levels open inside the outermost and a write follows: the first makes savepoint 1 at
    // place 0, the second finds it at the same place, and both have mark 1. A third level opened
    // after that write stands at place 1, so its first write makes savepoint 2.
    for (int& mark : marks_) {
        if (mark != 0) continue;
        if (savepoints_.empty() || savepoints_.back() != place_) {
            Execute(Savepoint(static_cast<int>(savepoints_.size()) + 1), {});
            savepoints_.push_back(place_);
        }
        mark = static_cast<int>(savepoints_.size());
    }
}

// After a failed statement the engine may have dropped the whole transaction, so nothing more is done
// until a rollback has succeeded.
void Database::RequireSoundTransaction() const {
    if (transactionLost_) throw TransactionLost();
}

void Database::CommitLevel() {
    const int level = openLevels_ - 1;
    if (level == 0) {
        if (begun_) {
            RequireSoundTransaction();
            keptRows_.clear();
            // If this throws, begun_ and the level still stand, and the Transaction's destructor
            // rolls them back.
            connection_->Commit();
            begun_ = false;
            savepoints_.clear();
        }
    } else if (const int mark = marks_.back(); mark > 0) {
        RequireSoundTransaction();
        // A savepoint shared with the level outside goes with that level.
        if (marks_.size() == 1 || marks_[marks_.size() - 2] != mark) {
            // Goes straight to the connection: Execute would take it for a write to unknown tables
            // and drop the kept rows, which a release leaves valid.
            connection_->Execute("RELEASE " + Savepoint(mark), {});
            savepoints_.resize(static_cast<std::size_t>(mark) - 1);
        }
    }
    CloseLevel();
}

void Database::CloseLevel() {
    if (--openLevels_ > 0) {
        marks_.pop_back();
        begunAt_.pop_back();
    }
    if (openLevels_ < wholeLevel_) wholeLevel_ = 0;
}

void Database::RollBackLevel() noexcept {
    const int mark = openLevels_ > 1 ? marks_.back() : 0;
    const bool wrote = openLevels_ > 1 && place_ != begunAt_.back();
    CloseLevel();
    if (openLevels_ == 0) {
        if (!begun_) return;
        begun_ = false;
        transactionLost_ = false;
        keptRows_.clear();
        savepoints_.clear();
        return connection_->Rollback();
    }
    // Nothing to go back to: what it wrote goes back with the level that goes back whole.
    if (mark == NoSavepoint) {
        if (wrote) {
            // Without a savepoint these writes can't be undone alone, so the transaction counts as
            // lost and can't be committed until the level that goes back whole has done so.
            transactionLost_ = true;
            keptRows_.clear();
        }
        return;
    }
    // No savepoint was made for this level, so it wrote nothing. If a read failed in it,
    // transactionLost_ stays set for a level outside to clear.
    if (mark == 0) return;
    transactionLost_ = false;
    keptRows_.clear();
    const bool shared = !marks_.empty() && marks_.back() == mark;
    // With savepoints_ {0, 3}, mark 2 and place_ 5, place_ goes back to 3 and, unless the level
    // outside shares the savepoint, savepoints_ to {0}.
    place_ = savepoints_[static_cast<std::size_t>(mark) - 1];
    if (!shared) savepoints_.resize(static_cast<std::size_t>(mark) - 1);
    try {
        connection_->Execute("ROLLBACK TO " + Savepoint(mark), {});
        // ROLLBACK TO leaves the savepoint itself standing, which a level outside that shares it
        // still needs; otherwise it has to be released.
        if (!shared) connection_->Execute("RELEASE " + Savepoint(mark), {});
    } catch (const std::exception&) {
        transactionLost_ = true;
    }
}

// The session is bound here: making another current later doesn't move an open transaction.
Transaction::Transaction(Inside inside) : database_(Database::Current()) {
    database_.OpenLevel(inside == Inside::GoBackWithIt);
}

Transaction::~Transaction() {
    if (!committed_) database_.RollBackLevel();
}

void Transaction::Commit() {
    database_.CommitLevel();
    committed_ = true;
}

}  // namespace velonte
