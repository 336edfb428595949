#include "host/desktop/grid_editor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include "host/desktop/icons.h"
#include "host/desktop/search_list.h"
#include "host/forms/host_application.h"

namespace velonte {
namespace {

constexpr int VisibleRows = 6;
// A text column starts no wider than this, so that the figures after it are on the screen; the column that
// fills the grid takes what room is left.
constexpr int TextCharacters = 16;
// Puts a row in, also from inside a cell, whose editor would take it to copy; Ctrl+C still copies.
constexpr QKeyCombination InsertKeys(::Qt::CTRL | ::Qt::Key_Insert);
// The fewest characters of its texts that the column filling a grid shows.
constexpr int FilledCharacters = 12;

QString Qt(const std::string& text) { return QString::fromStdString(text); }

// What the clerk starts typing from: numbers without their thousands separators.
QString EditTextOf(const BodyEditColumn& column, int row) {
    QString text = Qt(column.TextOf(column.ValueAt(row)));
    if (IsNumber(column.ValueAt(row))) text.remove('.');
    return text;
}

bool IsTab(const QKeyEvent& key) { return key.key() == ::Qt::Key_Tab || key.key() == ::Qt::Key_Backtab; }
bool IsForward(const QKeyEvent& key) {
    return key.key() == ::Qt::Key_Tab && !(key.modifiers() & ::Qt::ShiftModifier);
}
bool IsLeavingKey(const QKeyEvent& key) { return IsTab(key) && (key.modifiers() & ::Qt::ControlModifier); }

// Enter hands the cell over and goes to the next one, as Tab does.
class GridTable : public QTableView {
public:
    using QTableView::QTableView;

    bool IsEditing() const { return state() == EditingState; }

    // Hands what is being typed in a cell over to the grid, and closes the cell's editor.
    void CommitEditing() {
        if (state() != EditingState) return;
        QWidget* editor = indexWidget(currentIndex());
        if (!editor) return;
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }

    // The next cell that Tab stops at, or with Shift the one before; invalid past the last or the first.
    QModelIndex TypableCell(bool forward) const {
        const int step = forward ? 1 : -1;
        const int columns = model()->columnCount();
        QModelIndex index = currentIndex();
        while (index.isValid()) {
            int row = index.row();
            int column = index.column() + step;
            if (column >= columns) column = 0, ++row;
            if (column < 0) column = columns - 1, --row;
            index = model()->index(row, column);
            const bool typable = index.flags() & (::Qt::ItemIsEditable | ::Qt::ItemIsUserCheckable);
            if (index.isValid() && !isColumnHidden(column) && typable) return index;
        }
        return {};
    }

    // The keyboard goes on to the field after the grid, or before it, as it would from any other field.
    void Leave(bool forward) {
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): the view's own would move to the next cell.
        QWidget::focusNextPrevChild(forward);
    }

protected:
    // Tab and Shift+Tab pass over the cells that cannot be typed in, such as a code's description.
    QModelIndex moveCursor(CursorAction action, ::Qt::KeyboardModifiers modifiers) override {
        if (action != MoveNext && action != MovePrevious) return QTableView::moveCursor(action, modifiers);
        return TypableCell(action == MoveNext);
    }

    // From the last cell Tab leaves the grid, and Shift+Tab from the first, so that the fields after it
    // and before it are reached.
    bool focusNextPrevChild(bool next) override {
        if (TypableCell(next).isValid()) return QTableView::focusNextPrevChild(next);
        Leave(next);
        return true;
    }

    // Ctrl+Tab and Ctrl+Shift+Tab leave the grid from any cell.
    void keyPressEvent(QKeyEvent* event) override {
        if (IsLeavingKey(*event)) return Leave(IsForward(*event));
        QTableView::keyPressEvent(event);
    }

    // From the last cell Enter goes nowhere: Qt would start again at the first.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
        const QModelIndex current = currentIndex();
        const bool isLast =
            current.row() == model()->rowCount() - 1 && current.column() == model()->columnCount() - 1;
        if (hint == QAbstractItemDelegate::SubmitModelCache) {
            hint = isLast ? QAbstractItemDelegate::NoHint : QAbstractItemDelegate::EditNextItem;
        }
        QTableView::closeEditor(editor, hint);
    }
};

