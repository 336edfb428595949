#pragma once

#include <functional>

#include "host/forms/hot_key_link.h"

namespace velonte {

// The record that holds a code, asked for at each look-up: the form's record, or a row of a grid. A code
// may need the columns beside it, as a party needs its kind.
using CodeHolder = std::function<const SqlRecord&()>;

// The lookup of the master row that a code names, and the description of the row that it finds.
struct CodeLink {
    std::unique_ptr<HotKeyLink> lookup;
    StringValue* description;
};

using MakeCodeLink = CodeLink (*)(CodeHolder holder);

// What makes the lookup for the code in that column; null when the column names no row of a master. A
// column name names the same master in every table, but for the few that a table gives a meaning of its
// own.
MakeCodeLink CodeLinkOf(const TableSchema& table, const Column& column);
// Whether the link finds a customer or a supplier, whose description is its name.
bool NamesAParty(MakeCodeLink link);

}  // namespace velonte
