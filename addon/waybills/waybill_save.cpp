#include "addon/waybills/waybill_document.h"
#include "addon/waybills/waybill_numbering.h"

namespace velonte {

// Runs inside the save's transaction, so a refused save gives its numbers back.
bool COrbBolletteDoc::PrepareSave() {
    TOrbBollette& waybill = Waybill();
    if (FormMode() == Mode::New) TakeWaybillId(waybill, ParcelsBinding.Rows());
    if (!IsPickup && Emetti) {
        if (!FiscalNumberTyped) TakeFiscalNumber(waybill);
        waybill.Emessa = true;
    }
    // Only an issued waybill has a fiscal number; one that was merely proposed is not kept.
    if (!waybill.Emessa) waybill.Numero.Clear();
    return true;
}

}  // namespace velonte
