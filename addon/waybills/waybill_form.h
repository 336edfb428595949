#pragma once

#include "host/forms/frame.h"
#include "host/forms/view.h"

// The waybill form: the header of the waybill above, its tabs below. A pickup does not show what only a
// delivery carries.
namespace velonte {

class COrbBolletteView : public CMasterFormView {
public:
    COrbBolletteView();

private:
    void BuildControlLinks() override;

    void OnZoneReplaced(int);
    void OnParcelArticleChanged(int row);
    void OnAskContractCharges(int);
};

class COrbBolletteConsegnaView : public COrbBolletteView {};
class COrbBolletteRitiroView : public COrbBolletteView {};

// A delivery can be started from a pickup or from a waybill in storage.
class COrbBolletteConsegnaFrame : public CMasterFrame {
private:
    void CreateExtraToolbar(CFrameToolBar& toolbar) override;
};

}  // namespace velonte
