#include "host/desktop/form_tabs.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QTabBar>

#include <functional>

namespace velonte {
namespace {

// Shows the tabs from the current one outwards while they fit, the others hidden, and keeps the first shown
// where it was while it can, so that the bar does not jump as the clerk goes from tab to tab.
class WholeTabsBar : public QTabBar {
public:
    explicit WholeTabsBar(QWidget* parent) : QTabBar(parent) {
        connect(this, &QTabBar::currentChanged, this, [this] { Arrange(); });
    }

    bool HidesBefore() const { return count() > 0 && !isTabVisible(0); }
    bool HidesAfter() const { return count() > 0 && !isTabVisible(count() - 1); }

    void Arrange() {
        if (isArranging_ || count() == 0 || !room) return;
        isArranging_ = true;
        const int current = std::max(currentIndex(), 0);
        const auto [whole, partly] = room();
        const int width = Width(0, count() - 1) <= whole ? whole : partly;
        int first = std::min(first_, current);
        while (first < current && Width(first, current) > width) ++first;
        int last = current;
        while (last + 1 < count() && Width(first, last + 1) <= width) ++last;
        while (first > 0 && Width(first - 1, last) <= width) --first;
        first_ = first;
        for (int tab = 0; tab < count(); ++tab) setTabVisible(tab, tab >= first && tab <= last);
        isArranging_ = false;
        if (arranged) arranged();
    }

    // The room for every tab, and the room beside the arrows when not all of them fit.
    std::function<std::pair<int, int>()> room;
    std::function<void()> arranged;

protected:
    void tabInserted(int index) override {
        QTabBar::tabInserted(index);
        Arrange();
    }
    void tabRemoved(int index) override {
        QTabBar::tabRemoved(index);
        Arrange();
    }
    // The bar asks for no more width than a tab, so that the window never grows for its tabs.
    QSize minimumSizeHint() const override { return {0, QTabBar::minimumSizeHint().height()}; }

private:
    int Width(int first, int last) const {
        int width = 0;
        for (int tab = first; tab <= last; ++tab) width += tabSizeHint(tab).width();
        return width;
    }

    int first_ = 0;
    bool isArranging_ = false;
};

QToolButton* Arrow(Qt::ArrowType direction, const QString& tip, QWidget* parent) {
    auto* arrow = new QToolButton(parent);
    arrow->setArrowType(direction);
    arrow->setAutoRaise(true);
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setToolTip(tip);
    return arrow;
}

}  // namespace

FormTabs::FormTabs(QWidget* parent) : QTabWidget(parent) {
    auto* bar = new WholeTabsBar(this);
    setTabBar(bar);
    setElideMode(Qt::ElideNone);
    setUsesScrollButtons(false);
    auto* arrows = new QWidget(this);
    auto* line = new QHBoxLayout(arrows);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    const auto keys = [](QKeyCombination keys) {
        return QKeySequence(keys).toString(QKeySequence::NativeText);
    };
    before_ =
        Arrow(Qt::LeftArrow, "Scheda precedente (" + keys(Qt::CTRL | Qt::SHIFT | Qt::Key_F6) + ")", arrows);
    after_ = Arrow(Qt::RightArrow, "Scheda successiva (" + keys(Qt::CTRL | Qt::Key_F6) + ")", arrows);
    line->addWidget(before_);
    line->addWidget(after_);
    setCornerWidget(arrows, Qt::TopRightCorner);
    connect(before_, &QToolButton::clicked, this,
            [this] { setCurrentIndex(std::max(currentIndex() - 1, 0)); });
    connect(after_, &QToolButton::clicked, this,
            [this] { setCurrentIndex(std::min(currentIndex() + 1, count() - 1)); });
    bar->room = [this, arrows] { return std::pair(width(), width() - arrows->sizeHint().width()); };
    bar->arranged = [this] { ShowArrows(); };
    ShowArrows();
}

void FormTabs::resizeEvent(QResizeEvent* event) {
    QTabWidget::resizeEvent(event);
    Arrange();
}

void FormTabs::Arrange() { static_cast<WholeTabsBar*>(tabBar())->Arrange(); }

void FormTabs::ShowArrows() {
    const auto* bar = static_cast<const WholeTabsBar*>(tabBar());
    before_->setEnabled(bar->HidesBefore());
    after_->setEnabled(bar->HidesAfter());
    cornerWidget(Qt::TopRightCorner)->setVisible(bar->HidesBefore() || bar->HidesAfter());
}

}  // namespace velonte
