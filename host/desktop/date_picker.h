#pragma once

#include <QWidget>

#include <optional>

#include "host/values/dates.h"

namespace velonte {

// A calendar that drops down under the field. Nothing when the clerk leaves it with Esc.
std::optional<Date> PickDate(QWidget* field, std::optional<Date> shown);

// The same in a window of its own, for a date that belongs to no field.
std::optional<Date> AskDate(QWidget* parent, const QString& title, const QString& question, Date shown);

}  // namespace velonte
