#pragma once

#include "addon/dispatch/dispatch_document.h"
#include "host/forms/body_edit.h"
#include "host/forms/frame.h"
#include "host/forms/view.h"

// The dispatch-list form: the list's header with the barcode box, and a tab with the totals and the rows.
// The delivery outcome shows the same form with the columns of the trip's outcome and without the box.
namespace velonte {

class COrbDistinteRigheBE : public CBodyEdit {
public:
    using CBodyEdit::CBodyEdit;

    void BuildColumns() override;
};

class COrbDistinteRigheTD : public CTabDialog {
public:
    COrbDistinteRigheTD();

private:
    void BuildControlLinks() override;
};

class COrbDistinteTabber : public CTabManager {
public:
    using CTabManager::CTabManager;

    void BuildTabs() override;
};

// Adds "Carica linea", "Bolletta su" and "Bolletta giù", which the document handles.
class COrbDistinteFrame : public CMasterFrame {
    void CreateExtraToolbar(CFrameToolBar& toolbar) override;
};

class COrbDistinteView : public CMasterFormView {
public:
    COrbDistinteView();

private:
    void BuildControlLinks() override;
};

}  // namespace velonte
