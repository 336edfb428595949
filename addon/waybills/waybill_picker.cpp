/*
 * Runs the waybill form as a picker and passes the chosen record to the delivery that opened it.
 * MarkFindable and Restrict both read that delivery's header through CallingDelivery, so a
 * customer or freight term already filled in there turns from a search field into a fixed filter.
 * IsPickup selects the title, the filter and the load function.
 */
#include "addon/waybills/waybill_picker.h"

namespace velonte {

// The waybill form's own set-up, with its bindings and lookups, shows the candidates as that form does.
void COrbCaricaBolletteDoc::SetUpDocument() {
    COrbBolletteDoc::SetUpDocument();
    SetTitle(IsPickup ? "Carica Bollette di Ritiro" : "Carica Bollette di Consegna");
    MasterBinding.Selection = this;
}

// Gives null both without a caller and when the caller is another kind of document. The pointer
// leads into the caller's own header, not to a copy.
const TOrbBollette* COrbCaricaBolletteDoc::CallingDelivery() const {
    const auto* caller = dynamic_cast<const COrbBolletteDoc*>(CallerDocument());
    return caller ? &caller->Waybill() : nullptr;
}

void COrbCaricaBolletteDoc::MarkFindable(TOrbBollette& waybill) const {
    SetFindable(waybill.Anno, waybill.IdBolletta, waybill.Data, waybill.Porto, waybill.Numero,
                waybill.CodiceCliente, waybill.Zona, waybill.CodiceLinea, waybill.TargaAutomezzo,
                waybill.MittCodice, waybill.MittRagSoc, waybill.DestCodice, waybill.DestRagSoc,
                waybill.VsRif);
    // Has to follow the general list, whose setting it replaces for these two fields.
    if (const TOrbBollette* delivery = CallingDelivery()) {
        waybill.Porto.SetFindable(delivery->Porto.IsBlank());
        waybill.CodiceCliente.SetFindable(delivery->CodiceCliente.IsBlank());
    }
}

void COrbCaricaBolletteDoc::Restrict(TableCursor& query, TOrbBollette& row) const {
    query.Where(row.Ritiro, IsPickup);
    // A calling delivery with a customer but no freight term gets that customer's waybills under
    // any term.
    if (const TOrbBollette* delivery = CallingDelivery()) {
        if (!delivery->CodiceCliente.IsBlank()) query.Where(row.CodiceCliente, delivery->CodiceCliente.Get());
        if (!delivery->Porto.IsBlank()) query.Where(row.Porto, delivery->Porto.Get());
    }
    if (IsPickup)
        query.Where(row.IdBollCons, 0);
    else
        query.Where(row.Giacente, true);
}

// The keys are copied first: the caller's load reads the waybill again by them.
void COrbCaricaBolletteDoc::ReturnSelection() {
    auto* caller = dynamic_cast<COrbBolletteDoc*>(CallerDocument());
    if (!caller) return;
    const int anno = Waybill().Anno;
    const long idBolletta = Waybill().IdBolletta;
    if (IsPickup)
        caller->LoadFromPickup(idBolletta, anno);
    else
        caller->LoadFromStorage(idBolletta, anno);
}

}  // namespace velonte
