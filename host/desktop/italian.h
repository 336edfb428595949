#pragma once

#include <QApplication>

namespace velonte {

// Numbers, dates and Qt's own buttons and dialogs in Italian.
void SpeakItalian(QApplication& application);

}  // namespace velonte
