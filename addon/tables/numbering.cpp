/*
 * Keeps one counter row for each year and series: NextNumber looks ahead without writing,
 * TakeNumber advances the counter inside a transaction.
 */
#include "addon/tables/numbering.h"

#include "host/database/rows.h"

namespace velonte {

void TOrbIdentificatori::Describe(Columns& columns) {
    columns.Key("Anno", Anno);
    columns.Key("TipoId", TipoId);
    columns.Stored("UltimaData", UltimaData);
    columns.Stored("UltimoNumero", UltimoNumero);
}

int NextNumber(int year, TipoId series) {
    const auto counter = Find<TOrbIdentificatori>(year, series);
    return LongValue(std::int64_t{counter ? counter->UltimoNumero.Get() : 0} + 1);
}

int TakeNumber(int year, TipoId series, const DateValue& date) {
    Transaction transaction;
    transaction.Begin();
    auto counter = WithKey<TOrbIdentificatori>(year, series);
    // The first document of a year finds no row, so one is inserted to be updated below.
    if (!Read(counter)) Insert(counter);
    // Copied before the change, as Update takes both states: 41 here, 42 in counter.
    const TOrbIdentificatori asRead = counter;
    counter.UltimoNumero += 1;
    counter.UltimaData = date;
    Update(counter, asRead);
    transaction.Commit();
    return counter.UltimoNumero;
}

}  // namespace velonte
