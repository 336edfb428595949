/*
 * Maps the host's command numbers to fixed key sequences, in one switch that holds no state.
 */
#include "host/desktop/shortcuts.h"

#include "host/forms/toolbar.h"

namespace velonte {

// Cancel and Stop share Escape. Qt treats a key that two enabled actions of one window share as
// ambiguous and triggers neither, so the two must not be enabled together.
QKeySequence ShortcutOf(int command) {
    switch (command) {
        case commands::New:
            return Qt::CTRL | Qt::Key_N;
        case commands::Edit:
            return Qt::CTRL | Qt::Key_E;
        case commands::Save:
            return Qt::CTRL | Qt::Key_S;
        case commands::Cancel:
            return Qt::Key_Escape;
        case commands::Delete:
            return Qt::CTRL | Qt::Key_Delete;
        case commands::Find:
            return Qt::CTRL | Qt::Key_F;
        case commands::First:
            return Qt::CTRL | Qt::Key_Home;
        case commands::Previous:
            return Qt::CTRL | Qt::Key_PageUp;
        case commands::Next:
            return Qt::CTRL | Qt::Key_PageDown;
        case commands::Last:
            return Qt::CTRL | Qt::Key_End;
        case commands::Print:
            return Qt::CTRL | Qt::Key_P;
        case commands::ChooseLayout:
            return Qt::CTRL | Qt::SHIFT | Qt::Key_P;
        case commands::Run:
            return Qt::Key_F5;
        case commands::Stop:
            return Qt::Key_Escape;
        case commands::Pick:
            return Qt::CTRL | Qt::Key_Return;
        case commands::Close:
            return Qt::CTRL | Qt::Key_W;
        default:
            // An empty sequence, which gives an action no shortcut; commands outside the list
            // above end here.
            return {};
    }
}

}  // namespace velonte
