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

#include <cmath>
#include <map>
#include <numeric>

#include "host/desktop/icons.h"
#include "host/desktop/search_list.h"
#include "host/forms/host_application.h"

namespace velonte {
namespace {

constexpr int VisibleRows = 6;
// A text column starts no wider than this, so that the figures after it are on the screen; the column that
// fills the grid takes what room is left.
constexpr int TextCharacters = 16;
// A figure other than an amount starts with room for 1.000,00; an amount, for 1.234.567,89.
constexpr int FigureCharacters = 8;
// What an amount's column always has room for.
constexpr const char* WidestAmount = "1.234.567,89";
// The rows that a column is made wide enough for: those that the clerk sees first.
constexpr int FittedRows = 20;
// Puts a row in, also from inside a cell, whose editor would take it to copy; Ctrl+C still copies.
constexpr QKeyCombination InsertKeys(::Qt::CTRL | ::Qt::Key_Insert);
// The fewest characters of its texts that the column filling a grid starts with.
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

// How wide a column must be to show a text of its cells whole: Qt keeps a margin on either side of the text,
// draws the grid's line inside the column, and elides a text whose exact advance, a fraction of a pixel
// included, is more than the room left.
int CellWidth(const QTableView& table, const QString& text) {
    const int margins = 2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1);
    const int line = table.showGrid() ? 1 : 0;
    return static_cast<int>(std::ceil(QFontMetricsF(table.font()).horizontalAdvance(text))) + margins + line;
}

// A heading with the margins on either side, in bold as it is over the column of the current cell; of a
// heading in two lines, the longer.
int HeadingWidth(const QTableView& table, const QString& heading) {
    const QHeaderView& header = *table.horizontalHeader();
    QFont bold = header.font();
    bold.setBold(true);
    int widest = 0;
    for (const QString& line : heading.split('\n'))
        widest = std::max(widest, QFontMetrics(bold).horizontalAdvance(line));
    return widest + 2 * (header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header) + 1);
}

// A heading of more than one word in two lines, broken at the space nearest its middle.
QString InTwoLines(QString heading) {
    int space = -1;
    for (int index = 0; index < heading.size(); ++index) {
        if (heading[index] == ' ' &&
            (space < 0 || std::abs(index - heading.size() / 2) < std::abs(space - heading.size() / 2)))
            space = index;
    }
    if (space >= 0) heading[space] = '\n';
    return heading;
}

// A text and not a code: what a grid's widest column holds.
bool IsPlainText(const BodyEditColumn& column) {
    const auto* text = dynamic_cast<const StringValue*>(&column.Value());
    return text && !text->HasCodeMark() && !column.Link();
}

// How wide a column starts, before its rows are seen: its heading, and room for what it holds.
int StartingWidth(const QTableView& table, const BodyEditColumn& column) {
    int characters = CharactersFor(column);
    if (column.Width() > 0) {
        characters = column.Width();
    } else if (IsPlainText(column)) {
        characters = std::min(characters, TextCharacters);
    } else if (IsNumber(column.Value()) && column.Value().GetDataType() != DataType::Money) {
        characters = std::min(characters, FigureCharacters);
    }
    const int room =
        IsNumber(column.Value()) ? WidthForDigits(table, characters) : WidthForCharacters(table, characters);
    return std::max(room, HeadingWidth(table, PlainLabel(column.Label())));
}

}  // namespace

