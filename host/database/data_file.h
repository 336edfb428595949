#pragma once

#include <limits>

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
// Rows that a module gives from one of its releases on have a section of their own, `[Accounts since 3]`.
// A table made at a release takes its plain sections and those of that release and before. An upgrade
// takes only the sections of the releases it brings, and of them only the rows whose key the table lacks
// and the single row that it has: the company keeps what it made itself, and gets nothing twice.
//
// Throws Error, naming the line, for anything that does not fit the table.
struct DataReleases {
    // The release that the table had before: 0 for a table made now.
    int from = 0;
    int to = std::numeric_limits<int>::max();
};
void LoadDataFile(const std::string& path, const TableSchema& table, Date today, DataReleases releases = {});

}  // namespace velonte
