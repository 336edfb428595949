#include "addon/waybills/waybill_picker.h"

namespace velonte {

// The waybill form's own set-up, with its bindings and lookups, shows the candidates as that form does.
void COrbCaricaBolletteDoc::SetUpDocument() {
    COrbBolletteDoc::SetUpDocument();
    SetTitle(IsPickup ? "Carica Bollette di Ritiro" : "Carica Bollette di Consegna");
    MasterBinding.Listing = [this](TableCursor& query, TOrbBollette& row) { ListCandidates(query, row); };
}

void COrbCaricaBolletteDoc::ListCandidates(TableCursor& query, TOrbBollette& row) const {
    query.Where(row.Ritiro, IsPickup);
    if (const auto* caller = dynamic_cast<const COrbBolletteDoc*>(CallerDocument())) {
        const TOrbBollette& delivery = caller->Waybill();
        if (!delivery.CodiceCliente.IsBlank()) query.Where(row.CodiceCliente, delivery.CodiceCliente.Get());
        if (!delivery.Porto.IsBlank()) query.Where(row.Porto, delivery.Porto.Get());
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
