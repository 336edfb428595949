#pragma once

#include <QKeySequence>

namespace velonte {

// The keys of the commands that the host gives every form; none for the others.
QKeySequence ShortcutOf(int command);

}  // namespace velonte
