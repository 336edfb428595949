#pragma once

#include "addon/tables/enumerations.h"
#include "host/database/record.h"

namespace velonte {

// A charge that a contract puts on its waybills, whatever their zone.
struct TOrbContrattiSpese : SqlRecord {
    static constexpr std::string_view TableName = "VlnContrattiSpese";
    TOrbContrattiSpese() { BindColumns(*this); }
    void Describe(Columns& columns);

    StringValue CodiceCliente;
    EnumOf<velonte::TipoContratto> TipoContratto;
    IntValue Riga;            // row number
    StringValue CodiceSpesa;  // charge
    EnumOf<velonte::TipoSpesa> TipoSpesa;
    MoneyValue Importo;  // amount
    PercentValue Percentuale;

    StringValue CodiceSpesaDescrizione;
};

}  // namespace velonte
