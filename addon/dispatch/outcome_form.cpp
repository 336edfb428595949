/*
 * Puts four buttons on the outcome form's toolbar, with a separator between the two for delivery
 * and the two for cash.
 */
#include "addon/dispatch/outcome_form.h"

#include "addon/resources/dispatch_dialog.h"

namespace velonte {

void COrbConsegneFrame::CreateExtraToolbar(CFrameToolBar& toolbar) {
    using namespace outcome_commands;
    toolbar.AddButton(AllDelivered, Icon::Done);
    toolbar.AddButton(NoneDelivered, Icon::Undone);
    toolbar.AddSeparator();
    toolbar.AddButton(AllCashed, Icon::Cash);
    toolbar.AddButton(NoneCashed, Icon::NoCash);
}

}  // namespace velonte
