#include "addon/tables/waybill_charge.h"

#include "addon/tables/charge.h"
#include "addon/tables/waybill.h"

namespace velonte {

void TOrbBolletteSpese::Describe(Columns& columns) {
    columns.Key("Anno", Anno);
    columns.Key("IdBolletta", IdBolletta);
    columns.Key("Ritiro", Ritiro).Since(19);
    columns.Key("Riga", Riga);
    columns.Stored("CodiceSpesa", CodiceSpesa, 8);
    columns.Stored("Percentuale", Percentuale);
    columns.Stored("Importo", Importo);
    columns.Stored("DaContratto", DaContratto).Since(56);

    columns.Local("CodiceSpesaDescrizione", CodiceSpesaDescrizione, 50);
    columns.RekeyedAt(19);
    columns.BelongsTo<TOrbBollette>(Anno, IdBolletta, Ritiro);
    // A charge that the table of charges does not know is priced from what the waybill says of it.
    columns.Names<TOrbSpese>(CodiceSpesa).KeepsUnknownCodes();
    columns.Caption("spese delle bollette");
}

}  // namespace velonte
