#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <deque>
#include <iostream>

#include "host/desktop/italian.h"
#include "host/desktop/main_window.h"
#include "host/values/error.h"
#include "tests/host/desktop/vehicle_notes_form.h"

// Starts the window on a company, works it through a list of steps, and takes pictures of the screen, for
// a developer to look at the forms. Each step runs once the one before is over or waits in a box:
//     window-shot --database F --sample -- open:RunFormZone key:Ctrl+N type:MI key:F4 shot:list.png
// `register:` adds the tests' form with tabs and a grid, RunFormMezziNote; `tab:2` shows the third tab of
// the front form; `fits:` tells whether the page of each open form needs scrolling; `press:31515` presses
// the enabled toolbar button of that command.
int main(int argc, char** argv) {
    using namespace velonte;
    std::vector<std::string> options;
    std::deque<std::string> steps;
    bool isStep = false;
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        if (argument == "--") {
            isStep = true;
        } else {
            (isStep ? steps.emplace_back(argument) : options.emplace_back(argument));
        }
    }
    QApplication application(argc, argv);
    SpeakItalian(application);
    std::unique_ptr<MainWindow> window;
    try {
        StartOptions start = ParseStartOptions(options);
        // As the program does, a sample has some work in it already.
        if (start.ifEmpty == Company::Sample) start.ifEmpty = Company::SampleWithRecentWork;
        window = std::make_unique<MainWindow>(start);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
    window->setGeometry(QApplication::primaryScreen()->availableGeometry());
    window->show();
    window->activateWindow();

    // A new timer for each step: Qt does not fire a timer again inside its own slot, where a box waits.
    std::function<void()> next = [&] {
        if (steps.empty()) return QApplication::exit(0);
        QTimer::singleShot(300, next);
        const std::string step = steps.front();
        steps.pop_front();
        const std::string verb = step.substr(0, step.find(':'));
        const QString argument = QString::fromStdString(step.substr(step.find(':') + 1));
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            focus = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : window.get();
        if (verb == "register") {
            vehicle_notes::Register(window->Application());
        } else if (verb == "open") {
            window->Application().RunCommand(argument.toStdString());
        } else if (verb == "key") {
            const QKeySequence keys(argument);
            QTest::keyClick(focus, static_cast<Qt::Key>(keys[0].key()), keys[0].keyboardModifiers());
        } else if (verb == "type") {
            // Key by key to wherever the keyboard is, as a grid cell opens its editor at the first.
            for (const QChar character : argument) {
                QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : focus;
                QTest::keyClicks(target, character);
                QCoreApplication::processEvents();
            }
        } else if (verb == "tab") {
            // The window's own tabs, one for each form, are the only ones in document mode.
            for (auto* tabs : window->findChildren<QTabWidget*>()) {
                if (!tabs->documentMode() && tabs->isVisible()) {
                    tabs->setCurrentIndex(argument.toInt());
                    break;
                }
            }
        } else if (verb == "fits") {
            for (const auto* area : window->findChildren<QScrollArea*>()) {
                const int wider = area->horizontalScrollBar()->maximum();
                const int taller = area->verticalScrollBar()->maximum();
                std::cout << (wider || taller ? "scrolls " : "fits ") << wider << ' ' << taller << std::endl;
            }
        } else if (verb == "press") {
            for (QAction* action : window->findChildren<QAction*>("command-" + argument)) {
                if (action->isEnabled()) {
                    action->trigger();
                    break;
                }
            }
        } else if (verb == "shot") {
            QApplication::primaryScreen()->grabWindow(0).save(argument);
            std::cout << "saved " << argument.toStdString() << std::endl;
        }
    };
    QTimer::singleShot(300, next);
    return QApplication::exec();
}
