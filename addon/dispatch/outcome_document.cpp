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
    RememberHolders();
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
    // A row added here takes its waybill as one added to the list does.
    SettleTakenWaybills(Taking::EnteredRows);
    if (FormMode() == Mode::New) AssignListNumber(true);
    FreeRemovedWaybills();
    StampWaybills(false, Taking::EnteredRows);
    if (Choices().issue || Choices().post) TellRowsLeftAlone();
    if (Choices().issue) UpdateWaybillStorage();
    if (Choices().post) PostCashCollection();
    RaiseOdometer();
    return true;
}

bool COrbConsegneDoc::HasMovedOn(const TOrbBollette& waybill) const {
    return WentOnAfter(waybill, MasterBinding.Record).has_value();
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
