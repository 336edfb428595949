#include "addon/tables/contract_charge.h"

namespace velonte {

void TOrbContrattiSpese::Describe(Columns& columns) {
    columns.Key("CodiceCliente", CodiceCliente, 16).Code();
    columns.Key("TipoContratto", TipoContratto);
    columns.Key("Riga", Riga);
    columns.Stored("CodiceSpesa", CodiceSpesa, 8).Code();
    columns.Stored("TipoSpesa", TipoSpesa);
    columns.Stored("Importo", Importo);
    columns.Stored("Percentuale", Percentuale);

    columns.Local("CodiceSpesaDescrizione", CodiceSpesaDescrizione, 50);
}

}  // namespace velonte
