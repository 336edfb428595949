#include <QTabBar>

#include <map>
#include <set>

#include "host/forms/toolbar.h"
#include "tests/host/desktop/desk.h"

namespace velonte {
namespace {

// Enough to go through every cell of the sample's fullest grids, and round the form again.
constexpr int MostKeys = 3000;

class EveryForm : public Desk {
protected:
    EveryForm() : Desk(Company::SampleWithRecentWork) {}

    // The controls of the front form that take input and are shown, on the tab that is shown.
    std::set<QString> ShownControls() const {
        std::set<QString> shown;
        for (const QWidget* widget : window.FrontWindow()->findChildren<QWidget*>()) {
            if (widget->objectName().startsWith("control-") && widget->isVisible() && widget->isEnabled() &&
                (widget->focusPolicy() & Qt::TabFocus))
                shown.insert(widget->objectName());
        }
        return shown;
    }

    bool IsEnabled(int command) const {
        const QAction* action = window.FrontWindow()->ActionOf(command);
        return action && action->isEnabled();
    }

    // Goes round the form with Tab from where the keyboard is, and on a row of tabs shows the pages not yet
    // seen with the arrows, once the clerk has been round the one shown. Fails for each control that takes
    // input and never has the keyboard.
    void GoRound() {
        std::set<QString> shown;
        std::set<QString> reached;
        // Stops where Tab leaves the keyboard on nothing the clerk can see, such as the form's own frame.
        std::set<QString> blind;
        std::map<const QTabBar*, std::set<int>> pagesSeen;
        const auto allPagesSeen = [&] {
            for (const QTabBar* bar : window.FrontWindow()->findChildren<QTabBar*>()) {
                if (bar->isVisible() && std::ssize(pagesSeen[bar]) < bar->count()) return false;
            }
            return true;
        };
        for (int key = 0; key < MostKeys; ++key) {
            shown.merge(ShownControls());
            reached.insert(Reached());
            auto* bar = qobject_cast<QTabBar*>(Focus());
            // The form itself may hold the keyboard as it opens, where no field takes it; Tab never goes
            // back.
            const bool formHolds = Focus() == window.FrontWindow() && key == 0;
            if (Reached().isEmpty() && !bar && Focus() && !formHolds)
                blind.insert(Focus()->metaObject()->className());
            if (bar) pagesSeen[bar].insert(bar->currentIndex());
            if (allPagesSeen() && std::ranges::includes(reached, shown)) break;
            const bool isRoundDone = bar && std::ranges::includes(reached, ShownControls());
            if (const std::set<int>* seen = isRoundDone ? &pagesSeen[bar] : nullptr;
                seen && std::ssize(*seen) < bar->count()) {
                Keys(*seen->rbegin() < bar->count() - 1 ? Qt::Key_Right : Qt::Key_Left);
            } else {
                Keys(Qt::Key_Tab);
            }
        }
        std::vector<QString> missed;
        std::ranges::set_difference(shown, reached, std::back_inserter(missed));
        EXPECT_THAT(missed, IsEmpty());
        EXPECT_THAT(blind, IsEmpty());
        EXPECT_TRUE(allPagesSeen());
    }

    // Esc, and Yes to its question if it asks one.
    void Abandon() {
        if (window.Application().FrontForm()->GetDocument().IsModified()) boxes.Expect(QMessageBox::Yes);
        Keys(Qt::Key_Escape);
        (void)boxes.Texts();
    }
};

// The clerk starts a new record, and edits the last one with its rows; a batch he sets as it opens. Every
// control that takes input has the keyboard on the way round, however many rows its grids have, and Tab
// stops at nothing else but the rows of tabs.
TEST_F(EveryForm, EveryControlIsReachedByTabAndTheArrowsOfTheTabs) {
    for (const MenuCommand& command : window.Application().Commands()) {
        SCOPED_TRACE(command.name);
        Open(command.name);
        ASSERT_NE(window.FrontWindow(), nullptr);
        bool edits = false;
        if (IsEnabled(commands::New)) {
            SCOPED_TRACE("new");
            Keys(Qt::CTRL | Qt::Key_N);
            (void)boxes.Texts();
            GoRound();
            Abandon();
            edits = true;
        }
        if (IsEnabled(commands::Last)) Keys(Qt::CTRL | Qt::Key_End);
        if (IsEnabled(commands::Edit)) {
            SCOPED_TRACE("edit");
            Keys(Qt::CTRL | Qt::Key_E);
            (void)boxes.Texts();
            GoRound();
            Abandon();
            edits = true;
        }
        if (!edits) GoRound();
        Keys(Qt::CTRL | Qt::Key_W);
        (void)boxes.Texts();
        ASSERT_EQ(window.FrontWindow(), nullptr) << "the form is closed";
    }
}

}  // namespace
}  // namespace velonte