class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(GridEditor& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                          const QModelIndex& index) const override {
        BodyEditColumn* column = grid_.ColumnAt(index.column());
        if (!column) return nullptr;
        const DataValue& value = column->ValueAt(index.row());
        if (const auto* enumeration = dynamic_cast<const EnumValue*>(&value)) {
            auto* combo = new QComboBox(parent);
            for (const auto& item : enumeration->GetEnumeration().items) {
                combo->addItem(Qt(std::string(item.text)), item.number);
            }
            return combo;
        }
        auto* edit = new QLineEdit(parent);
        if (IsNumber(value)) edit->setAlignment(::Qt::AlignRight | ::Qt::AlignVCenter);
        if (const auto* text = dynamic_cast<const StringValue*>(&value); text && text->Length() > 0) {
            edit->setMaxLength(text->Length());
        }
        edit->installEventFilter(const_cast<CellDelegate*>(this));
        return edit;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        BodyEditColumn* column = grid_.ColumnAt(index.column());
        if (!column) return;
        if (auto* combo = dynamic_cast<QComboBox*>(editor)) {
            const auto& value = static_cast<const EnumValue&>(column->ValueAt(index.row()));
            combo->setCurrentIndex(combo->findData(value.Item()));
        } else if (auto* edit = dynamic_cast<QLineEdit*>(editor)) {
            edit->setText(EditTextOf(*column, index.row()));
            edit->selectAll();
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (auto* combo = dynamic_cast<QComboBox*>(editor)) {
            const BodyEditColumn* column = grid_.ColumnAt(index.column());
            const auto* value =
                column ? dynamic_cast<const EnumValue*>(&column->ValueAt(index.row())) : nullptr;
            if (value && value->Item() == combo->currentData().toInt()) return;
            model->setData(index, QString::number(combo->currentData().toInt()));
        } else if (auto* edit = dynamic_cast<QLineEdit*>(editor); edit && edit->isModified()) {
            model->setData(index, edit->text());
        }
    }

private:
    // F4 in a code cell lists the codes. Tab past the last cell, or Ctrl+Tab from any, hands the cell over
    // and leaves the grid. The keys that insert a row are the grid's, not the cell's.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && IsTab(static_cast<QKeyEvent&>(*event))) {
            const auto& key = static_cast<QKeyEvent&>(*event);
            auto* table = static_cast<GridTable*>(grid_.Table());
            const bool forward = IsForward(key);
            if (IsLeavingKey(key) || !table->TypableCell(forward).isValid()) {
                if (grid_.Commit()) table->Leave(forward);
                return true;
            }
        }
        auto* edit = dynamic_cast<QLineEdit*>(watched);
        if (edit && event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(event)->keyCombination() == InsertKeys) {
            event->ignore();
            return true;
        }
        if (edit && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == ::Qt::Key_F4) {
            const QModelIndex index = grid_.Table()->currentIndex();
            BodyEditColumn* column = grid_.ColumnAt(index.column());
            if (!column || !column->Link()) return true;
            // The list opens once this key is delivered, and it takes the focus, so the cell's editor is
            // committed on the way and may be gone when the list closes.
            QTimer::singleShot(0, grid_.Table(), [this, index, edit = QPointer<QLineEdit>(edit)] {
                BodyEditColumn* column = grid_.ColumnAt(index.column());
                if (!edit || !column || !column->Link()) return;
                const SearchChoice choice = RunSearchList(*column->Link(), PlainLabel(column->Label()),
                                                          edit->text(), true, edit->window());
                if (edit) {
                    edit->setFocus();
                    if (choice.code) {
                        edit->setText(Qt(*choice.code));
                        edit->setModified(true);
                    }
                } else {
                    QTableView* table = grid_.Table();
                    if (choice.code) table->model()->setData(index, Qt(*choice.code));
                    // The cell is opened again, so that Tab goes on to the next one to type in.
                    table->setFocus();
                    table->setCurrentIndex(index);
                    table->edit(index);
                }
            });
            return true;
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

    GridEditor& grid_;
};

