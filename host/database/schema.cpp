/*
 * Builds the description of a table from the fields of one sample record. Key, Stored and Local
 * add columns, in that order; indexes and references then point to them by position. Finish
 * derives the SQL pieces that reading and writing rows rely on, and hands the schema over.
 */
#include "host/database/schema.h"

#include <algorithm>
#include <stdexcept>

#include "host/database/item_texts.h"
#include "host/database/record.h"
#include "host/values/text.h"

namespace velonte {

Column& Column::Code() {
    isCode = true;
    return *this;
}

Column& Column::Since(int release) {
    since = release;
    return *this;
}

Column& Column::FilledWith(Operand value) {
    fill = std::move(value);
    return *this;
}

const Column* TableSchema::FindColumn(std::string_view columnName) const {
    const auto found = std::ranges::find(columns, columnName, &Column::name);
    return found == columns.end() ? nullptr : &*found;
}

Columns::Columns(const SqlRecord& record, std::string_view table, std::unique_ptr<SqlRecord> (*create)())
    : record_(record),
      schema_{.name = std::string(table), .quotedName = QuoteName(table), .create = create} {}

Column& Columns::Key(std::string_view name, const DataValue& value, int length) {
    // The count equals the number of columns only while all of them are keys. After two keys and
    // one stored column it is 2 against 3, and another key is refused. Stored checks its own count
    // the same way, and a key passes through it too, so storedCount includes the keys.
    if (schema_.keyCount++ != schema_.columns.size()) throw std::logic_error("key columns come first");
    return Stored(name, value, length);
}

Column& Columns::Stored(std::string_view name, const DataValue& value, int length) {
    if (schema_.storedCount++ != schema_.columns.size()) throw std::logic_error("local columns come last");
    return Local(name, value, length);
}

Column& Columns::Local(std::string_view name, const DataValue& value, int length) {
    if (const auto* choice = dynamic_cast<const EnumValue*>(&value))
        RememberItemTexts(choice->GetEnumeration());
    // The reference returned is good until the next column is added, which may move them all. It
    // serves for calls chained at once, such as Code() or Since().
    return schema_.columns.emplace_back(Column{.name = std::string(name),
                                               .quotedName = QuoteName(name),
                                               .type = value.GetDataType(),
                                               .length = length,
                                               .offset = OffsetOf(value)});
}

std::ptrdiff_t Columns::OffsetOf(const DataValue& value) const {
    // The value must be a member of the sample record: only then does the distance hold for other
    // records of the class.
    return reinterpret_cast<const char*>(&value) - reinterpret_cast<const char*>(&record_);
}

std::size_t Columns::PositionOf(const DataValue& value) const {
    const auto column = std::ranges::find(schema_.columns, OffsetOf(value), &Column::offset);
    // Only columns already added can be found, so an index or a reference has to come after them.
    if (column == schema_.columns.end()) throw std::logic_error("an index follows its columns");
    return static_cast<std::size_t>(column - schema_.columns.begin());
}

Reference& Columns::AddReference(const TableSchema& (*named)(), Reference::Kind kind,
                                 std::vector<Reference::Part> parts) {
    return schema_.references.emplace_back(
        Reference{.named = named, .parts = std::move(parts), .kind = kind});
}

TableSchema Columns::Finish() {
    if (schema_.caption.empty()) schema_.caption = schema_.name;
    for (std::size_t position = 0; position < schema_.columns.size(); ++position) {
        // Local texts are included, as this goes through all columns.
        if (schema_.columns[position].type == DataType::String) schema_.texts.push_back(position);
    }
    std::vector<std::string> equalities;
    for (const Column& column : schema_.Key()) equalities.push_back(column.quotedName + " = ?");
    // For a key of A and B: "A" = ? AND "B" = ?. Whoever uses it gives the key cells in this
    // order.
    schema_.keyCondition = Join(equalities, " AND ");
    schema_.storedNames = NameList(schema_.Stored());
    // This and the INSERT list the stored columns in the same order, on which Read and Insert rely
    // when they match cells by position.
    schema_.selectByKey =
        "SELECT " + schema_.storedNames + " FROM " + schema_.quotedName + " WHERE " + schema_.keyCondition;
    // A conflict writes no row and raises no error, which Insert reports as a duplicate key.
    schema_.insert = "INSERT INTO " + schema_.quotedName + " (" + schema_.storedNames + ") VALUES (" +
                     Placeholders(schema_.storedCount) + ") ON CONFLICT DO NOTHING";
    // Moves the schema out, so nothing can be added or finished afterwards.
    return std::move(schema_);
}

std::string QuoteName(std::string_view name) { return '"' + std::string(name) + '"'; }

std::string NameList(std::span<const Column> columns) {
    std::vector<std::string> names;
    for (const Column& column : columns) names.push_back(column.quotedName);
    return Join(names, ", ");
}

std::string Placeholders(std::size_t count) { return Join(std::vector<std::string>(count, "?"), ", "); }

}  // namespace velonte
