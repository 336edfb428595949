/*
 * Makes Italian the default locale and installs Qt's own Italian texts when their file can be
 * loaded.
 */
#include "host/desktop/italian.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace velonte {

void SpeakItalian(QApplication& application) {
    // Set first, because the QLocale() passed to load takes this default.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

}  // namespace velonte
