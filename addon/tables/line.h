#pragma once

#include "host/database/record.h"

namespace velonte {

// A line: a delivery round.
struct TOrbLinee : SqlRecord {
    static constexpr std::string_view TableName = "VlnLinee";
    TOrbLinee() { BindColumns(*this); }
    void Describe(Columns& columns);

    StringValue Codice;
    StringValue Descrizione;
    StringValue Commessa;  // job order
    StringValue Centro;    // cost centre
};

}  // namespace velonte
