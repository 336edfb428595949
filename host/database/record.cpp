/*
 * Works on whole records by walking the columns of their schema and reaching each member through
 * its offset. Bind has to run first, as the other methods follow schema_, which is null until
 * then.
 */
#include "host/database/record.h"

#include <algorithm>
#include <stdexcept>

#include "host/values/text.h"

namespace velonte {

void SqlRecord::Bind(const TableSchema& schema) {
    schema_ = &schema;
    for (const std::size_t position : schema.texts) {
        const Column& column = schema.columns[position];
        // The cast is unchecked, so texts may list only columns whose member is a StringValue.
        auto& text = static_cast<StringValue&>(Value(column));
        text.SetLength(column.length);
        text.SetCodeMark(column.isCode);
    }
}

const Column& SqlRecord::ColumnOf(const DataValue& value) const {
    for (const Column& column : schema_->columns) {
        // Compares addresses, not contents, so an equal value in another record is not found.
        if (&Value(column) == &value) return column;
    }
    throw std::logic_error("the value is no column of this " + schema_->name + " record");
}

void SqlRecord::Clear() {
    for (const Column& column : schema_->columns) Value(column).Clear();
}

void SqlRecord::CopyFrom(const SqlRecord& other) {
    // The offsets come from this record's schema, so the other must be of the same class; nothing
    // checks it.
    for (const Column& column : schema_->columns) Value(column).Assign(other.Value(column));
}

std::unique_ptr<SqlRecord> SqlRecord::Clone() const {
    // The schema's factory makes the record's real class, already bound.
    auto clone = schema_->create();
    clone->CopyFrom(*this);
    return clone;
}

bool SqlRecord::Holds(const SqlRecord& other) const {
    return std::ranges::all_of(
        schema_->Stored(), [&](const Column& column) { return Value(column).Holds(other.Value(column)); });
}

void SqlRecord::CopyKeyFrom(const SqlRecord& master) {
    for (const Column& masterColumn : master.Schema().Key()) {
        const Column* column = schema_->FindColumn(masterColumn.name);
        // Key columns before the missing one have been assigned by then.
        if (!column) throw std::logic_error(schema_->name + " has no column " + masterColumn.name);
        Value(*column).Assign(master.Value(masterColumn));
    }
}

std::vector<Cell> SqlRecord::KeyCells() const {
    std::vector<Cell> cells;
    cells.reserve(schema_->keyCount);
    // A cell does not own its text, so these serve only while the record lives unchanged.
    for (const Column& column : schema_->Key()) cells.push_back(Value(column).ToCell());
    return cells;
}

std::string SqlRecord::KeyText() const {
    std::vector<std::string> texts;
    for (const Column& column : schema_->Key()) {
        // Flags are left out: a key of 2005, true and 12 reads "2005/12".
        if (column.type != DataType::Bool) texts.push_back(Value(column).FormatText());
    }
    return Join(texts, "/");
}

void SqlRecord::ReleaseFields() {
    for (const Column& column : schema_->columns) Value(column).SetReadOnly(false);
}

}  // namespace velonte
