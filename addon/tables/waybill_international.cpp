/*
 * Maps the cross-border data of a waybill to its own table. The key is exactly the waybill's key
 * with no row number added, which is what limits a waybill to one such row.
 */
#include "addon/tables/waybill_international.h"

#include "addon/tables/waybill.h"
#include "host/erp/currencies.h"

namespace velonte {

void TOrbBolletteInternazionale::Describe(Columns& columns) {
    columns.Key("Anno", Anno);
    columns.Key("IdBolletta", IdBolletta);
    columns.Key("Ritiro", Ritiro);
    columns.Stored("Vettore", Vettore, 8).Code();
    columns.Stored("TipoConsegna", TipoConsegna, 32);
    columns.Stored("DivisaInoltro", DivisaInoltro, 8).Code();
    // The forwarding amount and the goods value each have their own currency column, so they can't
    // be added together, or to the waybill's amounts, without conversion.
    columns.Stored("Inoltro", Inoltro);
    columns.Stored("Transito", Transito, 32);
    columns.Stored("TipoImballo", TipoImballo, 32);
    columns.Stored("Allegati", Allegati, 150);
    columns.Stored("DivisaValore", DivisaValore, 8).Code();
    columns.Stored("Valore", Valore);
    columns.Stored("Nomenclatura", Nomenclatura, 8);

    columns.Local("DescriVettore", DescriVettore, 64);
    columns.BelongsTo<TOrbBollette>(Anno, IdBolletta, Ritiro);
    columns.Names<CarrierRecord>(Vettore);
    columns.Names<CurrencyRecord>(DivisaInoltro);
    columns.Names<CurrencyRecord>(DivisaValore);
    columns.Caption("dati internazionali delle bollette");
}

}  // namespace velonte
