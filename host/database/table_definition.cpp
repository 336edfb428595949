#include "host/database/table_definition.h"

#include <algorithm>
#include <iostream>

#include "host/database/database.h"
#include "host/values/format.h"
#include "host/values/text.h"

namespace velonte {
namespace {

Connection& Engine() { return Database::Current().GetConnection(); }

void Execute(const std::string& sql) { Database::Current().Write(sql); }

std::string ColumnDefinition(const TableSchema& table, const Column& column) {
    std::string definition = column.quotedName + " " + Engine().ColumnType(column.type);
    if (column.type == DataType::Date) return definition;
    std::string initial = column.type == DataType::String ? "''" : "0";
    if (column.type == DataType::Enum) {
        initial = std::to_string(std::get<std::int64_t>(table.create()->Value(column).ToCell()));
    }
    return definition + " NOT NULL DEFAULT " + initial;
}

void Create(const TableSchema& table, const std::string& quotedName, std::span<const Column> columns) {
    std::vector<std::string> definitions;
    for (const Column& column : columns) definitions.push_back(ColumnDefinition(table, column));
    Execute("CREATE TABLE " + quotedName + " (" + Join(definitions, ", ") + ", PRIMARY KEY (" +
            NameList(table.Key()) + ")) " + Engine().TableOptions());
}

void CreateIndexes(const TableSchema& table) {
    int number = 1;
    for (const auto& index : table.indexes) {
        std::vector<Column> columns;
        for (const std::size_t position : index) columns.push_back(table.columns[position]);
        Execute("CREATE INDEX " + QuoteName(table.name + "_" + std::to_string(++number)) + " ON " +
                table.quotedName + " (" + NameList(columns) + ")");
    }
}

bool IsStored(const TableSchema& table, const Column& column) {
    const std::vector<std::string> stored = Engine().ColumnNames(table.name);
    return std::ranges::find(stored, column.name) != stored.end();
}

void Fill(const TableSchema& table, const Column& column) {
    const std::string sql = HostFormatText("Update %s SET %s = ?", table.quotedName, column.quotedName);
    const Cell value = column.fill->ToCell();
    try {
        Database::Current().Write(sql, {&value, 1});
    } catch (const SqlException&) {
        std::cerr << HostFormatText("%s::UpgradeTable fallita : %s\n", table.name, sql);
        throw;
    }
}

// SQLite cannot change a table's key in place, and the same way round works on every engine.
void Rekey(const TableSchema& table) {
    std::vector<Column> columns;
    std::ranges::copy_if(table.Stored(), std::back_inserter(columns),
                         [&](const Column& column) { return IsStored(table, column); });
    const std::string rekeyed = QuoteName(table.name + "_rekeyed");
    const std::string names = NameList(columns);
    Create(table, rekeyed, columns);
    Execute("INSERT INTO " + rekeyed + " (" + names + ") SELECT " + names + " FROM " + table.quotedName);
    Execute("DROP TABLE " + table.quotedName);
    Execute("ALTER TABLE " + rekeyed + " RENAME TO " + table.quotedName);
    CreateIndexes(table);
}

}  // namespace

void CreateTable(const TableSchema& table) {
    Create(table, table.quotedName, table.Stored());
    CreateIndexes(table);
}

void UpgradeTable(const TableSchema& table, int oldRelease, int newRelease) {
    for (int release = oldRelease + 1; release <= newRelease; ++release) {
        for (const Column& column : table.Stored()) {
            if (column.since != release) continue;
            if (!IsStored(table, column)) {
                Execute("ALTER TABLE " + table.quotedName + " ADD COLUMN " + ColumnDefinition(table, column));
            }
            if (column.fill) Fill(table, column);
        }
        if (table.rekeyedAt == release) Rekey(table);
    }
}

}  // namespace velonte
