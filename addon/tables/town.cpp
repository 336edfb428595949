/*
 * Maps a town to its table, with links to its zones.
 */
#include "addon/tables/town.h"

#include "addon/tables/zone.h"

namespace velonte {

void TOrbPaesi::Describe(Columns& columns) {
    columns.Key("Codice", Codice, 8).Code();
    // The name is in the key because towns may share a postal code.
    columns.Key("Descrizione", Descrizione, 50);
    columns.Stored("Zona", Zona, 8).Code();
    columns.Stored("ZonaDiversa", ZonaDiversa, 8).Code().Since(39);
    columns.Stored("Inoltro", Inoltro).Since(11);
    columns.Names<TOrbZone>(Zona);
    columns.Names<TOrbZone>(ZonaDiversa);
    columns.Caption("paesi");
    columns.Index(Zona, Codice);
    // The key starts with the postal code, so searching by name needs this index.
    columns.Index(Descrizione);
    columns.RekeyedAt(24);
}

}  // namespace velonte
