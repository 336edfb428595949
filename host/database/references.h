#pragma once

#include <span>

#include "host/database/record.h"

// What the columns declared as references say about the rows that name one another.
namespace velonte {

// So many rows of a table name a row.
struct Naming {
    const TableSchema* table;
    std::int64_t rows;
};

// The tables whose rows may name others: every table that a catalog of this program has registered.
void KnowTable(const TableSchema& table);
std::vector<const TableSchema*> KnownTables();

// The rows that name the row and keep it from being deleted: a row that belongs to it, or that its
// deletion gives back, does not. The row itself does not count.
std::vector<Naming> RowsNaming(const SqlRecord& row,
                               std::span<const TableSchema* const> tables = KnownTables());

// "fasce dei contratti (6), paesi (5)"
std::string DescribeNamings(const std::vector<Naming>& namings);

// Whether the part of the reference that names this column holds a text, a number or a date, which blank
// means that it names nothing. Yes/no and enumeration columns are never blank.
bool CanBeBlank(const Column& column);

}  // namespace velonte
