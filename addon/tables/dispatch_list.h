#pragma once

#include "host/database/record.h"

namespace velonte {

// One trip of a driver and a vehicle.
struct TOrbDistinte : SqlRecord {
    static constexpr std::string_view TableName = "VlnDistinte";
    TOrbDistinte() { BindColumns(*this); }
    void Describe(Columns& columns);

    IntValue Anno;         // year
    LongValue IdDistinta;  // number within the year
    DateValue Data;        // date
    StringValue CodiceLinea;
    StringValue TargaAutomezzo;  // vehicle
    QuantityValue KmIniziali;    // odometer at departure
    QuantityValue KmFinali;      // odometer at return
    StringValue CodiceAutista;   // driver
    StringValue Descrizione;
    BoolValue Stampata;  // printed
    MoneyValue Costo;
    StringValue Annotazioni;  // notes
    LongValue IdFattura;      // the driver's purchase invoice, or 0
    LongValue IdMovAgente;    // the driver's commission movement, or 0
    StringValue Divisa;       // currency

    StringValue DescriFattura;
    StringValue DescriMovAgente;
    QuantityValue TotPeso;
    QuantityValue TotVolume;
    IntValue TotNumeroColli;     // parcels
    MoneyValue TotControvalore;  // to collect, in the list's currency
};

}  // namespace velonte
