#include "host/desktop/form_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "host/desktop/grid_editor.h"
#include "host/desktop/icons.h"
#include "host/desktop/keyboard_return.h"
#include "host/desktop/shortcuts.h"
#include "host/forms/batch_document.h"

namespace velonte {
namespace {

constexpr int PageMargin = 12;

// A page with a grid takes the window's height, and the grid what the fields leave; any other keeps to the
// top.
QWidget* ScrolledPage(const PageView& page, QWidget* parent) {
    auto* inner = new QWidget;
    auto* layout = new QVBoxLayout(inner);
    layout->setContentsMargins(PageMargin, PageMargin, PageMargin, PageMargin);
    const bool grows = page.HoldsGrid();
    layout->addWidget(page.Widget(), grows ? 1 : 0);
    if (!grows) layout->addStretch();
    auto* scroll = new QScrollArea(parent);
    scroll->setWidget(inner);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Tab goes from the last field to the first, not to the frame around them.
    scroll->setFocusPolicy(Qt::NoFocus);
    return scroll;
}

// The standard toolbar and the form's own share a line while both fit in it, and the form's goes below
// when the window is too narrow.
class ToolbarRow : public QWidget {
public:
    ToolbarRow(QToolBar& standard, QToolBar& extra, QWidget* parent)
        : QWidget(parent),
          standard_(standard),
          extra_(extra),
          layout_(new QBoxLayout(QBoxLayout::LeftToRight, this)) {
        layout_->setContentsMargins(0, 0, 0, 0);
        layout_->setSpacing(0);
        standard_.setParent(this);
        extra_.setParent(this);
        layout_->addWidget(&standard_);
        layout_->addWidget(&extra_, 1);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        const bool fits = extra_.isHidden() ||
                          standard_.sizeHint().width() + extra_.sizeHint().width() <= event->size().width();
        const auto direction = fits ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (layout_->direction() != direction) layout_->setDirection(direction);
        QWidget::resizeEvent(event);
    }

private:
    QToolBar& standard_;
    QToolBar& extra_;
    QBoxLayout* layout_;
};

}  // namespace

FormWindow::FormWindow(CMasterFrame& frame, QWidget* parent)
    : QWidget(parent),
      frame_(&frame),
      toolbar_(new QToolBar(this)),
      extraToolbar_(new QToolBar(this)),
      page_(frame.GetView(), nullptr),
      progress_(new QProgressBar(this)) {
    // The form takes the keyboard when it has no field that does, so that its keys work, but Tab never
    // stops at it.
    setFocusPolicy(Qt::ClickFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    AddButtons(*toolbar_, frame.Toolbar());
    AddButtons(*extraToolbar_, frame.ExtraToolbar());
    extraToolbar_->setVisible(!frame.ExtraToolbar().Buttons().empty());
    layout->addWidget(new ToolbarRow(*toolbar_, *extraToolbar_, this));
    layout->addWidget(ScrolledPage(page_, this), 1);
    layout->addWidget(progress_);
    progress_->setVisible(false);
    page_.takeEnter = [this] {
        if (!frame_ || frame_->GetDocument().FormMode() != Mode::Find) return false;
        Run(commands::Find);
        return true;
    };
}

void FormWindow::AddButtons(QToolBar& bar, const CFrameToolBar& buttons) {
    bar.setMovable(false);
    bar.setFloatable(false);
    bar.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar.setIconSize(QSize(24, 24));
    for (const ToolButton& button : buttons.Buttons()) {
        if (button.startsGroup) bar.addSeparator();
        auto* action = new QAction(IconOf(button.icon), QString::fromStdString(button.text), this);
        action->setObjectName(QString("command-%1").arg(button.command));
        action->setStatusTip(QString::fromStdString(button.prompt));
        QString tip = QString::fromStdString(button.prompt);
        QKeySequence keys = ShortcutOf(button.command);
        // The form's own buttons have Alt+1, Alt+2... from the left, so that the keyboard reaches them too.
        if (keys.isEmpty() && ownButtons_ < 9)
            keys = QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(Qt::Key_1 + ownButtons_++));
        if (!keys.isEmpty()) {
            action->setShortcut(keys);
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            tip += " (" + keys.toString(QKeySequence::NativeText) + ")";
        }
        action->setToolTip(tip);
        connect(action, &QAction::triggered, this, [this, command = button.command] { Run(command); });
        bar.addAction(action);
        addAction(action);
        actions_.emplace_back(button.command, action);
    }
    for (QAction* action : bar.actions()) {
        if (QWidget* widget = bar.widgetForAction(action)) widget->setFocusPolicy(Qt::NoFocus);
    }
}

QString FormWindow::Title() const {
    return frame_ ? QString::fromStdString(frame_->GetDocument().Title()) : QString();
}

void FormWindow::Detach() {
    frame_ = nullptr;
    page_.Detach();
    for (const auto& [command, action] : actions_) action->setEnabled(false);
}

QAction* FormWindow::ActionOf(int command) const {
    for (const auto& [known, action] : actions_) {
        if (known == command) return action;
    }
    return nullptr;
}

QWidget* FormWindow::ButtonOf(int command) const {
    QAction* action = ActionOf(command);
    if (!action) return nullptr;
    QWidget* button = toolbar_->widgetForAction(action);
    return button ? button : extraToolbar_->widgetForAction(action);
}

bool FormWindow::IsBatchRunning() const {
    const auto* batch = frame_ ? dynamic_cast<const CBatchDoc*>(&frame_->GetDocument()) : nullptr;
    return batch && batch->IsRunning();
}

void FormWindow::Refresh() {
    if (!frame_) return;
    for (const auto& [command, action] : actions_) action->setEnabled(frame_->IsCommandEnabled(command));
    page_.Refresh();

    const auto* batch = dynamic_cast<const CBatchDoc*>(&frame_->GetDocument());
    progress_->setVisible(batch && batch->IsRunning());
    if (batch && batch->IsRunning()) {
        const auto total = static_cast<int>(batch->Progress.Total());
        progress_->setRange(0, total);
        progress_->setValue(std::min(static_cast<int>(batch->Progress.Done()), total));
    }

    const Mode mode = frame_->GetDocument().FormMode();
    const bool modeChanged = std::exchange(shownMode_, mode) != mode;
    if (FocusRequested()) return;
    if (modeChanged && isVisible()) TakeFocus();
}

bool FormWindow::FocusRequested() {
    Control* requested = frame_->GetView().TakeFocusRequest();
    ControlEditor* editor = requested ? page_.EditorOf(*requested) : nullptr;
    // A field that the record keeps read-only is no place to start typing: the first that takes it is.
    if (!editor || (!editor->IsUsable() && !dynamic_cast<GridEditor*>(editor))) return false;
    if (auto* grid = dynamic_cast<GridEditor*>(editor)) {
        grid->FocusColumn(*requested);
    } else {
        editor->FocusWidget()->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

void FormWindow::GiveFocusBack(QWidget* before) {
    if (!frame_ || FocusRequested()) return;
    // Where the window's keyboard is now comes first: the form may have moved it while the box was open.
    for (QWidget* candidate : {window()->focusWidget(), before}) {
        if (TakesKeys(candidate) && isAncestorOf(candidate)) {
            candidate->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    TakeFocus();
}

void FormWindow::ResumeFocus() {
    // Back from a form opened on the way, such as a code's table, the clerk goes on where they were.
    if (QWidget* last = focusWidget(); TakesKeys(last) && isAncestorOf(last)) {
        last->setFocus(Qt::OtherFocusReason);
    } else {
        TakeFocus();
    }
}

void FormWindow::TakeFocus() {
    if (!frame_) return;
    if (ControlEditor* first = page_.FirstUsable()) {
        first->FocusWidget()->setFocus(Qt::OtherFocusReason);
    } else {
        setFocus(Qt::OtherFocusReason);
    }
}

bool FormWindow::CommitFocused() { return page_.CommitFocused(); }

void FormWindow::Run(int command) {
    if (!frame_ || !frame_->IsCommandEnabled(command)) return;
    // What is being typed counts, but not when the clerk is abandoning it; and what was typed is not
    // abandoned without the question that closing the form asks.
    const bool abandons = command == commands::Cancel || command == commands::Stop;
    if (command == commands::Cancel) {
        CAbstractFormDoc& document = frame_->GetDocument();
        if (document.IsEditing() && page_.IsTyping()) document.SetModifiedFlag();
        if (!document.ConfirmDiscard() || !frame_) return;
    }
    if (abandons) {
        page_.Discard();
    } else if (!CommitFocused()) {
        return;
    }
    if (!frame_ || !frame_->IsCommandEnabled(command)) return;
    frame_->Press(command);
}

}  // namespace velonte
