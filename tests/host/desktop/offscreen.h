#pragma once

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

namespace velonte {

// Starts Qt without a display, once for all the tests of the program.
inline void StartOffscreenApplication() {
    if (QApplication::instance()) return;
    static int argumentCount = 1;
    static char name[] = "test";
    static char* arguments[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the window keeps between starts, its size and place, stays with this run of the tests: runs side
    // by side would otherwise read what another left.
    static const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    // Never destroyed: Qt cannot be shut down among the static destructors.
    new QApplication(argumentCount, arguments);
}

}  // namespace velonte