// Gives one column of a table whatever room the others leave, but never less than the narrowest width
// that still shows its title and the start of its texts: where the columns are too many for the table,
// the table scrolls.
class FillingColumn : public QObject {
public:
    FillingColumn(QTableView& table, int column, int narrowest)
        : QObject(&table), table_(table), column_(column), width_(narrowest) {
        table.viewport()->installEventFilter(this);
    }

private:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Resize) Fill();
        return false;
    }

    void Fill() {
        int others = 0;
        for (int column = 0; column < table_.model()->columnCount(); ++column) {
            if (column != column_) others += table_.columnWidth(column);
        }
        table_.setColumnWidth(column_, std::max(width_, table_.viewport()->width() - others));
    }

    QTableView& table_;
    int column_;
    int width_;
};

}  // namespace

GridModel::GridModel(GridEditor& editor) : QAbstractTableModel(editor.Widget()), editor_(editor) {}

void GridModel::Reset() {
    beginResetModel();
    rows_ = editor_.Grid() ? editor_.Grid()->Binding().RowCount() : 0;
    endResetModel();
}

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !editor_.Grid() ? 0 : static_cast<int>(editor_.Grid()->GetColumns().size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    BodyEditColumn* column = editor_.ColumnAt(index.column());
    if (!column || index.row() >= column->Grid().Binding().RowCount()) return {};
    const DataValue& value = column->ValueAt(index.row());
    const bool isFlag = value.GetDataType() == DataType::Bool;
    switch (role) {
        case ::Qt::DisplayRole:
            return isFlag ? QVariant() : Qt(column->TextOf(value));
        case ::Qt::EditRole:
            return EditTextOf(*column, index.row());
        case ::Qt::CheckStateRole:
            if (!isFlag) return {};
            return value.IsBlank() ? ::Qt::Unchecked : ::Qt::Checked;
        case ::Qt::TextAlignmentRole:
            return IsNumber(value) ? QVariant(::Qt::AlignRight | ::Qt::AlignVCenter) : QVariant();
        case ::Qt::BackgroundRole:
            if (!editor_.IsCellUsable(index.row(), index.column()) && editor_.Grid()->IsUsable()) {
                return editor_.Table()->palette().window();
            }
            return {};
        default:
            return {};
    }
}

QVariant GridModel::headerData(int section, ::Qt::Orientation orientation, int role) const {
    if (role != ::Qt::DisplayRole) return {};
    if (orientation == ::Qt::Vertical) return section + 1;
    BodyEditColumn* column = editor_.ColumnAt(section);
    return column ? PlainLabel(column->Label()) : QVariant();
}

::Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    ::Qt::ItemFlags flags = ::Qt::ItemIsEnabled | ::Qt::ItemIsSelectable;
    if (!editor_.IsCellUsable(index.row(), index.column())) return flags;
    const bool isFlag =
        editor_.ColumnAt(index.column())->ValueAt(index.row()).GetDataType() == DataType::Bool;
    return flags | (isFlag ? ::Qt::ItemIsUserCheckable : ::Qt::ItemIsEditable);
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role == ::Qt::CheckStateRole) {
        return editor_.TypeCell(index.row(), index.column(), value.toInt() == ::Qt::Checked ? "1" : "0");
    }
    return role == ::Qt::EditRole && editor_.TypeCell(index.row(), index.column(), value.toString());
}

