/*
 * Maps the parcels of a waybill to their table. The waybill's three key fields come first and the
 * parcel number completes the key, so numbers need to be unique only within one waybill.
 */
#include "addon/tables/waybill_parcel.h"

#include "addon/tables/waybill.h"
#include "host/erp/masters.h"

namespace velonte {

void TOrbBolletteColli::Describe(Columns& columns) {
    columns.Key("Anno", Anno);
    columns.Key("IdBolletta", IdBolletta);
    columns.Key("Ritiro", Ritiro);
    columns.Key("Collo", Collo);
    columns.Stored("Segnacollo", Segnacollo, 20);
    columns.Stored("Peso", Peso);
    columns.Stored("Volume", Volume);
    columns.Stored("Superficie", Superficie);
    columns.Stored("Larghezza", Larghezza);
    columns.Stored("Profondita", Profondita);
    columns.Stored("Altezza", Altezza);
    // One row can stand for several like parcels, so counting the rows does not give the number of
    // parcels.
    columns.Stored("Quantita", Quantita).Since(47);
    columns.Stored("RotOrizzontale", RotOrizzontale);
    columns.Stored("RotVerticale", RotVerticale);
    columns.Stored("Articolo", Articolo, 21).Code().Since(14);
    columns.Stored("ProfonditaDigitata", ProfonditaDigitata).Since(56);
    columns.RekeyedAt(7);
    columns.BelongsTo<TOrbBollette>(Anno, IdBolletta, Ritiro);
    columns.Names<ItemRecord>(Articolo);
    columns.Caption("colli delle bollette");
}

}  // namespace velonte