// The widths of a table's columns. Each column is at least as wide as its heading and the texts of its first
// rows, and an amount as 1.234.567,89. Where the table has room, each starts as wide as what it holds may
// grow, an amount to millions, a text to a few words; where it has not, each gives up its share of that extra
// room alike, so that every column stays on the screen. One column, a name or a description, takes whatever
// room is left. When the columns' own texts are more than the table holds, that column gives way first, down
// to its heading, its texts elided; then the headings go in two lines. So every code, date and amount stays
// whole and on the screen, and the free text shows what room is left. Where even that is more than the
// table holds, it scrolls, with every text whole.
class ColumnWidths : public QObject {
public:
    // `fewest` and `folded` are what each column's heading takes in one line and in two.
    ColumnWidths(QTableView& table, std::vector<int> fewest, std::vector<int> folded, std::vector<int> roomy,
                 int filling)
        : QObject(&table),
          table_(table),
          fewest_(std::move(fewest)),
          folded_(std::move(folded)),
          roomy_(std::move(roomy)),
          needs_(roomy_.size(), 0),
          filling_(filling) {
        table.viewport()->installEventFilter(this);
        // A column that the clerk widens or narrows by hand stays as the clerk left it.
        connect(table.horizontalHeader(), &QHeaderView::sectionResized, this,
                [this](int column, int, int width) {
                    if (!isLaying_) byHand_[column] = width;
                });
    }

    // What the texts of each column's first rows take.
    void Fit(std::vector<int> needs) {
        needs_ = std::move(needs);
        Lay();
    }

