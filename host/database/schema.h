#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/database/operand.h"

namespace velonte {

class SqlRecord;
struct TableSchema;

template <class Record>
const TableSchema& SchemaOf();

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

// Columns of a row that name a row of a table, another or its own, by that row's key. A reference whose
// text, number or date columns are all filled in names a row; one with any of them blank names none.
struct Reference {
    enum class Kind {
        // The row named is not deleted while this one names it.
        Uses,
        // The deletion of the row named gives this one back itself, clearing what named it.
        GivenBack,
        // This row goes with the row named: a detail row, or what a document made along with it.
        PartOf,
    };
    // One for each column of the named table's key: the column of this table that holds it, or the value
    // that it has in every row that this reference can name.
    struct Part {
        std::optional<std::size_t> column;
        Operand value;
    };

    Reference& GivenBack() {
        kind = Kind::GivenBack;
        return *this;
    }
    // The row keeps, on purpose, a code that names no row, and the program works from what the row itself
    // says of it. A row that does name one still keeps it from being deleted; one that names none is no
    // fault of the books.
    Reference& KeepsUnknownCodes() {
        keepsUnknownCodes = true;
        return *this;
    }

    const TableSchema& (*named)() = nullptr;
    std::vector<Part> parts;
    Kind kind = Kind::Uses;
    bool keepsUnknownCodes = false;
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
    std::vector<Reference> references;
    // What the clerk calls its rows, in the plural: "fasce dei contratti".
    std::string caption;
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

    // The record's columns, or values, name a row of Master: one for each column of its key.
    template <class Master, class... Parts>
    Reference& Names(const Parts&... parts) {
        return AddReference(&SchemaOf<Master>, Reference::Kind::Uses, {PartOf(parts)...});
    }
    // The rows of this table go with the row of Master that their columns name.
    template <class Master, class... Parts>
    Reference& BelongsTo(const Parts&... parts) {
        return AddReference(&SchemaOf<Master>, Reference::Kind::PartOf, {PartOf(parts)...});
    }

    void Caption(std::string_view caption) { schema_.caption = caption; }

    // The database release whose upgrade step gives the table its present key and indexes.
    void RekeyedAt(int release) { schema_.rekeyedAt = release; }

    // The data file, within the module's folder, that holds the rows a new table starts with.
    void DefaultRows(std::string_view file) { schema_.defaultRows = file; }

    TableSchema Finish();

private:
    template <class Part>
    Reference::Part PartOf(const Part& part) const {
        if constexpr (std::is_base_of_v<DataValue, Part>)
            return {.column = PositionOf(part), .value = {}};
        else
            return {.column = std::nullopt, .value = Operand(part)};
    }
    Reference& AddReference(const TableSchema& (*named)(), Reference::Kind kind,
                            std::vector<Reference::Part> parts);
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
