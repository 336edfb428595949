/*
 * Inserts, deletes and renumbers the rows behind a grid while keeping the current row's index in
 * step.
 */
#include "host/forms/buffered_binding.h"

namespace velonte {

void AbstractRows::SelectRow(int index) {
    current_ = index;
    OnCurrentRowChanged();
}

SqlRecord& AbstractRows::MakeRow(int index) {
    // Fixes the clamped index before the count grows: with 3 rows a current_ of 5 means row 2, and
    // would otherwise slide to the new row 3.
    current_ = std::max(CurrentIndex(), 0);
    EmplaceRow(index);
    RowAt(index).CopyKeyFrom(MasterRecord());
    RenumberFrom(index);
    InitialiseRow(index);
    return RowAt(index);
}

void AbstractRows::InsertRow(int index) {
    MakeRow(index);
    RenumberAfterInsert(index);
    SelectRow(index);
}

void AbstractRows::DeleteRow(int index) {
    BeforeDelete(index);
    // Deleting row 1 while row 3 is current leaves 2, the same record.
    if (index < CurrentIndex()) current_ = CurrentIndex() - 1;
    EraseRow(index);
    RenumberFrom(index);
    RenumberAfterDelete(index);
}

void AbstractRows::RenumberFrom(int index) {
    if (!lineColumn_) return;
    for (; index < RowCount(); ++index) RowAt(index).Value(*lineColumn_).FromCell(std::int64_t{index} + 1);
}

void AbstractRows::OrderRows(TableCursor& query, SqlRecord& row) const {
    if (lineColumn_) query.OrderBy(row.Value(*lineColumn_));
}

}  // namespace velonte
