#include "addon/waybills/waybill_document.h"
#include "addon/waybills/waybill_numbering.h"
#include "host/database/rows.h"

namespace velonte {

// Runs inside the save's transaction: a refused save gives its numbers back and undoes the documents it
// made, and the form puts back the waybill as it was before the attempt.
bool COrbBolletteDoc::PrepareSave() {
    COrbConfermaOperazioniDlg dialog(*this);
    if (!dialog.DoModal()) return false;

    TOrbBollette& waybill = Waybill();
    if (FormMode() == Mode::New) TakeWaybillId(waybill, ParcelsBinding.Rows());
    if (!IsPickup && Operations.issue) {
        // Taken before any host document is made, which carries it.
        if (!FiscalNumberTyped) TakeFiscalNumber(waybill);
        // A receipt book's waybill, or one of a freight term that is not known, is issued on its own.
        const auto term = Find<TOrbPorti>(waybill.Porto);
        if (term && term->TipoBolletta == TipoBolletta::Fiscal && !IssueSalesDocument(*term)) return false;
        waybill.Emessa = true;
    }
    // Only an issued waybill has a fiscal number; one that was merely proposed or typed is not kept.
    if (!waybill.Emessa) waybill.Numero.Clear();
    if (Operations.moveStock && !PostStockMovement()) return false;
    // The print itself follows once the waybill is stored, so that the layout finds it.
    if (Operations.print) waybill.Stampata = true;
    if (!IsPickup) LinkSourceWaybills();
    return true;
}

// A source that is gone meanwhile is passed over.
void COrbBolletteDoc::LinkSourceWaybills() {
    const TOrbBollette& waybill = Waybill();
    if (SourcePickupIdBolletta != 0) {
        Change(WithKey<TOrbBollette>(SourcePickupAnno, SourcePickupIdBolletta, true),
               [&](TOrbBollette& pickup) {
                   pickup.AnnoBollCons = waybill.Anno.Get();
                   pickup.IdBollCons = waybill.IdBolletta.Get();
               });
    }
    if (SourceStoredIdBolletta != 0) {
        Change(WithKey<TOrbBollette>(SourceStoredAnno, SourceStoredIdBolletta, false),
               [&](TOrbBollette& stored) {
                   stored.Giacente = false;
                   stored.AnnoBollCons = waybill.Anno.Get();
                   stored.IdBollCons = waybill.IdBolletta.Get();
               });
    }
}

void COrbBolletteDoc::PrintAfterSave() {
    // The sources are linked for good now; the next waybill entered has its own, if any.
    SourcePickupAnno = SourceStoredAnno = 0;
    SourcePickupIdBolletta = SourceStoredIdBolletta = 0;
    if (Operations.print) RunReport(Operations.preview);
}

}  // namespace velonte
