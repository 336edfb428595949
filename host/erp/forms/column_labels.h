#pragma once

#include "host/database/schema.h"

namespace velonte {

// What a form calls a column, in Italian. A column name means the same in every table, but for the few
// that a table gives a meaning of its own. Throws std::logic_error for a column that has no label, so that
// a form showing it cannot open.
std::string_view ColumnLabel(const TableSchema& table, const Column& column);

}  // namespace velonte
