#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/database/operand.h"

namespace velonte {

class SqlRecord;

struct Column {
    // The text is the code of a master row.
    Column& Code();
    // The database release whose upgrade step adds the column.
    Column& Since(int release);
    // What that step then sets on every stored row.
    Column& FilledWith(Operand value);

    std::string name;
    std::string quotedName;
    DataType type;
    int length = 0;
    bool isCode = false;
    int since = 0;
    std::optional<Operand> fill;
    // Of the column's value within a record.
    std::ptrdiff_t offset = 0;
};

// What a record class knows of its table. There is one for each class.
struct TableSchema {
    // The columns come in this order: the key, the other stored ones, the local ones.
    std::span<const Column> Key() const { return {columns.data(), keyCount}; }
    std::span<const Column> Stored() const { return {columns.data(), storedCount}; }

    const Column* FindColumn(std::string_view columnName) const;

    std::string name;
    std::string quotedName;
    std::vector<Column> columns;
    std::size_t keyCount = 0;
    std::size_t storedCount = 0;
    // The places of the columns that hold texts, which a record tells their lengths and codes.
    std::vector<std::size_t> texts;
    std::vector<std::vector<std::size_t>> indexes;
    int rekeyedAt = 0;
    std::string defaultRows;
    std::unique_ptr<SqlRecord> (*create)() = nullptr;

    // Pieces of SQL that never change.
    std::string storedNames;
    std::string keyCondition;
    std::string selectByKey;
    std::string insert;
};

// Collects the description of a table from its record's `Describe`.
class Columns {
public:
    Columns(const SqlRecord& record, std::string_view table, std::unique_ptr<SqlRecord> (*create)());

    // Only texts have a length.
    Column& Key(std::string_view name, const DataValue& value, int length = 0);
    Column& Stored(std::string_view name, const DataValue& value, int length = 0);
    // Held by the record, for the form to show, and never stored.
    Column& Local(std::string_view name, const DataValue& value, int length = 0);

    template <class... Values>
    void Index(const Values&... values) {
        schema_.indexes.push_back({PositionOf(values)...});
    }

    // The database release whose upgrade step gives the table its present key and indexes.
    void RekeyedAt(int release) { schema_.rekeyedAt = release; }

    // The data file, within the module's folder, that holds the rows a new table starts with.
    void DefaultRows(std::string_view file) { schema_.defaultRows = file; }

    TableSchema Finish();

private:
    std::ptrdiff_t OffsetOf(const DataValue& value) const;
    std::size_t PositionOf(const DataValue& value) const;

    const SqlRecord& record_;
    TableSchema schema_;
};

std::string QuoteName(std::string_view name);

// "A", "B", "C"
std::string NameList(std::span<const Column> columns);

// ?, ?, ?
std::string Placeholders(std::size_t count);

}  // namespace velonte
