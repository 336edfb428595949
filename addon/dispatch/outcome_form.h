#pragma once

#include "addon/dispatch/dispatch_form.h"
#include "addon/dispatch/outcome_document.h"

// The delivery outcome: the dispatch-list form, with the trip's outcome in the grid, no barcode box, and
// a toolbar that records one outcome for the whole list.
namespace velonte {

class COrbConsegneFrame : public CMasterFrame {
    void CreateExtraToolbar(CFrameToolBar& toolbar) override;
};

class COrbConsegneView : public COrbDistinteView {};

}  // namespace velonte
