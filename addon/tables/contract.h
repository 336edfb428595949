#pragma once

#include "addon/tables/enumerations.h"
#include "host/database/record.h"

namespace velonte {

// A customer's terms under one pricing rule. Its amounts, bands and charges are in its own currency.
struct TOrbContratti : SqlRecord {
    static constexpr std::string_view TableName = "VlnContratti";
    TOrbContratti() { BindColumns(*this); }
    void Describe(Columns& columns);

    StringValue CodiceCliente;
    EnumOf<velonte::TipoContratto> TipoContratto;
    StringValue Descrizione;
    StringValue UnMis;  // unit of measure
    EnumOf<velonte::RapportoKG> RapportoKG;
    QuantityValue RapportoPesoVolume;      // the weight that a unit of volume counts for
    QuantityValue RapportoPesoSuperficie;  // the same for a unit of surface
    QuantityValue RapportoPesoMetri;       // the same for a metre
    MoneyValue DirittoFisso;               // fixed fee for each waybill
    MoneyValue DirittoFissoFattura;        // fixed fee for each invoice
    PercentValue PercProvAss;              // commission on cash on delivery, per cent
    MoneyValue MinProvAss;                 // its floor
    MoneyValue MaxProvAss;                 // its ceiling, or 0
    MoneyValue FissoGiacenza;              // fixed storage charge
    IntValue GGFranchiGiac;                // days of free storage
    MoneyValue GiacGiornaliera;            // storage charge by the day
    MoneyValue GiacPeso;                   // the same by the day and unit of weight
    PercentValue PercIAC;
    StringValue Divisa;   // currency
    StringValue Merce;    // goods
    StringValue Imballo;  // packaging
};

}  // namespace velonte
