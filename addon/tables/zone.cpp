/*
 * Maps tariff zones to their table. Each zone may name a parent in the same table, which forms the
 * hierarchy, and a line that serves it.
 */
#include "addon/tables/zone.h"

#include "addon/tables/line.h"

namespace velonte {

void TOrbZone::Describe(Columns& columns) {
    columns.Key("Codice", Codice, 8).Code();
    columns.Stored("Descrizione", Descrizione, 50);
    columns.Stored("ZonaAppartenenza", ZonaAppartenenza, 8).Code();
    columns.Stored("CodiceLinea", CodiceLinea, 8).Code();
    columns.Names<TOrbZone>(ZonaAppartenenza);
    columns.Names<TOrbLinee>(CodiceLinea);
    columns.Caption("zone");
    // Serves finding the children of one parent in order of description.
    columns.Index(ZonaAppartenenza, Descrizione);
    columns.DefaultRows("ini/default/Zone");
}

}  // namespace velonte