GridEditor::GridEditor(CBodyEdit& grid, EditorPage& page, QWidget* parent)
    : ControlEditor(grid, page), box_(new QWidget(parent)), table_(new GridTable(box_)) {
    auto* layout = new QVBoxLayout(box_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* buttons = new QHBoxLayout;
    const auto button = [&](Icon icon, const QString& text, const QKeySequence& keys) {
        auto* action = new QAction(IconOf(icon), text, box_);
        action->setShortcut(keys);
        action->setShortcutContext(::Qt::WidgetWithChildrenShortcut);
        action->setToolTip(text + " (" + keys.toString(QKeySequence::NativeText) + ")");
        box_->addAction(action);
        auto* tool = new QToolButton(box_);
        tool->setDefaultAction(action);
        tool->setToolButtonStyle(::Qt::ToolButtonTextBesideIcon);
        tool->setFocusPolicy(::Qt::NoFocus);
        tool->setAutoRaise(true);
        buttons->addWidget(tool);
        return tool;
    };
    add_ = button(Icon::New, "Aggiungi riga", QKeySequence(::Qt::CTRL | ::Qt::Key_Plus));
    insert_ = button(Icon::InsertRow, "Inserisci riga", QKeySequence(InsertKeys));
    delete_ = button(Icon::Remove, "Elimina riga", QKeySequence(::Qt::CTRL | ::Qt::Key_Minus));
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addWidget(table_);

    model_ = new GridModel(*this);
    table_->setModel(model_);
    table_->setItemDelegate(new CellDelegate(*this, table_));
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->setMinimumHeight(table_->verticalHeader()->defaultSectionSize() * (VisibleRows + 1) + 4);
    for (int index = 0; index < std::ssize(grid.GetColumns()); ++index) {
        const BodyEditColumn& column = *grid.GetColumns()[static_cast<std::size_t>(index)];
        const bool isText = column.Value().GetDataType() == DataType::String && !column.Link();
        const int characters = column.Width() > 0 ? column.Width()
                               : isText           ? std::min(CharactersFor(column), TextCharacters)
                                                  : CharactersFor(column);
        table_->setColumnWidth(
            index, std::max(WidthForCharacters(*table_, characters),
                            table_->fontMetrics().horizontalAdvance(PlainLabel(column.Label())) + 16));
    }
    // The first text that is no code takes what width is left; the codes and numbers keep to theirs.
    const auto& columns = grid.GetColumns();
    const auto text = std::ranges::find_if(columns, [](const auto& column) {
        return column->Value().GetDataType() == DataType::String && !column->Link();
    });
    if (!columns.empty()) {
        const auto filling = text != columns.end() ? text : columns.end() - 1;
        const int narrowest =
            std::max(WidthForCharacters(*table_, FilledCharacters),
                     table_->fontMetrics().horizontalAdvance(PlainLabel((*filling)->Label())) + 16);
        new FillingColumn(*table_, static_cast<int>(filling - columns.begin()), narrowest);
    }
    model_->Reset();

    connect(add_->defaultAction(), &QAction::triggered, this, [this] {
        if (!Grid() || !page_.CommitFocused()) return;
        Grid()->AddRow();
        page_.Changed();
        ShowCurrentRow();
        table_->setFocus();
    });
    // Before the row that the clerk stands on, which moves down; on an empty grid, the first row.
    connect(insert_->defaultAction(), &QAction::triggered, this, [this] {
        if (!Grid() || !page_.CommitFocused()) return;
        Grid()->InsertRow(table_->currentIndex().isValid() ? table_->currentIndex().row()
                                                           : std::max(Grid()->Binding().CurrentIndex(), 0));
        page_.Changed();
        ShowCurrentRow();
        table_->setFocus();
    });
    connect(delete_->defaultAction(), &QAction::triggered, this, [this] {
        if (!Grid() || !page_.CommitFocused()) return;
        Grid()->DeleteRow(table_->currentIndex().isValid() ? table_->currentIndex().row()
                                                           : Grid()->Binding().CurrentIndex());
        page_.Changed();
    });
    connect(table_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        if (model_->flags(index) & ::Qt::ItemIsEditable) table_->edit(index);
    });
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { SelectCurrentRow(); });
    Watch(table_);
}

BodyEditColumn* GridEditor::ColumnAt(int column) const {
    if (!Grid() || column < 0 || column >= std::ssize(Grid()->GetColumns())) return nullptr;
    return Grid()->GetColumns()[static_cast<std::size_t>(column)].get();
}

bool GridEditor::IsCellUsable(int row, int column) const {
    const BodyEditColumn* cell = ColumnAt(column);
    return cell && row >= 0 && row < cell->Grid().Binding().RowCount() && Grid()->IsUsable() &&
           cell->IsVisible() && cell->Kind() != ItemKind::Static &&
           cell->Page().AcceptsInput(cell->ValueAt(row));
}

void GridEditor::SelectCurrentRow() {
    if (isRefreshing_ || !Grid()) return;
    const int row = table_->currentIndex().row();
    if (row >= 0 && row != Grid()->Binding().CurrentIndex()) {
        Grid()->SelectRow(row);
        page_.Changed();
    }
}

