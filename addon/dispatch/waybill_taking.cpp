#include <ranges>

#include "addon/dispatch/outcome_document.h"
#include "host/database/rows.h"

// How a list's save takes its waybills: each row's waybill gets the list's key, unless another list had
// it when it came into the form and the clerk did not take it from there. A list that took it since is
// asked about before anything is written; one that took it while the save was writing refuses the save.
namespace velonte {
namespace {

constexpr StringResource TakenWhileSaving{
    31698,
    "%s è stata presa da un'altra distinta o da una consegna durante il salvataggio: salvare di nuovo."};

}  // namespace

COrbDistinteDoc::WaybillKey COrbDistinteDoc::KeyOf(const TOrbDistinteRighe& row) {
    return {row.AnnoBolletta.Get(), row.IdBolletta.Get(), row.Ritiro.Get()};
}

COrbDistinteDoc::Sighting& COrbDistinteDoc::SightingOf(const TOrbDistinteRighe& row) {
    return sightings_[KeyOf(row)];
}

void COrbDistinteDoc::NoteEntry(const TOrbDistinteRighe& row, const TOrbBollette& waybill, bool agreed) {
    const ListKey holder = HolderOf(waybill);
    SightingOf(row) = {holder, true, agreed ? std::optional(holder) : std::nullopt};
}

void COrbDistinteDoc::RememberHolders() {
    sightings_.clear();
    if (FormMode() != Mode::Edit) return;
    for (const TOrbDistinteRighe& row : RowsBinding.Rows()) {
        const auto waybill = Find<TOrbBollette>(row.AnnoBolletta, row.IdBolletta, row.Ritiro);
        SightingOf(row) = {waybill ? HolderOf(*waybill) : ListKey{}, false, std::nullopt};
    }
}

void COrbDistinteDoc::DropRow(int index) {
    RefuseIfPaid();
    RowsBinding.DeleteRow(index);
}

void COrbDistinteDoc::SettleTakenWaybills(Taking taking) {
    std::vector<int> dropped;
    for (int index = 0; index < RowsBinding.RowCount(); ++index) {
        const TOrbDistinteRighe& row = RowsBinding.RowAt(index);
        Sighting& seen = SightingOf(row);
        if (taking == Taking::EnteredRows && !seen.entered) continue;
        const auto waybill = Find<TOrbBollette>(row.AnnoBolletta, row.IdBolletta, row.Ritiro);
        if (!waybill) continue;
        if (const auto why = seen.entered ? WhyGoneOut(row, *waybill) : std::nullopt) {
            HostMessageBox(*why + "\nÈ stata tolta da questa distinta.", BoxType::Notice);
            dropped.push_back(index);
            continue;
        }
        const ListKey holder = HolderOf(*waybill);
        // A row of an earlier trip stays as it was read, and so does one whose waybill has gone out since
        // with the list that took it.
        if (!IsInOtherList(*waybill) || seen.takenFrom == holder || seen.holder == holder) continue;
        if (!seen.entered && WhyGoneOut(row, *waybill)) continue;
        if (HostConfirm(OtherListQuestion(row)))
            seen.takenFrom = holder;
        else
            dropped.push_back(index);
    }
    // From the last, so that the rows still to drop keep their places.
    for (const int index : std::views::reverse(dropped)) DropRow(index);
    if (!dropped.empty()) UpdateTotals();
}

void COrbDistinteDoc::StampWaybills(bool release, Taking taking) {
    const TOrbDistinte& list = MasterBinding.Record;
    for (const TOrbDistinteRighe& row : RowsBinding.Rows()) {
        if (release) {
            FreeWaybill(row);
            continue;
        }
        const Sighting seen = SightingOf(row);
        if (taking == Taking::EnteredRows && !seen.entered) continue;
        Change(WithKey<TOrbBollette>(row.AnnoBolletta, row.IdBolletta, row.Ritiro),
               [&](TOrbBollette& waybill) {
                   const ListKey holder = HolderOf(waybill);
                   const bool fromElsewhere = holder.IsNone() || IsInOtherList(waybill);
                   // A row read with the list whose waybill another list, or none, has now is taken back
                   // only while its goods wait to go out: gone out with another trip since, it stays a
                   // record.
                   if (!seen.entered && fromElsewhere && WhyGoneOut(row, waybill)) return;
                   if (!holder.IsNone() && fromElsewhere && seen.takenFrom != holder) {
                       if (seen.holder == holder) return;
                       throw Error(HostLoadString(TakenWhileSaving, Caption(row)));
                   }
                   if (seen.entered && WhyGoneOut(row, waybill))
                       throw Error(HostLoadString(TakenWhileSaving, Caption(row)));
                   // Taken out of storage onto this list: its goods go out with it, and no delivery loads
                   // them.
                   if (seen.entered && fromElsewhere) waybill.Giacente = false;
                   waybill.AnnoDistinta = list.Anno;
                   waybill.IdDistinta = list.IdDistinta;
               });
    }
}

void COrbDistinteDoc::FreeRemovedWaybills() {
    for (const TOrbDistinteRighe& stored : RowsBinding.StoredRows()) {
        if (!IsInRows(stored, -1)) FreeWaybill(stored);
    }
}

// A later list that has taken the waybill over keeps it. One that this list took out of storage goes
// back there, with the number it was stored under.
void COrbDistinteDoc::FreeWaybill(const TOrbDistinteRighe& row) {
    const ListKey own = ListKeyOf(MasterBinding.Record);
    Change(WithKey<TOrbBollette>(row.AnnoBolletta, row.IdBolletta, row.Ritiro), [&](TOrbBollette& waybill) {
        if (HolderOf(waybill) != own || own.IsNone()) return;
        waybill.AnnoDistinta = 0;
        waybill.IdDistinta = 0;
        if (waybill.IdGiacenza != 0 && !HasBeenDelivered(waybill) && !DeliveryLoadedFrom(waybill))
            waybill.Giacente = true;
    });
}

// Told, not passed over: the clerk would look for the delivery date or the cash that this save did not
// record.
void COrbConsegneDoc::TellRowsLeftAlone() {
    for (const TOrbDistinteRighe& row : RowsBinding.Rows()) {
        const auto waybill = Find<TOrbBollette>(row.AnnoBolletta, row.IdBolletta, row.Ritiro);
        if (!waybill) continue;
        if (const auto wentOn = WentOnAfter(*waybill, MasterBinding.Record))
            Messages.AddMessage(Caption(row) + ": esito non registrato, la bolletta è passata alla " +
                                wentOn->Caption() + ".");
    }
}

}  // namespace velonte
