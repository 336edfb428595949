#pragma once

#include "host/database/record.h"

namespace velonte {

// A driver, and what he is paid.
struct TOrbAutisti : SqlRecord {
    static constexpr std::string_view TableName = "VlnAutisti";
    TOrbAutisti() { BindColumns(*this); }
    void Describe(Columns& columns);

    StringValue Codice;
    StringValue Nome;
    StringValue CodiceLinea;     // usual line
    StringValue Agente;          // the agent under whose code he is paid
    PercentValue PercNolo;       // his share of the freight
    MoneyValue ImportoKm;        // for each kilometre
    MoneyValue ImportoRitiro;    // for each pickup
    MoneyValue ImportoConsegna;  // for each delivery
    StringValue Divisa;          // currency
    StringValue Commessa;        // job order
    StringValue Centro;          // cost centre
};

}  // namespace velonte
