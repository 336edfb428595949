#include "addon/dispatch/dispatch_bindings.h"

#include "addon/dispatch/dispatch_document.h"
#include "addon/tables/waybill_international.h"
#include "addon/waybills/cash_to_collect.h"
#include "host/erp/core_application.h"
#include "host/forms/working_date.h"

namespace velonte {

bool IsPaidToDriver(const TOrbDistinte& list) { return list.IdFattura != 0 || list.IdMovAgente != 0; }

void DBTOrbDistinte::SetFindableFields() {
    velonte::SetFindable(Record.Anno, Record.IdDistinta, Record.Data, Record.CodiceLinea,
                         Record.TargaAutomezzo, Record.CodiceAutista, Record.Descrizione);
}

// The number is given at the save. The dispatch list never takes the return odometer reading, and the
// delivery outcome never the departure one. The driver's invoice and agents' movement are written by the
// runs that pay him and by their cancellations alone: a number typed there would pay the list twice, or
// never.
void DBTOrbDistinte::LockFieldsForNew() {
    SetReadOnly(true, Record.Anno, Record.IdDistinta,
                isDeliveryOutcome_ ? Record.KmIniziali : Record.KmFinali, Record.IdFattura,
                Record.IdMovAgente);
}

// Once the trip is made, its date, line, vehicle and driver are history. Once the driver is paid, so is
// what his pay was reckoned from.
void DBTOrbDistinte::LockFieldsForEdit() {
    LockFieldsForNew();
    if (isDeliveryOutcome_)
        SetReadOnly(true, Record.Data, Record.CodiceLinea, Record.TargaAutomezzo, Record.CodiceAutista);
    if (IsPaidToDriver(Record))
        SetReadOnly(true, Record.Data, Record.TargaAutomezzo, Record.CodiceAutista, Record.KmIniziali,
                    Record.KmFinali);
}

bool DBTOrbDistinte::IsKeyComplete() { return !Record.Anno.IsBlank() && !Record.IdDistinta.IsBlank(); }

void DBTOrbDistinte::DefineFindQuery(TableCursor& query, TOrbDistinte& row) {
    query.Where(row.Anno, WorkingYear());
}

DBTOrbDistinteRighe::DBTOrbDistinteRighe(COrbDistinteDoc& document, bool isDeliveryOutcome)
    : document_(document), isDeliveryOutcome_(isDeliveryOutcome) {
    NumberRowsBy(Prototype().Posizione);
}

void DBTOrbDistinteRighe::InitNewRow(TOrbDistinteRighe& row) {
    if (row.AnnoBolletta != 0) return;
    const auto date = document_.MasterBinding.Record.Data.Get();
    row.AnnoBolletta = date ? YearOf(*date) : WorkingYear();
    document_.BollettaLink.SetYearFilter(row.AnnoBolletta);
}

// The delivery outcome records what happened to the waybills that went out; it does not change them, and
// neither does anyone once the driver is paid for them. What happened on the trip is not part of his pay.
void DBTOrbDistinteRighe::LockRowFieldsForEdit(TOrbDistinteRighe& row) {
    if (isDeliveryOutcome_ || IsPaidToDriver(document_.MasterBinding.Record))
        SetReadOnly(true, row.Posizione, row.AnnoBolletta, row.IdBolletta, row.Ritiro);
}

void DBTOrbDistinteRighe::RefuseChangingRows() const { document_.RefuseIfPaid(); }

void DBTOrbDistinteRighe::BeforeDelete(int index) { document_.RefuseIfCashPosted(RowAt(index)); }

std::optional<RowError> DBTOrbDistinteRighe::CheckRow(const TOrbDistinteRighe& row) {
    if (row.Posizione.IsBlank()) return RowError{"Il Campo Posizione è obbligatorio", &row.Posizione};
    // A row that names no waybill would be a trip to nowhere on the list, its print and the driver's pay.
    if (row.IdBolletta.IsBlank()) return RowError{"Il Campo IdBolletta è obbligatorio", &row.IdBolletta};
    return std::nullopt;
}

void DBTOrbDistinteRighe::OnCurrentRowChanged() {
    if (TOrbDistinteRighe* row = CurrentRow()) {
        FillFromWaybill(*row);
        document_.FollowRow(*row);
    }
}

void DBTOrbDistinteRighe::RenumberAfterInsert(int /*index*/) { document_.UpdateTotals(); }

void DBTOrbDistinteRighe::RenumberAfterDelete(int /*index*/) { document_.UpdateTotals(); }

void DBTOrbDistinteRighe::FillFromWaybill(TOrbDistinteRighe& row) {
    const auto waybill = Find<TOrbBollette>(row.AnnoBolletta, row.IdBolletta, row.Ritiro);
    if (!waybill) {
        velonte::Clear(row.Cliente, row.Porto, row.Peso, row.Volume, row.Superficie, row.Metri, row.NColli,
                       row.Divisa, row.TotInc, row.Controvalore, row.VsRif, row.Corrispondente, row.Valico,
                       row.OraIn);
        return;
    }
    row.Cliente = waybill->CodiceCliente;
    row.Porto = waybill->Porto;
    row.Peso = waybill->Peso;
    row.Volume = waybill->Volume;
    row.Superficie = waybill->Superficie;
    row.Metri = waybill->Metri;
    row.NColli = waybill->NumeroColli;
    row.Divisa = waybill->Divisa;
    row.TotInc = AmountToCollect(*waybill);
    const TOrbDistinte& list = document_.MasterBinding.Record;
    row.Controvalore = row.TotInc == 0 ? 0.0
                                       : document_.Currency.Round(CoreApplication::ConvertAmount(
                                             waybill->Divisa, row.TotInc, list.Data, list.Divisa));
    row.VsRif = waybill->VsRif;
    row.Corrispondente = waybill->CodiceCorrispondente;
    const auto international =
        Find<TOrbBolletteInternazionale>(waybill->Anno, waybill->IdBolletta, waybill->Ritiro);
    row.Valico = international ? international->Transito.Get() : "";
    const auto wentOn = isDeliveryOutcome_ ? WentOnAfter(*waybill, list) : std::nullopt;
    row.OraIn = wentOn ? wentOn->Caption() : "";
}

}  // namespace velonte