void GridEditor::ShowCurrentRow() {
    if (!Grid()) return;
    const int row = Grid()->Binding().CurrentIndex();
    if (row < 0 || row >= model_->rowCount() || row == table_->currentIndex().row()) return;
    // Qt moves on by itself once it has handed a cell over.
    if (static_cast<GridTable*>(table_)->IsEditing()) return;
    const int column = std::max(table_->currentIndex().column(), 0);
    isRefreshing_ = true;
    table_->setCurrentIndex(model_->index(row, column));
    isRefreshing_ = false;
}

void GridEditor::Refresh() {
    if (!Grid()) return;
    box_->setVisible(Grid()->IsVisible());
    if (Label()) Label()->setVisible(Grid()->IsVisible());
    isRefreshing_ = true;
    for (int index = 0; index < model_->columnCount(); ++index) {
        table_->setColumnHidden(index, !ColumnAt(index)->IsVisible());
    }
    if (model_->rowCount() != Grid()->Binding().RowCount()) {
        // Qt must not lose the cell that it is handing over.
        if (isTyping_) {
            QTimer::singleShot(0, this, [this] { Refresh(); });
        } else {
            model_->Reset();
        }
    } else if (model_->rowCount() > 0) {
        Q_EMIT model_->dataChanged(model_->index(0, 0),
                                   model_->index(model_->rowCount() - 1, model_->columnCount() - 1));
    }
    isRefreshing_ = false;
    ShowCurrentRow();
    add_->setEnabled(Grid()->CanAddRow());
    insert_->setEnabled(Grid()->CanInsertRow());
    delete_->setEnabled(Grid()->CanDeleteRow());
    table_->setFocusPolicy(Grid()->IsUsable() ? ::Qt::StrongFocus : ::Qt::ClickFocus);
}

void GridEditor::FocusColumn(const Control& column) {
    for (int index = 0; index < model_->columnCount(); ++index) {
        if (ColumnAt(index) != &column) continue;
        const int row = std::max(Grid()->Binding().CurrentIndex(), 0);
        if (row < model_->rowCount()) table_->setCurrentIndex(model_->index(row, index));
    }
    table_->setFocus(::Qt::OtherFocusReason);
}

bool GridEditor::TypeCell(int row, int column, const QString& text) {
    BodyEditColumn* cell = ColumnAt(column);
    if (!cell) return false;
    isTyping_ = true;
    Grid()->SelectRow(row);
    const Refusal refusal = cell->Type(text.toStdString());
    isTyping_ = false;
    committed_ = !refusal;
    if (refusal) {
        // Not while Qt is still closing the cell's editor. Then the clerk types the cell again.
        QTimer::singleShot(0, this, [this, row, column, text = *refusal] {
            Refuse(text, false);
            if (row >= model_->rowCount()) return;
            table_->setFocus(::Qt::OtherFocusReason);
            table_->setCurrentIndex(model_->index(row, column));
            table_->edit(model_->index(row, column));
        });
        return false;
    }
    page_.Changed();
    return true;
}

bool GridEditor::IsTyping() const { return static_cast<GridTable*>(table_)->IsEditing(); }

bool GridEditor::Commit() {
    committed_ = true;
    static_cast<GridTable*>(table_)->CommitEditing();
    return committed_;
}

// An empty grid shows no cell to type into, so the clerk is told how to begin one.
QString GridEditor::Prompt() const {
    QString prompt = ControlEditor::Prompt();
    if (!prompt.isEmpty() || !Grid() || !add_->isEnabled()) return prompt;
    return "Ctrl++: aggiungi riga; Ctrl+Ins: inserisci riga; Ctrl+-: elimina riga; F4 su un codice: elenco";
}

bool GridEditor::OpenHelper() {
    BodyEditColumn* column = ColumnAt(table_->currentIndex().column());
    if (!column || !column->Link()) return false;
    const int row = table_->currentIndex().row();
    const bool usable = IsCellUsable(row, table_->currentIndex().column());
    const SearchChoice choice =
        RunSearchList(*column->Link(), PlainLabel(column->Label()), {}, usable, table_->window());
    table_->setFocus(::Qt::PopupFocusReason);
    if (choice.code) {
        TypeCell(row, table_->currentIndex().column(), Qt(*choice.code));
    } else if (choice.openForm) {
        HostApplication::Current().RunCommand(column->Link()->RunForm());
    }
    return true;
}

}  // namespace velonte
