#pragma once

#include "host/database/record.h"

namespace velonte {

// A tariff zone. Zones form a hierarchy: provinces, regions, countries.
struct TOrbZone : SqlRecord {
    static constexpr std::string_view TableName = "VlnZone";
    TOrbZone() { BindColumns(*this); }
    void Describe(Columns& columns);

    StringValue Codice;
    StringValue Descrizione;
    StringValue ZonaAppartenenza;  // parent zone
    StringValue CodiceLinea;       // the line that serves it
};

}  // namespace velonte
