/*
 * Reads the options, answers help, version and a missing display before any QApplication is made,
 * then opens the main window and runs the event loop. Bad options end with status 2, a failed
 * start with 1.
 */
#include <QApplication>
#include <QMessageBox>

#include <iostream>

#include "host/desktop/command_line.h"
#include "host/desktop/italian.h"
#include "host/desktop/main_window.h"
#include "host/values/error.h"

namespace {

// Told on the terminal, and in a box for a clerk who started the program from the desktop.
void TellFailure(const std::string& text) {
    std::cerr << "velonte: " << text << '\n';
    // Without a screen nobody could close the box, and the program would wait in it for ever.
    if (QGuiApplication::platformName() != "offscreen")
        QMessageBox::critical(nullptr, "Velonte", QString::fromStdString(text));
}

}  // namespace

int main(int argc, char** argv) {
    using namespace velonte;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    DesktopStart start;
    try {
        start = ParseDesktopOptions(arguments);
    } catch (const Error& error) {
        std::cerr << "velonte: " << error.what() << " (velonte --help elenca le opzioni)\n";
        return 2;
    }
    if (start.action == DesktopStart::Action::Help) {
        std::cout << UsageText();
        return 0;
    }
    if (start.action == DesktopStart::Action::Version) {
        std::cout << VersionText();
        return 0;
    }
    if (const auto missing = MissingDisplay()) {
        std::cerr << *missing << '\n';
        return 1;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName("Velonte");
    QApplication::setApplicationVersion(VELONTE_VERSION);
    SpeakItalian(application);
    // Declared after the QApplication, so that the window is destroyed before it; widgets must not
    // outlive the application object.
    std::unique_ptr<MainWindow> window;
    try {
        // Starting the application happens in this constructor, so its failures are reported here.
        window = std::make_unique<MainWindow>(start.options);
    } catch (const std::exception& failure) {
        TellFailure(failure.what());
        return 1;
    }
    window->ShowAsLeft();
    return QApplication::exec();
}
