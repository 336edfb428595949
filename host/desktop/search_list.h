#pragma once

#include <QWidget>

#include <optional>

#include "host/forms/hot_key_link.h"

namespace velonte {

struct SearchChoice {
    // The row chosen.
    std::optional<std::string> code;
    // The clerk asked for the table's own form instead.
    bool openForm = false;
};

// Whether the table of the lookup has a form that the list can open.
bool HasTableForm(const HotKeyLink& link);

// Lists the rows of the lookup by code or by description, as the clerk types, for him to choose one.
// Without `canChoose` he may only look, or open the table's form.
SearchChoice RunSearchList(HotKeyLink& link, const QString& title, const QString& start, bool canChoose,
                           QWidget* parent);

}  // namespace velonte
