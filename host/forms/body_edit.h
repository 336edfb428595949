#pragma once

#include "host/forms/buffered_binding.h"
#include "host/forms/control.h"

namespace velonte {

class CBodyEdit;
class DocumentPage;

// The cells of one column. As a control it is the cell of the current row.
class BodyEditColumn : public BoundControl {
public:
    BodyEditColumn(CBodyEdit& grid, const DialogItem& item, DataValue& prototype);

    CBodyEdit& Grid() const { return grid_; }
    virtual DataValue& ValueAt(int row) const;
    DataValue& Value() const override;

    // In characters; 0 leaves it to the toolkit.
    int Width() const { return width_; }

    // Names the column wherever something about it is remembered.
    const std::string& Guid() const { return guid_; }
    BodyEditColumn& SetGuid(std::string_view guid);

protected:
    // For a column that no column of the rows holds. The value stands for a cell while there are no rows.
    BodyEditColumn(CBodyEdit& grid, const DialogItem& item, DataValue& placeholder, const Column* column);

private:
    bool AcceptsInput() const override;

    CBodyEdit& grid_;
    const Column* column_;
    int width_;
    std::string guid_;
};

// Each cell shows what a function makes of its row, such as the description of the row's code. It is
// never typed.
class ComputedColumn : public BodyEditColumn {
public:
    using Cell = std::function<DataValue&(SqlRecord& row)>;

    ComputedColumn(CBodyEdit& grid, const DialogItem& item, DataValue& placeholder, Cell cell)
        : BodyEditColumn(grid, item, placeholder, nullptr), cell_(std::move(cell)) {}

    DataValue& ValueAt(int row) const override;

private:
    bool AcceptsInput() const override { return false; }

    Cell cell_;
};

// A grid over the rows of a buffered binding.
class CBodyEdit : public Control {
public:
    CBodyEdit(FormPage& page, const DialogItem& item, AbstractRows& rows)
        : Control(page, item), rows_(rows) {}

    virtual void BuildColumns() {}

    // The item is a control of the dialog words, with the column's title for its label:
    //     AddColumn(Edit(HostLoadString(titles::Weight), ids::Weight), &Parcel::Weight);
    template <class Row, class Value>
    BodyEditColumn& AddColumn(const DialogItem& item, Value Row::*member) {
        return AddColumn(item, dynamic_cast<Row&>(rows_.Prototype()).*member);
    }
    BodyEditColumn& AddColumn(const DialogItem& item, DataValue& prototypeValue);
    ComputedColumn& AddComputedColumn(const DialogItem& item, DataValue& placeholder,
                                      ComputedColumn::Cell cell);

    AbstractRows& Binding() const { return rows_; }
    const std::vector<std::unique_ptr<BodyEditColumn>>& GetColumns() const { return columns_; }
    std::vector<Control*> Children() const override;

    const std::string& Guid() const { return guid_; }
    void SetGuid(std::string_view guid) { guid_ = guid; }

    bool CanAddRow() const { return IsUsable() && rows_.CanAddRows(); }
    bool CanInsertRow() const { return IsUsable() && rows_.CanInsertRows(); }
    bool CanDeleteRow() const { return IsUsable() && rows_.CanDeleteRows() && rows_.RowCount() > 0; }

    // What the clerk does. Adding, inserting and deleting notify the grid's own id as changed.
    void SelectRow(int row);
    void AddRow();
    // An empty row goes in before that one, which moves down with the rows below it, and becomes the
    // current row. Given the place past the last row, as on an empty grid, it is appended.
    void InsertRow(int row);
    void DeleteRow(int row);

protected:
    DocumentPage& OwnerPage() const;

private:
    bool AcceptsInput() const override;
    bool IsRow(int row) const { return row >= 0 && row < rows_.RowCount(); }
    void ChangeRows(const std::function<void()>& change);

    AbstractRows& rows_;
    std::vector<std::unique_ptr<BodyEditColumn>> columns_;
    std::string guid_;
};

}  // namespace velonte
