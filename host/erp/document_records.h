#pragma once

#include "host/erp/masters.h"

// What the rows of every host document have in common. They are written by the document objects alone;
// anyone may read them with Find, DetailsOf and TableCursor.
namespace velonte {

inline constexpr int ReferenceLength = 32;

struct DocumentRecord : SqlRecord {
    void Describe(Columns& columns) { columns.Key("Id", Id); }

    // No two documents share one, whatever their kinds.
    LongValue Id;
};

struct DocumentLineRecord : SqlRecord {
    void Describe(Columns& columns);

    // The document's.
    LongValue Id;
    // From 1, with no gaps.
    LongValue Line;
};

// A document that is numbered within its year when it is first saved.
struct MovementRecord : DocumentRecord {
    void Describe(Columns& columns);

    // "12 del 15/03/2005"
    std::string Caption() const;

    // Gives a movement with no number the one after the highest of its date's year.
    void AssignNumber();

    IntValue Year;
    LongValue Number;
    DateValue Date;
};

// The one row that holds the last id given to a document.
struct DocumentSequenceRecord : SqlRecord {
    static constexpr std::string_view TableName = "DocumentSequence";
    DocumentSequenceRecord() { BindColumns(*this); }
    void Describe(Columns& columns);

    IntValue Id;
    LongValue LastId;
};

int TakeDocumentId();

// The caption of the document with that id; empty when there is none.
template <class Header>
std::string CaptionOf(int id) {
    const auto header = id == 0 ? std::nullopt : Find<Header>(id);
    return header ? header->Caption() : "";
}

// Removes a document's rows from these tables.
template <class... Records>
void DeleteRowsOf(int id) {
    const auto deleteFrom = [id](auto row) { TableCursor(row).Where(row.Id, id).DeleteAll(); };
    (deleteFrom(Records()), ...);
}

}  // namespace velonte
