/*
 * Closes the fields of a waybill form that the clerk may not type into, names those he may search
 * by, and limits the search to the waybills the form is for. The locks for a new and for a stored
 * waybill share two helpers, one for the computed amounts and one for the fields the program
 * keeps. A Selection, when set, takes over both the searchable fields and the query.
 */
#include "addon/waybills/waybill_bindings.h"

#include "addon/waybills/parcel_labels.h"
#include "host/erp/core_application.h"
#include "host/forms/working_date.h"

namespace velonte {
namespace {

// Pricing writes these figures, so one typed by hand would be lost at the next totals.
void LockComputedAmounts(TOrbBollette& waybill) {
    SetReadOnly(true, waybill.IAC, waybill.TotaleDocumento, waybill.TotaleImponibile, waybill.TotaleImposta,
                waybill.TotaleDaPagare);
}

// The status and the links to dispatch lists, stock movements, invoices and deliveries are set by the
// program; a company may let its clerks correct them.
void LockKeptFields(TOrbBollette& waybill) {
    if (CoreApplication::AllowsStatusFieldEdit()) return;
    SetReadOnly(true, waybill.Emessa, waybill.Stampata, waybill.Incassata, waybill.Giacente,
                waybill.AnnoDistinta, waybill.IdDistinta, waybill.IdMovMag, waybill.IdFattura,
                waybill.AnnoBollCons, waybill.IdBollCons);
}

}  // namespace

void DBTOrbBollette::LockFieldsForNew() {
    SetReadOnly(true, Record.Anno, Record.IdBolletta, Record.Bollettario, Record.RegistroIVA);
    LockComputedAmounts(Record);
    LockKeptFields(Record);
}

// The key is not named here as it is for a new waybill; it is left to the base class.
void DBTOrbBollette::LockFieldsForEdit() {
    DBTMaster::LockFieldsForEdit();
    LockComputedAmounts(Record);
    LockKeptFields(Record);
    for (DataValue* fixed : FixedFields(Record)) fixed->SetReadOnly();
}

void DBTOrbBollette::SetFindableFields() {
    TOrbBollette& waybill = Record;
    if (Selection) {
        Selection->MarkFindable(waybill);
        return;
    }
    SetFindable(waybill.Anno, waybill.IdBolletta, waybill.Data, waybill.Porto, waybill.Numero,
                waybill.CodiceCliente, waybill.PartitaIVA, waybill.TipoContratto, waybill.Zona,
                waybill.CodiceLinea, waybill.TargaAutomezzo);
    SetFindable(waybill.MittCodice, waybill.MittRagSoc, waybill.MittCitta, waybill.MittProvincia);
    SetFindable(waybill.DestCodice, waybill.DestSede, waybill.DestRagSoc, waybill.DestCitta);
    SetFindable(waybill.VsRif, waybill.PrMittCodice, waybill.PrMittRagSoc, waybill.CodiceCorrispondente);
}

void DBTOrbBollette::DefineFindQuery(TableCursor& query, TOrbBollette& row) {
    if (Selection) {
        Selection->Restrict(query, row);
        return;
    }
    query.Where(row.Anno, WorkingYear()).Where(row.Ritiro, isPickup_);
}

// A row put in shifts the numbers of those after it, so the whole list is relabelled. The cast is
// unchecked: this binding must hang under a master whose record is a TOrbBollette.
void DBTOrbBolletteColli::Relabel() {
    const auto& waybill = static_cast<const TOrbBollette&>(MasterRecord());
    LabelParcels(Rows(), waybill.Anno, waybill.IdBolletta);
}

void DBTOrbBolletteInternazionale::SetFindableFields() {
    SetFindable(Record.Vettore, Record.TipoConsegna, Record.TipoImballo, Record.Transito);
}

// A field added to the table must join this test, or a row where it alone is filled counts as
// empty. The two currencies stay out of it.
bool DBTOrbBolletteInternazionale::IsRecordEmpty() const {
    const TOrbBolletteInternazionale& data = Record;
    return data.Allegati.IsBlank() && data.Vettore.IsBlank() && data.Inoltro.IsBlank() &&
           data.Nomenclatura.IsBlank() && data.TipoConsegna.IsBlank() && data.TipoImballo.IsBlank() &&
           data.Transito.IsBlank() && data.Valore.IsBlank();
}

}  // namespace velonte
