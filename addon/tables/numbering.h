#pragma once

#include "addon/tables/enumerations.h"
#include "host/database/record.h"

namespace velonte {

// The counter of one series in one year.
struct TOrbIdentificatori : SqlRecord {
    static constexpr std::string_view TableName = "VlnIdentificatori";
    TOrbIdentificatori() { BindColumns(*this); }
    void Describe(Columns& columns);

    IntValue Anno;  // year
    EnumOf<velonte::TipoId> TipoId;
    DateValue UltimaData;    // of the document that took the last number
    LongValue UltimoNumero;  // last number given
};

// The number that the series would give now. Another user may still take it first.
int NextNumber(int year, TipoId series);

// Takes the next number for a document of that date. A Transaction that rolls back gives it back.
int TakeNumber(int year, TipoId series, const DateValue& date);
inline int TakeNumber(int year, TipoId series, Date date) {
    return TakeNumber(year, series, DateValue(date));
}

}  // namespace velonte
