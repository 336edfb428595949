#pragma once

#include "host/database/record.h"

namespace velonte {

// Inserts the rows that a data file gives for one table. Such a file is plain text:
//
//     # A comment.
//     [Towns]
//     Code  | Name   | Forwarding
//     20121 | Milano | 0
//
//     [Settings]
//     Id = 1
//     StampDuty = 1.81
//
// A section is a heading and its rows, or a single row given a column to a line. A column that is left
// out or empty keeps its initial value. A yes/no is 1 or 0, an enumeration its item number, a date
// 2005-03-15. `@year` stands for the year of `today`, `@today` and `@today-2` for days of that year.
// A single row that the table has already is changed in the columns given.
//
// Throws Error, naming the line, for anything that does not fit the table.
void LoadDataFile(const std::string& path, const TableSchema& table, Date today);

}  // namespace velonte