    // Whether the headings are in two lines, as there is no room for them in one.
    bool AreFolded() const { return isFolded_; }

private:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Resize) Lay();
        return false;
    }

    // What the columns take at the least, each as wide as its heading and its texts, but the filling column
    // given no more than its heading, and the headings in one line or in two.
    std::vector<int> Least(const std::vector<int>& headings) const {
        std::vector<int> least(roomy_.size(), 0);
        for (int column = 0; column < std::ssize(roomy_); ++column) {
            if (table_.isColumnHidden(column)) continue;
            const auto index = static_cast<std::size_t>(column);
            const auto hand = byHand_.find(column);
            least[index] = hand != byHand_.end() ? hand->second : std::max(needs_[index], headings[index]);
        }
        return least;
    }

    // The filling column gives up its texts' room down to its heading, as far as the others need it.
    void GiveWay(std::vector<int>& least, const std::vector<int>& headings, int room) const {
        if (filling_ < 0 || table_.isColumnHidden(filling_) || byHand_.contains(filling_)) return;
        const auto filling = static_cast<std::size_t>(filling_);
        const int over = std::accumulate(least.begin(), least.end(), 0) - room;
        if (over > 0) least[filling] = std::max(headings[filling], least[filling] - over);
    }

    void Lay() {
        const int count = static_cast<int>(roomy_.size());
        const int room = table_.viewport()->width();
        std::vector<int> least = Least(fewest_);
        GiveWay(least, fewest_, room);
        const bool fold = std::accumulate(least.begin(), least.end(), 0) > room;
        if (fold) {
            least = Least(folded_);
            GiveWay(least, folded_, room);
            // Where the table scrolls all the same, the free text keeps its words whole too.
            if (std::accumulate(least.begin(), least.end(), 0) > room) least = Least(folded_);
        }
        if (fold != isFolded_) {
            isFolded_ = fold;
            Q_EMIT table_.model()->headerDataChanged(::Qt::Horizontal, 0, count - 1);
        }
        std::vector<int> most(roomy_.size(), 0);
        int leastTotal = 0;
        int mostTotal = 0;
        for (int column = 0; column < count; ++column) {
            if (table_.isColumnHidden(column)) continue;
            const auto index = static_cast<std::size_t>(column);
            most[index] = byHand_.contains(column) ? least[index] : std::max(least[index], roomy_[index]);
            leastTotal += least[index];
            mostTotal += most[index];
        }
        isLaying_ = true;
        const int spare = std::clamp(room - leastTotal, 0, mostTotal - leastTotal);
        int total = 0;
        for (int column = 0; column < count; ++column) {
            if (table_.isColumnHidden(column)) continue;
            const auto index = static_cast<std::size_t>(column);
            const int extra = mostTotal == leastTotal
                                  ? 0
                                  : static_cast<int>(static_cast<long long>(most[index] - least[index]) *
                                                     spare / (mostTotal - leastTotal));
            table_.setColumnWidth(column, least[index] + extra);
            total += least[index] + extra;
        }
        if (filling_ >= 0 && !table_.isColumnHidden(filling_) && total < room)
            table_.setColumnWidth(filling_, table_.columnWidth(filling_) + room - total);
        isLaying_ = false;
    }

    QTableView& table_;
    std::vector<int> fewest_;
    std::vector<int> folded_;
    std::vector<int> roomy_;
    std::vector<int> needs_;
    int filling_;
    std::map<int, int> byHand_;
    bool isLaying_ = false;
    bool isFolded_ = false;
};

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
    if (!column) return {};
    return editor_.AreHeadingsFolded() ? InTwoLines(PlainLabel(column->Label()))
                                       : PlainLabel(column->Label());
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
    const auto& columns = grid.GetColumns();
    std::vector<int> fewest;
    std::vector<int> folded;
    std::vector<int> roomy;
    for (const auto& column : columns) {
        const bool isAmount = column->Value().GetDataType() == DataType::Money;
        const int amount = isAmount ? CellWidth(*table_, WidestAmount) : 0;
        fewest.push_back(std::max(amount, HeadingWidth(*table_, PlainLabel(column->Label()))));
        folded.push_back(std::max(amount, HeadingWidth(*table_, InTwoLines(PlainLabel(column->Label())))));
        roomy.push_back(StartingWidth(*table_, *column));
    }
    // The longest text that is no code takes what width is left, as a name or a description; the codes and
    // numbers keep to theirs. A text that the clerk writes, a line's own description or text, comes before
    // one that a code brings with it, which its code already says.
    const auto fillingRank = [](const BodyEditColumn& column) {
        return std::pair(column.Kind() != ItemKind::Static, CharactersFor(column));
    };
    auto filling = columns.end();
    for (auto column = columns.begin(); column != columns.end(); ++column) {
        if (IsPlainText(**column) &&
            (filling == columns.end() || fillingRank(**column) > fillingRank(**filling)))
            filling = column;
    }
    if (filling == columns.end() && !columns.empty()) filling = columns.end() - 1;
    const int filled = static_cast<int>(filling - columns.begin());
    if (filling != columns.end()) {
        roomy[static_cast<std::size_t>(filled)] =
            std::max(roomy[static_cast<std::size_t>(filled)], WidthForCharacters(*table_, FilledCharacters));
    }
    widths_ = new ColumnWidths(*table_, std::move(fewest), std::move(folded), std::move(roomy),
                               filling == columns.end() ? -1 : filled);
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

bool GridEditor::AreHeadingsFolded() const { return widths_ && widths_->AreFolded(); }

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
    FitColumns();
    ShowCurrentRow();
    add_->setEnabled(Grid()->CanAddRow());
    insert_->setEnabled(Grid()->CanInsertRow());
    delete_->setEnabled(Grid()->CanDeleteRow());
    table_->setFocusPolicy(Grid()->IsUsable() ? ::Qt::StrongFocus : ::Qt::ClickFocus);
}

// Each column is as wide as the texts of the first rows that it shows.
void GridEditor::FitColumns() {
    std::vector<int> needs(static_cast<std::size_t>(model_->columnCount()), 0);
    for (int column = 0; column < model_->columnCount(); ++column) {
        for (int row = 0; row < std::min(model_->rowCount(), FittedRows); ++row) {
            const QString text = model_->index(row, column).data().toString();
            if (text.isEmpty()) continue;
            int& need = needs[static_cast<std::size_t>(column)];
            need = std::max(need, CellWidth(*table_, text));
        }
    }
    widths_->Fit(std::move(needs));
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
        HostApplication::Current().OpenTableForm(*column->Link(), column->Value());
    }
    return true;
}

}  // namespace velonte
