#pragma once

#include "host/database/record.h"

namespace velonte {

// A vehicle of the fleet.
struct TOrbAutomezzi : SqlRecord {
    static constexpr std::string_view TableName = "VlnAutomezzi";
    TOrbAutomezzi() { BindColumns(*this); }
    void Describe(Columns& columns);

    StringValue Targa;  // registration plate
    StringValue Descrizione;
    StringValue CodiceAutista;  // usual driver
    QuantityValue KmCorrente;   // odometer
    QuantityValue PortataKg;    // payload
    QuantityValue CapacitaMQ;   // load surface
    QuantityValue Larghezza;    // width
    QuantityValue Profondita;   // depth
    QuantityValue Altezza;      // height
    DateValue ScadBollo;        // expiry of the road tax
    DateValue ScadAssic;        // expiry of the insurance
    StringValue Annotazioni;    // notes
    StringValue Commessa;       // job order
    StringValue Centro;         // cost centre
};

}  // namespace velonte
