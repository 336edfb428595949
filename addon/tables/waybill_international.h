#pragma once

#include "host/database/record.h"

namespace velonte {

// What a waybill that crosses a border carries besides. A waybill has one such row at most.
struct TOrbBolletteInternazionale : SqlRecord {
    static constexpr std::string_view TableName = "VlnBolletteInter";
    TOrbBolletteInternazionale() { BindColumns(*this); }
    void Describe(Columns& columns);

    IntValue Anno;  // year
    LongValue IdBolletta;
    BoolValue Ritiro;           // a pickup, not a delivery
    StringValue Vettore;        // carrier
    StringValue TipoConsegna;   // kind of delivery
    StringValue DivisaInoltro;  // currency of Inoltro
    MoneyValue Inoltro;         // forwarding amount
    StringValue Transito;       // border crossing
    StringValue TipoImballo;    // kind of packaging
    StringValue Allegati;       // documents attached
    StringValue DivisaValore;   // currency of Valore
    MoneyValue Valore;          // value of the goods
    StringValue Nomenclatura;   // customs tariff item

    StringValue DescriVettore;
};

}  // namespace velonte
