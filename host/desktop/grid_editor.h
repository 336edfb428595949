#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <QToolButton>

#include "host/desktop/control_editors.h"
#include "host/forms/body_edit.h"

namespace velonte {

class GridEditor;
class ColumnWidths;

// The rows of a grid as Qt reads them.
class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(GridEditor& editor);

    // The number of rows that Qt knows of.
    void Reset();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    GridEditor& editor_;
    int rows_ = 0;
};

// A grid, with buttons to add, insert and delete rows. The clerk types into a cell as into a field; Enter
// moves to the next cell.
class GridEditor : public ControlEditor {
public:
    GridEditor(CBodyEdit& grid, EditorPage& page, QWidget* parent);

    QWidget* Widget() const override { return box_; }
    QWidget* FocusWidget() const override { return table_; }
    QTableView* Table() const { return table_; }

    CBodyEdit* Grid() const { return static_cast<CBodyEdit*>(Model()); }
    // Null once the form has gone.
    BodyEditColumn* ColumnAt(int column) const;
    bool IsCellUsable(int row, int column) const;
    // Whether the grid heads its columns in two lines, having no room for them in one.
    bool AreHeadingsFolded() const;

    void Refresh() override;
    // What is being typed in a cell is handed over first, as a save or a button needs it.
    bool Commit() override;
    bool IsTyping() const override;
    // The cell of the current row in that column gets the keyboard.
    void FocusColumn(const Control& column);

    // The clerk has typed into a cell and left it.
    bool TypeCell(int row, int column, const QString& text);
    bool OpenHelper() override;
    QString Prompt() const override;

private:
    bool OnEnter() override { return false; }
    void SelectCurrentRow();
    void FitColumns();
    void ShowCurrentRow();

    QWidget* box_;
    QTableView* table_;
    GridModel* model_;
    QToolButton* add_;
    QToolButton* insert_;
    QToolButton* delete_;
    ColumnWidths* widths_ = nullptr;
    bool isRefreshing_ = false;
    bool isTyping_ = false;
    bool committed_ = true;
};

}  // namespace velonte
