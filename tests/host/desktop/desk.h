#pragma once

#include <gmock/gmock.h>

#include <QApplication>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include "host/desktop/italian.h"
#include "host/desktop/main_window.h"
#include "tests/host/desktop/offscreen.h"
#include "tests/support/scratch_database.h"

inline void PrintTo(const QString& text, std::ostream* stream) {
    *stream << '"' << text.toStdString() << '"';
}

namespace velonte {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Answers the message boxes as they open, and remembers what they said.
class BoxAnswers {
public:
    BoxAnswers() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerOpenBox(); });
        timer_.start();
    }

    // For the questions, in turn; a box with only OK is dismissed.
    void Expect(QMessageBox::StandardButton answer) { answers_.push_back(answer); }
    // The next box is answered from the keyboard, as the clerk does, with these keys.
    void ExpectKeys(QKeyCombination keys) { keys_.push_back(keys); }
    std::vector<std::string> Texts() { return std::exchange(texts_, {}); }

private:
    void AnswerOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        texts_.push_back(box->text().toStdString());
        if (!keys_.empty()) {
            const QKeyCombination keys = keys_.front();
            keys_.erase(keys_.begin());
            QApplication::setActiveWindow(box);
            QWidget* target = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
            return;
        }
        QAbstractButton* button = box->button(QMessageBox::Ok);
        if (!button && !answers_.empty()) {
            button = box->button(answers_.front());
            answers_.erase(answers_.begin());
        }
        if (button) button->click();
    }

    QTimer timer_;
    std::vector<QMessageBox::StandardButton> answers_;
    std::vector<QKeyCombination> keys_;
    std::vector<std::string> texts_;
};

// A clerk at the program's window, in a sample company of the test's own, on 15 March 2005.
class Desk : public testing::Test {
protected:
    explicit Desk(Company company = Company::Sample) : window(Started(scratch, company)) {
        window.resize(1366, 768);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    static StartOptions Started(const ScratchDatabase& scratch, Company company) {
        StartOffscreenApplication();
        // What the window keeps between starts stays with the tests.
        QStandardPaths::setTestModeEnabled(true);
        static const bool speaks = (SpeakItalian(*qApp), true);
        (void)speaks;
        return {.database = scratch.Location(), .ifEmpty = company, .workingDate = MakeDate(2005, 3, 15)};
    }

    // Through the menus, as the clerk does.
    void Open(const std::string& command) {
        auto* action = window.findChild<QAction*>(QString::fromStdString("menu-" + command));
        ASSERT_NE(action, nullptr) << command;
        action->trigger();
    }

    // Works a dialog once it has opened, from inside its own loop.
    static void WhenDialogOpens(std::function<void(QWidget&)> work) {
        auto* poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [poll, work = std::move(work)] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || qobject_cast<QMessageBox*>(dialog)) return;
            poll->stop();
            poll->deleteLater();
            // The offscreen platform leaves a modal dialog inactive.
            QApplication::setActiveWindow(dialog);
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            work(*dialog);
        });
        poll->start();
    }

    static QWidget* Focus() { return QApplication::focusWidget(); }
    // The control that has the keyboard, also when it is a grid's cell or a combo's text.
    static QString Reached() {
        for (const QWidget* widget = Focus(); widget; widget = widget->parentWidget()) {
            if (widget->objectName().startsWith("control-")) return widget->objectName();
        }
        return {};
    }
    // The offscreen platform activates no window when a box closes: this does what a window manager would.
    QWidget* KeyTarget() {
        // Qt gives the keys to an open popup, such as a combo's list of suggestions.
        if (QWidget* popup = QApplication::activePopupWidget()) return popup;
        QWidget* front = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : &window;
        if (!QApplication::activeWindow()) QApplication::setActiveWindow(front);
        if (QWidget* focus = Focus()) return focus;
        return front->focusWidget() ? front->focusWidget() : front;
    }
    // Qt deals with some keys in its next turn, as a grid cell hands its text over after Enter; a clerk
    // is never quicker than that.
    void Keys(QKeyCombination keys) {
        QTest::keyClick(KeyTarget(), keys.key(), keys.keyboardModifiers());
        QCoreApplication::processEvents();
    }
    // Key by key, as the keyboard goes wherever the last key put it: a grid cell opens its editor.
    void Type(const QString& text) {
        for (const QChar character : text) QTest::keyClicks(KeyTarget(), character);
        QCoreApplication::processEvents();
    }

    template <class Widget = QLineEdit>
    Widget* Control(int id) const {
        return window.findChild<Widget*>(QString("control-%1").arg(id));
    }
    QString Text(int id) const { return Control(id)->text(); }
    Mode FormMode() const { return window.Application().FrontForm()->GetDocument().FormMode(); }

    ScratchDatabase scratch;
    MainWindow window;
    BoxAnswers boxes;
};

}  // namespace velonte
