#pragma once

#include "addon/tables/enumerations.h"
#include "host/database/record.h"

namespace velonte {

// One band of a contract's tariff for a zone.
struct TOrbContrattiZone : SqlRecord {
    static constexpr std::string_view TableName = "VlnContrattiZone";
    TOrbContrattiZone() { BindColumns(*this); }
    void Describe(Columns& columns);

    StringValue CodiceCliente;
    EnumOf<velonte::TipoContratto> TipoContratto;
    StringValue CodiceZona;
    IntValue Riga;  // orders the bands
    StringValue Descrizione;
    QuantityValue DaQta;       // from this quantity
    QuantityValue AQta;        // up to this one, included
    MoneyValue Prezzo;         // price
    PercentValue Percentuale;  // of the value of the goods
    EnumOf<velonte::TipoInoltro> TipoInoltro;
    MoneyValue PrezzoInoltro;     // forwarding price
    QuantityValue MinimoScalare;  // lowest taxable quantity
    QuantityValue PassoScalare;   // step that it is rounded up to
    MoneyValue PrezzoMinimo;      // lowest freight
    IntValue ViaggiResAbb;        // trips left of a subscription
};

}  // namespace velonte
