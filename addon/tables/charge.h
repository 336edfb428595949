#pragma once

#include "host/database/record.h"
#include "host/database/rows.h"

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

// Shows on a row of a contract or a waybill the description of its charge, or none for a code that names
// no charge: the description is not stored with the row.
template <class ChargeRow>
void DescribeCharge(ChargeRow& row) {
    const auto master = Find<TOrbSpese>(row.CodiceSpesa.Get());
    row.CodiceSpesaDescrizione = master ? master->Descrizione.Get() : "";
}

}  // namespace velonte
