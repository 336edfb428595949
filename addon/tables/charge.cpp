/*
 * Ties the fields of a charge to their table columns, with the code as sole key and a reference to
 * the item it is invoiced as.
 */
#include "addon/tables/charge.h"

#include "host/erp/masters.h"

namespace velonte {

void TOrbSpese::Describe(Columns& columns) {
    columns.Key("Codice", Codice, 8).Code();
    columns.Stored("Descrizione", Descrizione, 50);
    columns.Stored("Importo", Importo);
    columns.Stored("Percentuale", Percentuale);
    columns.Stored("CodiceArticolo", CodiceArticolo, 21).Code();
    columns.Names<ItemRecord>(CodiceArticolo);
    columns.Caption("spese");
}

}  // namespace velonte
