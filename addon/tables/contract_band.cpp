/*
 * Ties the fields of a tariff band to their table columns and attaches each band to its contract
 * and zone.
 */
#include "addon/tables/contract_band.h"

#include "addon/tables/contract.h"
#include "addon/tables/zone.h"

namespace velonte {

// Riga closes the key, so one zone can have several bands in the same contract.
void TOrbContrattiZone::Describe(Columns& columns) {
    columns.Key("CodiceCliente", CodiceCliente, 16).Code();
    columns.Key("TipoContratto", TipoContratto);
    columns.Key("CodiceZona", CodiceZona, 8).Code();
    columns.Key("Riga", Riga);
    columns.Stored("Descrizione", Descrizione, 50);
    columns.Stored("DaQta", DaQta);
    columns.Stored("AQta", AQta);
    columns.Stored("Prezzo", Prezzo);
    columns.Stored("Percentuale", Percentuale).Since(44);
    // The bare TipoInoltro is the field, but before "::" the language looks up types and
    // namespaces only, so TipoInoltro::InTariff is the enumerator.
    columns.Stored("TipoInoltro", TipoInoltro).Since(32).FilledWith(TipoInoltro::InTariff);
    columns.Stored("PrezzoInoltro", PrezzoInoltro);
    columns.Stored("MinimoScalare", MinimoScalare);
    columns.Stored("PassoScalare", PassoScalare);
    columns.Stored("PrezzoMinimo", PrezzoMinimo).Since(7);
    columns.Stored("ViaggiResAbb", ViaggiResAbb).Since(43);
    columns.BelongsTo<TOrbContratti>(CodiceCliente, TipoContratto);
    columns.Names<TOrbZone>(CodiceZona);
    columns.Caption("fasce dei contratti");
}

}  // namespace velonte
