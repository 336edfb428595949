#pragma once

#include "host/database/record.h"

namespace velonte {

// A town. Towns may share a postal code, and a town may have several.
struct TOrbPaesi : SqlRecord {
    static constexpr std::string_view TableName = "VlnPaesi";
    TOrbPaesi() { BindColumns(*this); }
    void Describe(Columns& columns);

    StringValue Codice;       // postal code
    StringValue Descrizione;  // name
    StringValue Zona;         // province, which is also its zone
    StringValue ZonaDiversa;  // a zone that overrides the province
    BoolValue Inoltro;        // served by forwarding
};

}  // namespace velonte
