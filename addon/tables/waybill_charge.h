#pragma once

#include "host/database/record.h"

namespace velonte {

// A charge on a waybill: a percentage of the freight, or else a fixed amount.
struct TOrbBolletteSpese : SqlRecord {
    static constexpr std::string_view TableName = "VlnBolletteSpese";
    TOrbBolletteSpese() { BindColumns(*this); }
    void Describe(Columns& columns);

    IntValue Anno;  // year
    LongValue IdBolletta;
    BoolValue Ritiro;         // a pickup, not a delivery
    IntValue Riga;            // row number
    StringValue CodiceSpesa;  // charge
    PercentValue Percentuale;
    MoneyValue Importo;  // amount
    // Put on by the waybill's contract as the contract has it, not typed or changed by the clerk: another
    // contract taking the waybill over takes it away.
    BoolValue DaContratto;

    StringValue CodiceSpesaDescrizione;
};

}  // namespace velonte
