#pragma once

#include "host/database/row_spool.h"
#include "host/database/rows.h"

namespace velonte {

enum class Comparison { Equal, NotEqual, Less, AtMost, Greater, AtLeast };
enum class Direction { Ascending, Descending };

// A query on one table, which reads its rows into a record. Columns are named by that record's members:
//
//     Parcel parcel;
//     TableCursor heavy(parcel);
//     heavy.Where(parcel.Weight, Comparison::Greater, 30).OrderBy(parcel.Label);
//     while (heavy.Next()) Ship(parcel);
//
// Conditions are joined by AND, and the empty date is lower than any other. Every ordering ends with
// the key. The cursor walks the rows as they were when it ran, whatever is written meanwhile, and holds
// nothing open in the database. Where there is no row, the record has its initial values.
class TableCursor {
public:
    explicit TableCursor(SqlRecord& record) : record_(record) {}

    // Reads only the key and these columns.
    template <class... Values>
    TableCursor& Select(const Values&... columns) {
        return SelectColumns({&record_.ColumnOf(columns)...});
    }
    TableCursor& Select(const std::vector<const DataValue*>& columns);

    TableCursor& Where(const DataValue& column, Operand value);
    TableCursor& Where(const DataValue& column, Comparison comparison, Operand value);
    // Both bounds are included.
    TableCursor& WhereBetween(const DataValue& column, Operand lowest, Operand highest);
    TableCursor& WhereIn(const DataValue& column, const std::vector<Operand>& values);
    // Ignores case. In the pattern % stands for any text: see EscapeLike.
    TableCursor& WhereLike(const DataValue& column, std::string_view pattern);
    // The rows whose columns of the same names hold the master's key.
    TableCursor& WhereKeyOf(const SqlRecord& master);
    // The rows that have a detail row, under their own key, among those of the other query.
    TableCursor& WhereDetail(const TableCursor& details);

    TableCursor& OrderBy(const DataValue& column, Direction direction = Direction::Ascending);
    // Key order, or its reverse.
    TableCursor& OrderByKey(Direction direction);
    // Only the rows that come after this one in that order of the key.
    TableCursor& StartAfter(const SqlRecord& row, Direction direction);
    TableCursor& Limit(std::size_t rows);

    // Begins the open Transaction before reading, so no other user changes the rows until it ends.
    TableCursor& ForUpdate();

    // Runs the query, afresh if need be, and stands on its first row. False when there is none.
    bool Run();
    // The first call runs the query. False past either end.
    bool Next();
    bool Previous();
    bool HasRow() const;
    // The rows of the last run.
    std::size_t Size() const { return rows_ ? rows_->Size() : 0; }

    // Reads the first row alone.
    bool ReadFirst();
    // Runs the query and gives each row's cells, in the order of the columns selected, to `onRow`; the
    // record and the cursor keep none of them.
    void Each(const RowHandler& onRow) { Query(limit_, onRow); }

    // Reads the current row again, whole and for update. False when it is gone.
    [[nodiscard]] bool BeginEdit();
    // Writes the columns that changed since BeginEdit.
    void WriteRow();

    // One statement for all the rows that match. Both return how many those were.
    struct Assignment {
        const DataValue& column;
        Operand value;
    };
    std::int64_t UpdateAll(std::initializer_list<Assignment> assignments);
    std::int64_t DeleteAll();

private:
    TableCursor& SelectColumns(const std::vector<const Column*>& columns);
    void AddCondition(std::string_view condition);
    std::string WhereClause() const;
    void Query(std::optional<std::size_t> limit, const RowHandler& onRow);
    void Fill(Cells row);
    bool MoveTo(std::ptrdiff_t position);

    SqlRecord& record_;
    std::vector<const Column*> selected_;
    std::string conditions_;
    std::vector<Operand> parameters_;
    std::vector<std::pair<const Column*, Operand>> equalities_;
    std::string ordering_;
    std::vector<const Column*> ordered_;
    Direction keyDirection_ = Direction::Ascending;
    std::optional<std::size_t> limit_;
    bool forUpdate_ = false;

    std::optional<RowSpool> rows_;
    std::ptrdiff_t position_ = -1;
    std::unique_ptr<SqlRecord> asRead_;
};

// A piece of pattern that matches exactly this text, whatever signs it holds.
std::string EscapeLike(std::string_view text);

// Every row of a query; `record` is the one the cursor reads into.
template <class Record>
std::vector<Record> ReadAll(TableCursor& cursor, const Record& record) {
    std::vector<Record> rows;
    for (cursor.Run(), rows.reserve(cursor.Size()); cursor.HasRow(); cursor.Next()) rows.push_back(record);
    return rows;
}

// The rows of a detail table that belong to a master row, in key order.
template <class Record>
std::vector<Record> DetailsOf(const SqlRecord& master) {
    Record row;
    return ReadAll(TableCursor(row).WhereKeyOf(master), row);
}

}  // namespace velonte
