/*
 * Ties the fields of a contract's charge to their table columns and attaches the row to its
 * contract.
 */
#include "addon/tables/contract_charge.h"

#include "addon/tables/charge.h"
#include "addon/tables/contract.h"

namespace velonte {

// The charge is not part of the key, so the same one may stand on several rows.
void TOrbContrattiSpese::Describe(Columns& columns) {
    columns.Key("CodiceCliente", CodiceCliente, 16).Code();
    columns.Key("TipoContratto", TipoContratto);
    columns.Key("Riga", Riga);
    columns.Stored("CodiceSpesa", CodiceSpesa, 8).Code();
    columns.Stored("TipoSpesa", TipoSpesa);
    columns.Stored("Importo", Importo);
    columns.Stored("Percentuale", Percentuale);

    // Not stored: DescribeCharge fills it from the table of charges.
    columns.Local("CodiceSpesaDescrizione", CodiceSpesaDescrizione, 50);
    columns.BelongsTo<TOrbContratti>(CodiceCliente, TipoContratto);
    // The contract may name a charge before the table of charges does.
    columns.Names<TOrbSpese>(CodiceSpesa).KeepsUnknownCodes();
    columns.Caption("spese dei contratti");
}

}  // namespace velonte
