#pragma once

#include "addon/tables/enumerations.h"
#include "host/database/record.h"

namespace velonte {

// A freight term: who pays for a waybill, and how it is numbered and accounted.
struct TOrbPorti : SqlRecord {
    static constexpr std::string_view TableName = "VlnPorti";
    TOrbPorti() { BindColumns(*this); }
    void Describe(Columns& columns);

    StringValue Codice;
    StringValue Descrizione;
    EnumOf<velonte::AssegnaCliente> AssegnaCliente;
    EnumOf<velonte::TipoBolletta> TipoBolletta;
    StringValue Bollettario;       // receipt book
    StringValue RegistroIVA;       // VAT register
    StringValue ModelloContabile;  // accounting template
};

}  // namespace velonte
