/*
 * Builds the Qt widgets of a form page from its tree of items and keeps an editor for each control
 * that it finds in the model. Build, AddToStack and BuildRow call one another down the tree, and
 * AddEditor makes the editors at its leaves. A tab holds a page view of its own, which passes its
 * changes and its Enter key on to the page around it. Refresh brings the editors up to date with
 * the model; Press goes the other way, committing the focused editor before the model acts and
 * afterChange is called. Once detached, a view no longer reaches for its page.
 */
#include "host/desktop/page_view.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMainWindow>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "host/desktop/grid_editor.h"
#include "host/forms/view.h"

namespace velonte {
namespace {

constexpr int LabelGap = 12;

// Shares its name with Qt's own namespace, which is written ::Qt below.
QString Qt(const std::string& text) { return QString::fromStdString(text); }

bool IsArrangement(ItemKind kind) {
    return kind == ItemKind::Stack || kind == ItemKind::Group || kind == ItemKind::Beside ||
           kind == ItemKind::Row;
}

// A control whose own widget carries its text, so it has no label beside it.
bool CarriesLabel(ItemKind kind) {
    return kind == ItemKind::Check || kind == ItemKind::Button || kind == ItemKind::Tabs;
}

QLabel* LabelFor(const DialogItem& item, QWidget* parent) {
    if (CarriesLabel(item.kind) || item.label.empty()) return nullptr;
    return new QLabel(Qt(item.label), parent);
}

// Whether a grid is in the item, also on one of the pages of its tabs.
bool HoldsGrid(const DialogItem& item, const FormPage& page) {
    if (item.kind == ItemKind::Grid) return true;
    if (item.kind == ItemKind::Tabs) {
        const auto* tabs = dynamic_cast<const CTabManager*>(page.FindControl(item.id));
        // Each tab is searched as a page of its own, because the ids in its content belong to that
        // tab and not to the page around it.
        return tabs && std::ranges::any_of(tabs->Tabs(), [](const auto& tab) {
                   return HoldsGrid(tab->Resource().content, *tab);
               });
    }
    return std::ranges::any_of(item.items,
                               [&page](const DialogItem& inner) { return HoldsGrid(inner, page); });
}

// The tabs of a form, each a page of its own.
class TabsEditor : public ControlEditor {
public:
    TabsEditor(CTabManager& tabs, PageView& page, QWidget* parent)
        : ControlEditor(tabs, page), widget_(new QTabWidget(parent)) {
        for (const auto& tab : tabs.Tabs()) {
            auto& view = *pages_.emplace_back(std::make_unique<PageView>(*tab, widget_));
            // Both callbacks look at the outer page only when they run. ModelDialog sets its
            // afterChange and takeEnter after the page is built, so copies taken here would be
            // empty.
            view.afterChange = [&page] { page.Changed(); };
            view.takeEnter = [&page] { return page.takeEnter && page.takeEnter(); };
            // The page keeps to the top of its tab, however tall the tallest tab makes it, unless its
            // grids take the height that is left.
            auto* holder = new QWidget(widget_);
            auto* layout = new QVBoxLayout(holder);
            view.Widget()->setParent(holder);
            const bool grows = view.HoldsGrid();
            layout->addWidget(view.Widget(), grows ? 1 : 0);
            if (!grows) layout->addStretch();
            widget_->addTab(holder, Qt(tab->Resource().title));
        }
        // Connected only after the tabs are added: the first addTab already changes the current
        // index, and that must not reach the model as the clerk's choice.
        connect(widget_, &QTabWidget::currentChanged, this, [this](int index) {
            if (Model() && !isRefreshing_) static_cast<CTabManager*>(Model())->SetActiveTab(index);
        });
    }

    QWidget* Widget() const override { return widget_; }
    const std::vector<std::unique_ptr<PageView>>& Pages() const { return pages_; }

    void Refresh() override {
        if (!Model()) return;
        widget_->setVisible(Model()->IsVisible());
        for (const auto& view : pages_) view->Refresh();
        // setCurrentIndex emits currentChanged, and the flag keeps that from being written back to
        // the model as a new choice.
        isRefreshing_ = true;
        widget_->setCurrentIndex(static_cast<CTabManager*>(Model())->ActiveTab());
        isRefreshing_ = false;
    }

