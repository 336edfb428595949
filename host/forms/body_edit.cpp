/*
 * Shows and edits detail rows as a grid, with one control for each column. A column keeps no row
 * values of its own: it looks them up in the grid's binding each time. Selecting, adding and
 * deleting rows run inside the page's Perform, and changes to the number of rows go through
 * ChangeRows, which also notifies the page.
 */
#include "host/forms/body_edit.h"

#include "host/forms/document.h"
#include "host/forms/view.h"

namespace velonte {

BodyEditColumn::BodyEditColumn(CBodyEdit& grid, const DialogItem& item, DataValue& prototype)
    : BodyEditColumn(grid, item, prototype, &grid.Binding().Prototype().ColumnOf(prototype)) {}

BodyEditColumn::BodyEditColumn(CBodyEdit& grid, const DialogItem& item, DataValue& placeholder,
                               const Column* column)
    : BoundControl(grid.Page(), item, placeholder), grid_(grid), column_(column), width_(item.width) {}

DataValue& BodyEditColumn::ValueAt(int row) const { return grid_.Binding().RowAt(row).Value(*column_); }

// With no current row, an index below 0, it falls back to the value the control was built with.
DataValue& BodyEditColumn::Value() const {
    const int row = grid_.Binding().CurrentIndex();
    return row < 0 ? BoundControl::Value() : ValueAt(row);
}

BodyEditColumn& BodyEditColumn::SetGuid(std::string_view guid) {
    guid_ = guid;
    return *this;
}

bool BodyEditColumn::AcceptsInput() const {
    return grid_.IsUsable() && grid_.Binding().RowCount() > 0 && BoundControl::AcceptsInput();
}

DataValue& ComputedColumn::ValueAt(int row) const { return cell_(Grid().Binding().RowAt(row)); }

BodyEditColumn& CBodyEdit::AddColumn(const DialogItem& item, DataValue& prototypeValue) {
    return *columns_.emplace_back(std::make_unique<BodyEditColumn>(*this, item, prototypeValue));
}

ComputedColumn& CBodyEdit::AddComputedColumn(const DialogItem& item, DataValue& placeholder,
                                             ComputedColumn::Cell cell) {
    // The typed reference is taken before the move, since columns_ gives back only the base type.
    // It stays valid as columns_ grows, because the vector moves the pointers and not the columns.
    auto column = std::make_unique<ComputedColumn>(*this, item, placeholder, std::move(cell));
    ComputedColumn& added = *column;
    columns_.push_back(std::move(column));
    return added;
}

std::vector<Control*> CBodyEdit::Children() const {
    std::vector<Control*> children;
    for (const auto& column : columns_) children.push_back(column.get());
    return children;
}

DocumentPage& CBodyEdit::OwnerPage() const { return dynamic_cast<DocumentPage&>(Page()); }

bool CBodyEdit::AcceptsInput() const { return OwnerPage().GetDocument().IsEditing(); }

void CBodyEdit::SelectRow(int row) {
    if (IsRow(row) && row != rows_.CurrentIndex()) Page().Perform([&] { rows_.SelectRow(row); });
}

void CBodyEdit::AddRow() {
    if (CanAddRow()) ChangeRows([&] { rows_.InsertRow(rows_.RowCount()); });
}

void CBodyEdit::InsertRow(int row) {
    // The row may equal RowCount, which appends: with 3 rows, 0 to 3 are accepted.
    if (CanInsertRow() && row >= 0 && row <= rows_.RowCount()) ChangeRows([&] { rows_.InsertRow(row); });
}

void CBodyEdit::DeleteRow(int row) {
    if (CanDeleteRow() && IsRow(row)) ChangeRows([&] { rows_.DeleteRow(row); });
}

void CBodyEdit::ChangeRows(const std::function<void()>& change) {
    Page().Perform([&] {
        rows_.RefuseChangingRows();
        // Taken before the change, because the notification carries the old count: adding to 3
        // rows passes 3.
        const LongValue previousCount(rows_.RowCount());
        change();
        Page().NotifyTyped(Id(), previousCount);
    });
}

}  // namespace velonte
