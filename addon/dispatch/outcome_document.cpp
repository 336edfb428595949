#include "addon/dispatch/outcome_document.h"

#include "addon/resources/dispatch_dialog.h"
#include "addon/tables/numbering.h"
#include "addon/tables/vehicle.h"
#include "host/database/rows.h"
#include "host/values/numbers.h"

namespace velonte {

void COrbConsegneDoc::SetUpDocument() {
    SetTitle("Consegne");
    SetUpList();
    using namespace outcome_commands;
    const auto whenEditing = [this] { return CanSetWholeList(); };
    OnCommand(AllDelivered.id, &COrbConsegneDoc::OnAllDelivered, whenEditing);
    OnCommand(NoneDelivered.id, &COrbConsegneDoc::OnNoneDelivered, whenEditing);
    OnCommand(AllCashed.id, &COrbConsegneDoc::OnAllCashed, whenEditing);
    OnCommand(NoneCashed.id, &COrbConsegneDoc::OnNoneCashed, whenEditing);
    OnChanged(ids::dispatch::Consegnata, &COrbConsegneDoc::OnConsegnataChanged);
    OnChanged(ids::dispatch::Incassata, &COrbConsegneDoc::OnIncassataChanged);
    AttachMasterDBT(MasterBinding);
}

// The trip is over: no driver's documents to show, and no number to propose.
void COrbConsegneDoc::RefreshDerivedData() {
    Currency.SetCurrency(MasterBinding.Record.Divisa);
    UpdateTotals();
}

bool COrbConsegneDoc::CanBeCashed(const TOrbDistinteRighe& row) {
    return row.Consegnata && !IsZero(row.TotInc);
}

void COrbConsegneDoc::OnConsegnataChanged() {
    if (TOrbDistinteRighe* row = RowsBinding.CurrentRow(); row && !row->Consegnata) row->Incassata = false;
}

void COrbConsegneDoc::OnIncassataChanged() {
    if (TOrbDistinteRighe* row = RowsBinding.CurrentRow(); row && !CanBeCashed(*row)) row->Incassata = false;
}

template <class Change>
void COrbConsegneDoc::ChangeEveryRow(Change change) {
    if (!CanSetWholeList()) return;
    for (TOrbDistinteRighe& row : RowsBinding.Rows()) change(row);
    SetModifiedFlag();
    RefreshControls();
}

void COrbConsegneDoc::OnAllDelivered() {
    ChangeEveryRow([](TOrbDistinteRighe& row) { row.Consegnata = true; });
}

void COrbConsegneDoc::OnNoneDelivered() {
    ChangeEveryRow([](TOrbDistinteRighe& row) {
        row.Consegnata = false;
        row.Incassata = false;
    });
}

void COrbConsegneDoc::OnAllCashed() {
    ChangeEveryRow([](TOrbDistinteRighe& row) {
        if (CanBeCashed(row)) row.Incassata = true;
    });
}

void COrbConsegneDoc::OnNoneCashed() {
    ChangeEveryRow([](TOrbDistinteRighe& row) { row.Incassata = false; });
}

// The cash posting goes its own way: what it could not post it tells, and the outcome is saved anyway.
bool COrbConsegneDoc::PrepareSave() {
    KeepWhatWasPaid();
    COrbConfermaOperazioniDlg dialog(*this);
    if (!dialog.DoModal()) return false;
    if (FormMode() == Mode::New) AssignListNumber(true);
    FreeRemovedWaybills();
    if (Choices().issue) UpdateWaybillStorage();
    if (Choices().post) PostCashCollection();
    RaiseOdometer();
    return true;
}

// A delivery has loaded the waybill, a later list carries its key on it, or a later list has it among its
// rows even when it was freed again.
bool COrbConsegneDoc::HasMovedOn(const TOrbBollette& waybill) const {
    const TOrbDistinte& list = MasterBinding.Record;
    if (waybill.IdBollCons != 0) return true;
    if (waybill.IdDistinta != 0 &&
        (waybill.AnnoDistinta != list.Anno || waybill.IdDistinta != list.IdDistinta))
        return true;
    TOrbDistinteRighe row;
    TableCursor later(row);
    later.Where(row.AnnoBolletta, waybill.Anno).Where(row.IdBolletta, waybill.IdBolletta);
    later.Where(row.Ritiro, waybill.Ritiro);
    for (later.Run(); later.HasRow(); later.Next()) {
        if (row.Anno > list.Anno || (row.Anno == list.Anno && row.IdDistinta > list.IdDistinta)) return true;
    }
    return false;
}

void COrbConsegneDoc::UpdateWaybillStorage() {
    const TOrbDistinte& list = MasterBinding.Record;
    for (const TOrbDistinteRighe& row : RowsBinding.Rows()) {
        auto waybill = Find<TOrbBollette>(row.AnnoBolletta, row.IdBolletta, row.Ritiro);
        // What happened to it since is not this trip's to correct.
        if (!waybill || HasMovedOn(*waybill)) continue;
        Change(*waybill, [&](TOrbBollette& stored) {
            if (row.Consegnata) {
                stored.ConsEffettiva = list.Data;
                stored.Giacente = false;
                velonte::Clear(stored.IdGiacenza, stored.MotivoGiacenza, stored.GiacentePresso);
                return;
            }
            // Still in storage from this trip, it keeps the number that the customer was told. The storage
            // numbers follow the list's year, whatever the waybill's.
            if (!stored.Giacente || stored.IdGiacenza == 0) {
                stored.IdGiacenza = TakeNumber(
                    list.Anno, row.Ritiro ? TipoId::SeriesStoredPickup : TipoId::SeriesStoredDelivery,
                    list.Data);
            }
            stored.Giacente = true;
            stored.MotivoGiacenza = row.MotivoGiacenza;
            // A pickup stays with the sender, whose address it has already.
            if (!row.Ritiro) stored.GiacentePresso = row.GiacentePresso;
            stored.ConsEffettiva.Clear();
        });
    }
}

// An odometer is never wound back.
void COrbConsegneDoc::RaiseOdometer() {
    const TOrbDistinte& list = MasterBinding.Record;
    Change(WithKey<TOrbAutomezzi>(list.TargaAutomezzo), [&](TOrbAutomezzi& vehicle) {
        if (vehicle.KmCorrente < list.KmFinali - Epsilon) vehicle.KmCorrente = list.KmFinali;
    });
}

}  // namespace velonte
