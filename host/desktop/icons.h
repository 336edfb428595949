#pragma once

#include <QIcon>

#include "host/forms/toolbar.h"

namespace velonte {

// The picture of a toolbar button. It needs no icon theme: Qt's own pictures where it has one, else a
// drawing of ours.
QIcon IconOf(Icon icon);

// For the button beside a date.
QIcon CalendarIcon();
// For the button beside a code that has a search list.
QIcon SearchListIcon();

}  // namespace velonte
