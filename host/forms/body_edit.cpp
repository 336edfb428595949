#include "host/forms/body_edit.h"

#include "host/forms/document.h"
#include "host/forms/view.h"

namespace velonte {

BodyEditColumn::BodyEditColumn(CBodyEdit& grid, const DialogItem& item, DataValue& prototype)
    : BoundControl(grid.Page(), item, prototype),
      grid_(grid),
      column_(grid.Binding().Prototype().ColumnOf(prototype)),
      width_(item.width) {}

DataValue& BodyEditColumn::ValueAt(int row) const { return grid_.Binding().RowAt(row).Value(column_); }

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

BodyEditColumn& CBodyEdit::AddColumn(const DialogItem& item, DataValue& prototypeValue) {
    return *columns_.emplace_back(std::make_unique<BodyEditColumn>(*this, item, prototypeValue));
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
    if (CanInsertRow() && IsRow(row)) ChangeRows([&] { rows_.InsertRow(row); });
}

void CBodyEdit::DeleteRow(int row) {
    if (CanDeleteRow() && IsRow(row)) ChangeRows([&] { rows_.DeleteRow(row); });
}

void CBodyEdit::ChangeRows(const std::function<void()>& change) {
    Page().Perform([&] {
        const LongValue previousCount(rows_.RowCount());
        change();
        Page().NotifyTyped(Id(), previousCount);
    });
}

}  // namespace velonte
