/*
 * Reads and writes single rows through the current Database, with SQL made from the record's
 * schema. Cells are matched with columns by position, in the order of Stored(), where the key
 * comes first. Insert and Update tell a taken key or a vanished row from the number of rows
 * written, or from a look at the key.
 */
#include "host/database/rows.h"

#include "host/values/format.h"

namespace velonte {
namespace {

// Reads into a copy, so that the record keeps its own values.
bool Exists(const SqlRecord& record) { return Read(*record.Clone()); }

}  // namespace

DuplicateKey::DuplicateKey(const SqlRecord& record)
    : Error(HostFormatText("Esiste già un record con la chiave '%s'.", record.KeyText())) {}

MissingRow::MissingRow(const SqlRecord& record)
    : Error(HostFormatText("Il record '%s' è stato eliminato da un altro utente.", record.KeyText())) {}

bool Read(SqlRecord& record) {
    bool found = false;
    Database::Current().QueryByKey(record.Schema(), record.KeyCells(), [&](Cells row) {
        const auto columns = record.Schema().Stored();
        // Starts after the key, which the record already holds.
        for (std::size_t i = record.Schema().keyCount; i < columns.size(); ++i) {
            record.Value(columns[i]).FromCell(row[i]);
        }
        found = true;
    });
    return found;
}

void Insert(const SqlRecord& record) {
    const TableSchema& table = record.Schema();
    std::vector<Cell> cells;
    cells.reserve(table.storedCount);
    for (const Column& column : table.Stored()) cells.push_back(record.Value(column).ToCell());
    // The schema's INSERT skips a key that is taken instead of failing, so zero rows means a
    // duplicate.
    if (Database::Current().WriteRow(table, table.insert, cells) == 0) throw DuplicateKey(record);
}

void Update(const SqlRecord& record, const SqlRecord& asRead) {
    const TableSchema& table = record.Schema();
    const std::vector<Cell> key = asRead.KeyCells();
    if (record.KeyCells() != key) {
        // Writing begins before the new key is looked for, and a key in use is refused before
        // anything changes.
        Database::Current().BeginWriting();
        if (Exists(record)) throw DuplicateKey(record);
    }

    std::string assignments;
    std::vector<Cell> cells;
    std::vector<std::size_t> columns;
    for (const Column& column : table.Stored()) {
        if (record.Value(column).Holds(asRead.Value(column))) continue;
        assignments.append(cells.empty() ? "" : ", ").append(column.quotedName).append(" = ?");
        cells.push_back(record.Value(column).ToCell());
        // Stored() is a view of table.columns, so the distance between addresses is the column's
        // position.
        columns.push_back(static_cast<std::size_t>(&column - table.columns.data()));
    }
    if (cells.empty()) {
        // With nothing to write, no row count would show that the row is gone.
        if (!Exists(asRead)) throw MissingRow(asRead);
        return;
    }
    // The key as read goes last, for the WHERE: it finds the row even when the record has a new
    // key.
    cells.insert(cells.end(), key.begin(), key.end());
    const std::string sql =
        "UPDATE " + table.quotedName + " SET " + assignments + " WHERE " + table.keyCondition;
    if (Database::Current().WriteRow(table, sql, cells, columns) == 0) throw MissingRow(asRead);
}

void Delete(const SqlRecord& record) {
    const TableSchema& table = record.Schema();
    Database::Current().Write("DELETE FROM " + table.quotedName + " WHERE " + table.keyCondition,
                              record.KeyCells());
}

void SetKey(SqlRecord& record, std::initializer_list<Operand> key) {
    const auto columns = record.Schema().Key();
    // Checked before anything is set, so that a wrong count leaves the record as it was.
    if (key.size() != columns.size()) throw std::logic_error("not the key of " + record.Schema().name);
    auto column = columns.begin();
    for (const Operand& value : key) record.Value(*column++).FromCell(value.ToCell());
}

}  // namespace velonte
