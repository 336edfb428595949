/*
 * Gives documents their identity: an id from one sequence shared by all kinds, and for movements a
 * number that starts again each year. It also describes the key and date columns that the concrete
 * records build on.
 */
#include "host/erp/document_records.h"

#include "host/erp/core_application.h"
#include "host/values/format.h"

namespace velonte {

void DocumentLineRecord::Describe(Columns& columns) {
    columns.Key("Id", Id);
    columns.Key("Line", Line);
}

void MovementRecord::Describe(Columns& columns) {
    DocumentRecord::Describe(columns);
    columns.Stored("Year", Year);
    columns.Stored("Number", Number);
    columns.Stored("Date", Date);
    columns.Index(Year, Number);
    columns.Index(Date);
}

std::string MovementRecord::Caption() const { return HostFormatText("%s del %s", Number, Date); }

void MovementRecord::AssignNumber() {
    // A movement that has its number keeps it, and its year, at every later save.
    if (!Number.IsBlank()) return;
    Year = Date.Year();
    // Created from the movement's own schema, so each kind is numbered within its own table.
    const auto row = Schema().create();
    auto& last = static_cast<MovementRecord&>(*row);
    TableCursor(last)
        .Where(last.Year, Year)
        .OrderBy(last.Number, Direction::Descending)
        .OrderByKey(Direction::Descending)
        .ForUpdate()
        .ReadFirst();
    // If 41 is the highest, this gives 42. In a year with no movements `last` stays blank and the
    // first gets 1.
    Number = last.Number + 1;
}

void DocumentSequenceRecord::Describe(Columns& columns) {
    columns.Key("Id", Id);
    columns.Stored("LastId", LastId);
}

int TakeDocumentId() {
    Transaction transaction;
    transaction.Begin();
    auto sequence = WithKey<DocumentSequenceRecord>(OnlyRow);
    // The first call ever inserts a row with LastId 0, then raises it, so the first id is 1.
    if (!Read(sequence)) Insert(sequence);
    // Update needs the row as it was read beside the changed one, so the copy is made before the
    // increment.
    const DocumentSequenceRecord asRead = sequence;
    sequence.LastId += 1;
    Update(sequence, asRead);
    transaction.Commit();
    return sequence.LastId;
}

}  // namespace velonte
