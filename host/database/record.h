#pragma once

#include "host/database/schema.h"

namespace velonte {

// One row of a table, with a value member for each column. A record class names its table, describes
// its columns once, and binds them when it is constructed:
//
//     struct Parcel : SqlRecord {
//         static constexpr std::string_view TableName = "Parcels";
//         Parcel() { BindColumns(*this); }
//         void Describe(Columns& columns);
//
//         StringValue Label;
//         QuantityValue Weight;
//     };
//
// Assigning a record copies its values and leaves its fields' states alone.
class SqlRecord {
public:
    virtual ~SqlRecord() = default;

    const TableSchema& Schema() const { return *schema_; }

    DataValue& Value(const Column& column) {
        return *reinterpret_cast<DataValue*>(reinterpret_cast<char*>(this) + column.offset);
    }
    const DataValue& Value(const Column& column) const { return const_cast<SqlRecord&>(*this).Value(column); }

    // The value must be a member of this very record.
    const Column& ColumnOf(const DataValue& value) const;

    // Every column goes back to its initial value.
    void Clear();
    void CopyFrom(const SqlRecord& other);
    std::unique_ptr<SqlRecord> Clone() const;

    // The same content in every stored column.
    bool Holds(const SqlRecord& other) const;

    // Takes the values of another table's key into the columns of the same names.
    void CopyKeyFrom(const SqlRecord& master);
    std::vector<Cell> KeyCells() const;
    // For messages: "2005/12".
    std::string KeyText() const;

    // Makes every field editable.
    void ReleaseFields();

protected:
    SqlRecord() = default;
    SqlRecord(const SqlRecord&) = default;
    SqlRecord& operator=(const SqlRecord&) = default;

    template <class Record>
    void BindColumns(Record& self) {
        static const TableSchema schema = [&] {
            Columns columns(self, Record::TableName,
                            []() -> std::unique_ptr<SqlRecord> { return std::make_unique<Record>(); });
            self.Describe(columns);
            return columns.Finish();
        }();
        Bind(schema);
    }

private:
    void Bind(const TableSchema& schema);

    const TableSchema* schema_ = nullptr;
};

template <class Record>
const TableSchema& SchemaOf() {
    return Record().Schema();
}

}  // namespace velonte
