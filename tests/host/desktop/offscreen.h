#pragma once

#include <QApplication>

namespace velonte {

// Starts Qt without a display, once for all the tests of the program.
inline void StartOffscreenApplication() {
    if (QApplication::instance()) return;
    static int argumentCount = 1;
    static char name[] = "test";
    static char* arguments[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: Qt cannot be shut down among the static destructors.
    new QApplication(argumentCount, arguments);
}

}  // namespace velonte
