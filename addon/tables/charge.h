#pragma once

#include "host/database/record.h"

namespace velonte {

// A charge that contracts and waybills can carry: a fixed amount, or else a percentage of the freight.
struct TOrbSpese : SqlRecord {
    static constexpr std::string_view TableName = "VlnSpese";
    TOrbSpese() { BindColumns(*this); }
    void Describe(Columns& columns);

    StringValue Codice;
    StringValue Descrizione;
    MoneyValue Importo;  // amount
    PercentValue Percentuale;
    StringValue CodiceArticolo;  // item that it is invoiced as
};

}  // namespace velonte
