/*
 * Checks the letters that pick menu items, first as WithMnemonic gives them out and then in the
 * menus of a running window. There the marks are read from the QAction texts, where & stands
 * before the letter, and the menus are opened and used by keyboard alone.
 */
#include <QMenuBar>

#include <set>

#include "host/desktop/mnemonics.h"
#include "tests/host/desktop/desk.h"

namespace velonte {
namespace {

TEST(Mnemonics, EachItemTakesAFreeLetterAWordStartsWithIfThereIsOne) {
    struct Case {
        QString text;
        QString taken;
        QString marked;
    };
    // The start of a word goes first: with c taken, Codici IVA gets the I. Contratti has no other
    // word, so it takes the o inside; in Zone 2 the digit starts a word and counts as a letter.
    // With both letters taken, AB stays unmarked.
    const Case cases[] = {
        {"Clienti", "", "&Clienti"},
        {"Codici IVA", "c", "Codici &IVA"},
        {"Contratti", "ci", "C&ontratti"},
        {"Zone 2", "zo", "Zone &2"},
        {"AB", "ab", "AB"},
    };
    for (const Case& item : cases) {
        QString taken = item.taken;
        EXPECT_EQ(WithMnemonic(item.text, taken), item.marked) << item.text.toStdString();
    }
}

// Compares titles without their mark. Gives null when no menu matches, so callers assert before
// using it.
QMenu* MenuNamed(const QMainWindow& window, const QString& title) {
    for (QAction* action : window.menuBar()->actions()) {
        if (action->menu() && QString(action->text()).remove('&') == title) return action->menu();
    }
    return nullptr;
}

// Every item of every menu has a letter of its own in its menu, so that the letter picks it.
TEST_F(Desk, EveryMenuItemHasALetterOfItsOwnThatPicksIt) {
    for (QAction* entry : window.menuBar()->actions()) {
        if (!entry->menu()) continue;
        // Begun anew for each menu: the same letter may serve in two menus, but not twice in one.
        std::set<QChar> letters;
        for (const QAction* item : entry->menu()->actions()) {
            if (item->isSeparator()) continue;
            const qsizetype mark = item->text().indexOf('&');
            ASSERT_GE(mark, 0) << item->text().toStdString();
            // Letters are compared in lower case, as the key picks either; insert reports false
            // for one already there.
            EXPECT_TRUE(letters.insert(item->text()[mark + 1].toLower()).second)
                << item->text().toStdString();
        }
    }

    QMenu* masters = MenuNamed(window, "Anagrafiche");
    ASSERT_NE(masters, nullptr);
    QString customers;
    for (const QAction* item : masters->actions()) {
        if (QString(item->text()).remove('&') == "Clienti") customers = item->text();
    }
    ASSERT_FALSE(customers.isEmpty());
    // Read from the menu instead of written here, since it depends on the letters the other items
    // have taken.
    const QChar letter = customers[customers.indexOf('&') + 1];
    Keys(Qt::ALT | Qt::Key_A);
    ASSERT_EQ(QApplication::activePopupWidget(), masters);
    Type(letter);
    ASSERT_NE(window.FrontWindow(), nullptr);
    EXPECT_EQ(window.FrontWindow()->Title(), "Clienti");
}

// Finestra lists the open forms, the one in front ticked, and a form's number brings it to the front.
TEST_F(Desk, TheWindowMenuListsTheOpenFormsAndBringsOneToTheFront) {
    Open("RunFormZone");
    Open("RunFormPaesi");
    QMenu* windows = MenuNamed(window, "Finestra");
    ASSERT_NE(windows, nullptr);
    Keys(Qt::ALT | Qt::Key_I);
    ASSERT_EQ(QApplication::activePopupWidget(), windows);
    QStringList listed;
    for (const QAction* item : windows->actions()) {
        // Only checkable items are listed, which leaves out the menu's other entries.
        if (item->isCheckable()) listed << item->text() + (item->isChecked() ? " *" : "");
    }
    EXPECT_EQ(listed, QStringList({"&1 Zone", "&2 Paesi *"}));
    Keys(Qt::Key_1);
    EXPECT_EQ(window.FrontWindow()->Title(), "Zone");

    Keys(Qt::ALT | Qt::Key_I);
    listed.clear();
    for (const QAction* item : windows->actions()) {
        if (item->isCheckable()) listed << item->text() + (item->isChecked() ? " *" : "");
    }
    Keys(Qt::Key_Escape);
    EXPECT_EQ(listed, QStringList({"&1 Zone *", "&2 Paesi"})) << "listed afresh each time it opens";
}

}  // namespace
}  // namespace velonte
