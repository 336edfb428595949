/*
 * Holds a sorted copy of every table's rows in memory, to tell later what has changed or to put it
 * back. The constructor reads all tables through Rows, and Changed and Restore read the chosen
 * ones again the same way and compare. Both sides must therefore have the same columns and the
 * same sort order. All of it works on whatever database is current at the time of the call, so
 * that must be the one the snapshot was taken from.
 */
#include "tests/support/database_snapshot.h"

#include <algorithm>

#include "host/database/database.h"
#include "host/database/schema.h"
#include "host/values/text.h"

namespace velonte {
namespace {

std::string ColumnList(const std::vector<std::string>& columns) {
    std::vector<std::string> quoted;
    for (const std::string& column : columns) quoted.push_back(QuoteName(column));
    return Join(quoted, ", ");
}

}  // namespace

DatabaseSnapshot::DatabaseSnapshot() {
    // Sorted so that changes are reported in the same table order on every run.
    std::vector<std::string> names = Database::Current().GetConnection().TableNames();
    std::ranges::sort(names);
    for (const std::string& name : names)
        tables_.push_back(Rows(name, Database::Current().GetConnection().ColumnNames(name)));
}

// Takes the columns from the caller instead of asking the database, so that a later reading lines
// up cell by cell with the snapshot's rows.
DatabaseSnapshot::Table DatabaseSnapshot::Rows(const std::string& name,
                                               const std::vector<std::string>& columns) {
    Table table{.name = name, .columns = columns};
    Database::Current().Query("SELECT " + ColumnList(table.columns) + " FROM " + QuoteName(name), {},
                              [&](Cells cells) {
                                  Row& row = table.rows.emplace_back();
                                  for (const Cell& cell : cells) {
                                      // Text arrives as a string_view, which does not own its
                                      // characters, so the row keeps a copy.
                                      row.push_back(std::visit(
                                          [](const auto& value) -> Value {
                                              using Kind = std::decay_t<decltype(value)>;
                                              if constexpr (std::is_same_v<Kind, std::string_view>)
                                                  return std::string(value);
                                              else
                                                  return value;
                                          },
                                          cell));
                                  }
                              });
    // A SELECT without ORDER BY promises no order. Sorting makes equal contents compare equal and
    // is what set_difference requires.
    std::ranges::sort(table.rows);
    return table;
}

// Replaces the table's whole contents. Between the DELETE and the last INSERT the table is
// incomplete, so Restore calls this inside its transaction.
void DatabaseSnapshot::Write(const Table& table) {
    Database& database = Database::Current();
    database.Write("DELETE FROM " + QuoteName(table.name));
    const std::string insert = "INSERT INTO " + QuoteName(table.name) + " (" + ColumnList(table.columns) +
                               ") VALUES (" + Placeholders(table.columns.size()) + ")";
    for (const Row& row : table.rows) {
        std::vector<Cell> cells;
        for (const Value& value : row) {
            // The cells only view the strings held in the table, which outlives the write.
            cells.push_back(std::visit(
                [](const auto& held) -> Cell {
                    using Kind = std::decay_t<decltype(held)>;
                    if constexpr (std::is_same_v<Kind, std::string>)
                        return std::string_view(held);
                    else
                        return held;
                },
                value));
        }
        database.Write(insert, cells);
    }
}

std::vector<std::string> DatabaseSnapshot::Changed(const std::set<std::string>& tables) const {
    // Joins a row's values for reading: a null shows as NULL and a double with six decimals, so
    // null, 7 and 2.5 give NULL|7|2.500000.
    const auto describe = [](const Row& row) {
        std::vector<std::string> values;
        for (const Value& value : row) {
            values.push_back(std::visit(
                [](const auto& held) -> std::string {
                    using Kind = std::decay_t<decltype(held)>;
                    if constexpr (std::is_same_v<Kind, std::monostate>)
                        return "NULL";
                    else if constexpr (std::is_same_v<Kind, std::string>)
                        return held;
                    else
                        return std::to_string(held);
                },
                value));
        }
        return Join(values, "|");
    };
    std::vector<std::string> changed;
    for (const Table& table : tables_) {
        // Goes by the snapshot's own tables, so a name it does not hold is passed over.
        if (!tables.contains(table.name)) continue;
        const Table now = Rows(table.name, table.columns);
        std::vector<Row> gone, added;
        // Repeated rows are counted: one held twice then and once now appears once in gone.
        std::ranges::set_difference(table.rows, now.rows, std::back_inserter(gone));
        std::ranges::set_difference(now.rows, table.rows, std::back_inserter(added));
        // Equal counts are paired by sort position, not by key. With columns Id, Code and Qty in a
        // table T, a row 7, A, 10 that became 7, A, 12 gives "T 7|A|10: Qty 10 is now 12". An
        // unchanged table has both lists empty and adds nothing.
        if (gone.size() == added.size()) {
            // Rows changed in place: only the columns that differ, under the row's first values.
            for (std::size_t i = 0; i < gone.size(); ++i) {
                // A table may have fewer than three columns.
                const auto first = std::min<std::ptrdiff_t>(3, std::ssize(gone[i]));
                std::string change =
                    table.name + " " + describe({gone[i].begin(), gone[i].begin() + first}) + ":";
                for (std::size_t column = 0; column < table.columns.size(); ++column) {
                    if (gone[i][column] == added[i][column]) continue;
                    change += " " + table.columns[column] + " " + describe({gone[i][column]}) + " is now " +
                              describe({added[i][column]});
                }
                changed.push_back(change);
            }
            continue;
        }
        // With unequal counts there is no pairing, so whole rows are listed, the lost ones first.
        for (const Row& row : gone) changed.push_back(table.name + " had " + describe(row));
        for (const Row& row : added) changed.push_back(table.name + " has " + describe(row));
    }
    return changed;
}

void DatabaseSnapshot::Restore(const std::set<std::string>& tables) const {
    // One transaction spans all the tables and is committed only after the last has been written.
    Transaction transaction;
    for (const Table& table : tables_) {
        // A table that still matches is left alone, which saves rewriting all its rows.
        if (tables.contains(table.name) && Rows(table.name, table.columns).rows != table.rows) Write(table);
    }
    transaction.Commit();
}

}  // namespace velonte
