#pragma once

#include <vector>

#include "host/database/cursor.h"

namespace velonte {

// Every row of the record's table, in the order of its key.
template <class Record>
std::vector<Record> All() {
    Record record;
    return ReadAll(TableCursor(record).OrderByKey(Direction::Ascending), record);
}

}  // namespace velonte
