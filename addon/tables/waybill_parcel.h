#pragma once

#include "host/database/record.h"

namespace velonte {

// A parcel of a waybill, or several like ones.
struct TOrbBolletteColli : SqlRecord {
    static constexpr std::string_view TableName = "VlnBolletteColli";
    TOrbBolletteColli() { BindColumns(*this); }
    void Describe(Columns& columns);

    IntValue Anno;  // year
    LongValue IdBolletta;
    BoolValue Ritiro;        // a pickup, not a delivery
    IntValue Collo;          // parcel number
    StringValue Segnacollo;  // label
    QuantityValue Peso;      // weight
    QuantityValue Volume;
    QuantityValue Superficie;  // surface
    QuantityValue Larghezza;   // width
    QuantityValue Profondita;  // depth
    QuantityValue Altezza;     // height
    IntValue Quantita;         // how many like parcels
    BoolValue RotOrizzontale;  // may be turned round
    BoolValue RotVerticale;    // may be turned over
    StringValue Articolo;      // item of the stock movement
    // The clerk typed the depth: it is the parcel's own, not its share of the waybill's length. Kept with
    // the parcel, so that a pickup's parcels carry it into their delivery.
    BoolValue ProfonditaDigitata;
};

}  // namespace velonte