    void DetachPages() {
        Detach();
        for (const auto& view : pages_) view->Detach();
    }

private:
    QTabWidget* widget_;
    std::vector<std::unique_ptr<PageView>> pages_;
    bool isRefreshing_ = false;
};

}  // namespace

PageView::PageView(FormPage& page, QWidget* parent) : page_(&page) {
    widget_ = Build(page.Resource().content, parent);
}

PageView::~PageView() = default;

// False once the view is detached.
bool PageView::HoldsGrid() const { return page_ && velonte::HoldsGrid(page_->Resource().content, *page_); }

void PageView::Detach() {
    // The null page is what makes Refresh, FocusedEditor and Press do nothing from here on, though
    // the widgets may still be on the screen and send events.
    page_ = nullptr;
    for (const auto& editor : editors_) {
        if (auto* tabs = dynamic_cast<TabsEditor*>(editor.get())) tabs->DetachPages();
        editor->Detach();
    }
}

QWidget* PageView::Build(const DialogItem& item, QWidget* parent) {
    switch (item.kind) {
        case ItemKind::Stack:
        case ItemKind::Group: {
            QWidget* box =
                item.kind == ItemKind::Group ? new QGroupBox(Qt(item.label), parent) : new QWidget(parent);
            auto* grid = new QGridLayout(box);
            grid->setHorizontalSpacing(LabelGap);
            // Labels go in column 0 and fields in column 1; the empty column 2 takes the spare
            // width, so that the fields stay close to their labels.
            grid->setColumnStretch(2, 1);
            // A plain stack adds no margin, so that nesting one does not indent its content; a
            // group keeps the margin inside its frame.
            if (item.kind == ItemKind::Stack) grid->setContentsMargins(0, 0, 0, 0);
            for (const DialogItem& inner : item.items) AddToStack(inner, *grid, box);
            return box;
        }
        case ItemKind::Beside: {
            auto* box = new QWidget(parent);
            auto* line = new QHBoxLayout(box);
            line->setContentsMargins(0, 0, 0, 0);
            // Groups of grids share the width; the rest keep theirs and stand to the left.
            bool isStretched = false;
            for (const DialogItem& inner : item.items) {
                const bool holdsGrid = std::ranges::any_of(
                    inner.items, [](const DialogItem& part) { return part.kind == ItemKind::Grid; });
                isStretched = isStretched || holdsGrid;
                line->addWidget(Build(inner, box), holdsGrid ? 1 : 0,
                                holdsGrid ? ::Qt::Alignment() : ::Qt::AlignTop);
            }
            if (!isStretched) line->addStretch();
            return box;
        }
        case ItemKind::Row:
            return BuildRow(item, parent, nullptr);
        default: {
            ControlEditor* editor = AddEditor(item, parent);
            // An item without a control in the model is shown as plain text.
            return editor ? editor->Widget() : new QLabel(Qt(item.label), parent);
        }
    }
}

// Each row of a stack puts its first label in the first column, so that the fields line up.
void PageView::AddToStack(const DialogItem& item, QGridLayout& grid, QWidget* parent) {
    // The next free row. Qt counts one row even in an empty grid layout, so the first item lands
    // in row 1 and row 0 stays empty.
    int line = grid.rowCount();
    // Grids and tabs take the whole width, a grid's title above it.
    if (item.kind == ItemKind::Grid || item.kind == ItemKind::Tabs) {
        ControlEditor* editor = AddEditor(item, parent);
        if (!editor) return;
        // The title takes a row of its own and moves the editor down: with line at 4, the title is
        // in row 4 and the grid, with its stretch, in row 5. Tabs have no label here and stay in
        // row 4.
        if (QLabel* label = editor->Label()) grid.addWidget(label, line++, 0, 1, 3);
        if (velonte::HoldsGrid(item, *page_)) grid.setRowStretch(line, 1);
        grid.addWidget(editor->Widget(), line, 0, 1, 3);
        return;
    }
    // What holds a grid takes the height that the rest leave.
    if (velonte::HoldsGrid(item, *page_)) grid.setRowStretch(line, 1);
    if (item.kind == ItemKind::Row || !IsArrangement(item.kind)) {
        QLabel* label = nullptr;
        // BuildRow hands its first label back through `label`, to be placed in column 0 below; the
        // others stay within the row.
        QWidget* row = item.kind == ItemKind::Row ? BuildRow(item, parent, &label) : nullptr;
        if (!row) {
            ControlEditor* editor = AddEditor(item, parent);
            row = editor ? editor->Widget() : new QLabel(Qt(item.label), parent);
            label = editor ? editor->Label() : nullptr;
        }
        // A memo's label stands at its first line, also when the memo starts a row.
        const bool isTall =
            item.kind == ItemKind::Memo ||
            (item.kind == ItemKind::Row && !item.items.empty() && item.items[0].kind == ItemKind::Memo);
        const auto beside = isTall ? ::Qt::AlignTop : ::Qt::AlignVCenter;
        if (label) grid.addWidget(label, line, 0, ::Qt::AlignLeft | beside);
        grid.addWidget(row, line, 1, ::Qt::AlignLeft | ::Qt::AlignVCenter);
        return;
    }
    // A nested arrangement spans all three columns and lines up its own labels, apart from those
    // of this stack.
    grid.addWidget(Build(item, parent), line, 0, 1, 3);
}

// Lays the items side by side. `firstLabel` receives the label meant for the stack's first column;
// it is null when the row stands outside a stack, and then the labels all stay in the row. It is
// left untouched when no label qualifies, so the caller sets it to null beforehand.
QWidget* PageView::BuildRow(const DialogItem& row, QWidget* parent, QLabel** firstLabel) {
    auto* box = new QWidget(parent);
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    bool isFirst = true;
    for (const DialogItem& item : row.items) {
        if (IsArrangement(item.kind)) {
            line->addWidget(Build(item, box));
            // An arrangement at the start uses up the first place, so the label of a control after
            // it stays in the row.
            isFirst = false;
            continue;
        }
        ControlEditor* editor = AddEditor(item, box);
        if (!editor) {
            line->addWidget(new QLabel(Qt(item.label), box));
            continue;
        }
        // A control that the form hides from the start, such as a delivery's own on a pickup, leaves the
        // label column and its gap to the next one, so that the row lines up with the others.
        const bool shown = editor->Model()->IsVisible();
        if (QLabel* label = editor->Label()) {
            if (isFirst && shown && firstLabel) {
                *firstLabel = label;
                // Moves the label out of the row's box to the stack's widget, whose layout places
                // it.
                label->setParent(parent);
            } else {
                if (!isFirst && shown) line->addSpacing(LabelGap);
                line->addWidget(label);
            }
        }
        line->addWidget(editor->Widget());
        if (shown) isFirst = false;
    }
    line->addStretch();
    return box;
}

// Makes the editor that fits the control and keeps it in editors_. The control's own type decides
// first; the item's kind only chooses among the bound controls. Null when the item has no id or
// the page has no such control, which the callers must check.
ControlEditor* PageView::AddEditor(const DialogItem& item, QWidget* parent) {
    Control* control = item.id ? page_->FindControl(item.id) : nullptr;
    if (!control) return nullptr;
    std::unique_ptr<ControlEditor> editor;
    if (auto* grid = dynamic_cast<CBodyEdit*>(control)) {
        editor = std::make_unique<GridEditor>(*grid, *this, parent);
    } else if (auto* tabs = dynamic_cast<CTabManager*>(control)) {
        editor = std::make_unique<TabsEditor>(*tabs, *this, parent);
    } else if (auto* bound = dynamic_cast<BoundControl*>(control)) {
        const bool isEnumeration = bound->Value().GetDataType() == DataType::Enum;
        // A boolean gets a check box whatever its item's kind, and an item of kind Check gets one
        // even for an enumeration, as this test comes first.
        if (item.kind == ItemKind::Check || bound->Value().GetDataType() == DataType::Bool) {
            editor = std::make_unique<CheckEditor>(*bound, *this, parent);
        } else if (isEnumeration || (item.kind == ItemKind::Combo && dynamic_cast<CStrCombo*>(bound))) {
            editor = std::make_unique<ChoiceEditor>(*bound, *this, parent);
        } else if (item.kind == ItemKind::Memo) {
            editor = std::make_unique<MemoEditor>(*bound, *this, parent);
        } else {
            editor = std::make_unique<LineEditor>(*bound, *this, parent);
        }
    } else {
        editor = std::make_unique<ButtonEditor>(*control, *this, parent);
    }
    editor->Widget()->setObjectName(QString("control-%1").arg(item.id));
    editor->FocusWidget()->setObjectName(QString("control-%1").arg(item.id));
    // When the widget that takes the keys sits inside another, the outer one is renamed: for id 5
    // the inner is "control-5" and the outer "box-5". The order matters, as the first line names
    // both cases alike.
    if (editor->Widget() != editor->FocusWidget())
        editor->Widget()->setObjectName(QString("box-%1").arg(item.id));
    editor->SetLabel(LabelFor(item, parent));
    // The returned pointer stays valid as editors_ grows, since only the owning pointers move.
    return editors_.emplace_back(std::move(editor)).get();
}

void PageView::Refresh() {
    if (!page_) return;
    for (const auto& editor : editors_) editor->Refresh();
}

ControlEditor* PageView::FocusedEditor() const {
    QWidget* focus = QApplication::focusWidget();
    if (!page_ || !focus) return nullptr;
    return FindEditor([focus](ControlEditor& candidate) {
        // The focus may be on a child of the editor's widget, such as a field opened inside a
        // grid.
        return candidate.FocusWidget() == focus || candidate.Widget()->isAncestorOf(focus);
    });
}

// True also when no editor has the focus; false keeps Press from going on.
bool PageView::CommitFocused() {
    ControlEditor* editor = FocusedEditor();
    return !editor || editor->Commit();
}

bool PageView::IsTyping() const {
    const ControlEditor* editor = FocusedEditor();
    return editor && editor->IsTyping();
}

void PageView::Discard() {
    // The test answers false each time, so that the search runs through every editor, those on the
    // tabs included.
    FindEditor([](ControlEditor& editor) {
        editor.Discard();
        return false;
    });
}

// Searches the pages of a tabs editor before that editor itself. Its widget is an ancestor of
// every field on its pages, so the other order would make FocusedEditor stop at the tabs.
ControlEditor* PageView::FindEditor(const std::function<bool(ControlEditor&)>& matches) const {
    for (const auto& editor : editors_) {
        if (const auto* tabs = dynamic_cast<TabsEditor*>(editor.get())) {
            for (const auto& view : tabs->Pages()) {
                if (ControlEditor* inner = view->FindEditor(matches)) return inner;
            }
        }
        if (matches(*editor)) return editor.get();
    }
    return nullptr;
}

ControlEditor* PageView::EditorOf(const Control& control) const {
    return FindEditor([&control](ControlEditor& editor) {
        if (editor.Model() == &control) return true;
        const auto* grid = dynamic_cast<const CBodyEdit*>(editor.Model());
        // A column has no editor of its own, so the editor of its grid answers for it.
        const auto* column = dynamic_cast<const BodyEditColumn*>(&control);
        return grid && column && &column->Grid() == grid;
    });
}

ControlEditor* PageView::FirstUsable() const {
    return FindEditor([](ControlEditor& editor) {
        // Visibility is asked relative to the window, because ModelDialog looks for the first
        // field before it is shown, when nothing is visible yet. Fields on a tab that is not in
        // front are still passed over.
        return editor.IsUsable() && editor.FocusWidget()->isVisibleTo(editor.FocusWidget()->window()) &&
               editor.FocusWidget()->focusPolicy() == ::Qt::StrongFocus;
    });
}

void PageView::Changed() {
    if (afterChange) afterChange();
}

void PageView::Entered(ControlEditor& editor) {
    const auto* bound = dynamic_cast<const BoundControl*>(editor.Model());
    // Enter tries three things in turn: the field's own default button, then takeEnter, and last a
    // move to the next field. A default button of zero means none.
    if (bound && bound->DefaultButton()) return Press(bound->DefaultButton());
    if (takeEnter && takeEnter()) return;
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    QKeyEvent tab(QEvent::KeyPress, ::Qt::Key_Tab, ::Qt::NoModifier);
    QApplication::sendEvent(editor.FocusWidget(), &tab);
}

void PageView::Focused(ControlEditor& editor) {
    auto* window = dynamic_cast<QMainWindow*>(widget_->window());
    // Kept for Left to compare with, also in a dialog, which has no status bar to show it on.
    shownPrompt_ = editor.Prompt();
    if (window) window->statusBar()->showMessage(shownPrompt_);
}

// The prompt belongs to the field: a message that came since, such as where a print went, stays.
void PageView::Left(ControlEditor& /*editor*/) {
    auto* window = dynamic_cast<QMainWindow*>(widget_->window());
    if (window && window->statusBar()->currentMessage() == shownPrompt_) window->statusBar()->clearMessage();
}

void PageView::Press(int button) {
    // The typed value has to reach the model before the button's command runs; if the editor does
    // not accept it, the button is not pressed.
    if (!page_ || !CommitFocused()) return;
    page_->Press(button);
    Changed();
}

}  // namespace velonte
