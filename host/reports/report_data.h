#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/database/operand.h"

// What a layout has read, and how its names reach it. Names ignore case, because the engines do not
// agree on the case of a column that is not quoted.
namespace velonte {

struct ReportRow;

struct RowSet {
    std::string name;
    std::vector<std::string> columns;
    std::vector<ReportRow> rows;
};

struct ReportRow {
    std::vector<Operand> values;
    std::vector<RowSet> nested;
};

// One row, within the rows that enclose it. A name is looked for from the inside out, and one that is
// nowhere throws Error.
class RowScope {
public:
    RowScope(const RowSet& set, std::size_t index, const RowScope* outer)
        : set_(set), index_(index), outer_(outer) {}

    // Nothing when the path names a value.
    const RowSet* Rows(std::string_view path) const;

    // "Column", "position", "first", "Set.Column" (of its first row), "Set.count" or "Set.sum.Column".
    Operand Value(std::string_view path) const;

private:
    const RowSet& set_;
    std::size_t index_;
    const RowScope* outer_;
};

// Nothing, an empty text or zero.
bool IsBlank(const Operand& value);

// Nothing counts as zero. Throws Error for a text that is no number.
double NumberOf(const Operand& value);

}  // namespace velonte
