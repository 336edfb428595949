/*
 * Maps a dispatch list's row to its table: the constructor runs Describe through BindColumns,
 * which ties each field to a column and declares the links to the list, the waybill and the
 * journal entry.
 */
#include "addon/tables/dispatch_row.h"

#include "addon/tables/dispatch_list.h"
#include "addon/tables/waybill.h"
#include "host/erp/journal.h"

namespace velonte {

void TOrbDistinteRighe::Describe(Columns& columns) {
    columns.Key("Anno", Anno);
    columns.Key("IdDistinta", IdDistinta);
    columns.Key("Posizione", Posizione);
    columns.Stored("AnnoBolletta", AnnoBolletta);
    columns.Stored("IdBolletta", IdBolletta);
    columns.Stored("Ritiro", Ritiro).Since(18);
    columns.Stored("Consegnata", Consegnata);
    columns.Stored("Incassata", Incassata);
    columns.Stored("MotivoGiacenza", MotivoGiacenza, 50).Since(3);
    columns.Stored("GiacentePresso", GiacentePresso, 50).Since(3);
    columns.Stored("IdIncasso", IdIncasso).Since(54);

    // The columns from here on are Local, not Stored: their values come from the waybill, so a
    // change made here does not change the waybill.
    columns.Local("Cliente", Cliente, 16);
    columns.Local("Porto", Porto, 8);
    columns.Local("Peso", Peso);
    columns.Local("Volume", Volume);
    columns.Local("Superficie", Superficie);
    columns.Local("Metri", Metri);
    columns.Local("N.Colli", NColli);
    columns.Local("Divisa", Divisa, 8);
    columns.Local("Tot.Inc.", TotInc);
    columns.Local("Controvalore", Controvalore);
    columns.Local("Vs.Rif.", VsRif, 20);
    columns.Local("Corrispondente", Corrispondente, 12);
    columns.Local("Valico", Valico, 32);
    columns.Local("Ora in", OraIn, 40);

    columns.BelongsTo<TOrbDistinte>(Anno, IdDistinta);
    // Ritiro is part of the link because deliveries and pickups are numbered in separate series:
    // delivery 17 and pickup 17 can exist in the same year.
    columns.Names<TOrbBollette>(AnnoBolletta, IdBolletta, Ritiro);
    columns.Names<JournalEntryRecord>(IdIncasso);
    columns.Caption("righe delle distinte");
}

}  // namespace velonte
