/*
 * Resolves the dotted names of a layout against the rows read for it, and converts values to
 * numbers or blanks. RowScope starts from the row at hand and moves outward through the enclosing
 * scopes; once a nested set is found, ValueWithin and RowsWithin follow the rest of the path down
 * through first rows. Names of sets and columns ignore case, but the words "count", "sum",
 * "position" and "first" do not. An unknown value name throws, while an unknown set of rows gives
 * null.
 */
#include "host/reports/report_data.h"

#include <charconv>
#include <optional>

#include "host/values/error.h"
#include "host/values/format.h"
#include "host/values/text.h"

namespace velonte {
namespace {

[[noreturn]] void FailUnknown(std::string_view name) {
    throw Error(HostFormatText("nome sconosciuto \"%s\".", name));
}

// The first name of a path, and what follows its dot.
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
    // "Contracts.Zones.count" gives "Contracts" and "Zones.count"; a path without a dot has an
    // empty rest.
    const std::size_t dot = path.find('.');
    return {path.substr(0, dot), dot == path.npos ? "" : path.substr(dot + 1)};
}

const RowSet* FindNested(const ReportRow& row, std::string_view name) {
    for (const RowSet& set : row.nested) {
        if (EqualsIgnoringCase(set.name, name)) return &set;
    }
    return nullptr;
}

std::optional<std::size_t> FindColumn(const RowSet& set, std::string_view name) {
    for (std::size_t column = 0; column < set.columns.size(); ++column) {
        if (EqualsIgnoringCase(set.columns[column], name)) return column;
    }
    return std::nullopt;
}

// Whole numbers add up to a whole number.
Operand Sum(const RowSet& set, std::string_view name) {
    const auto column = FindColumn(set, name);
    // The column is checked before the rows, so a wrong name fails even on an empty set.
    if (!column) FailUnknown(name);
    double sum = 0;
    bool whole = true;
    for (const ReportRow& row : set.rows) {
        const Operand& value = row.values[*column];
        sum += NumberOf(value);
        // A null adds nothing and keeps the sum whole: 2, null and 3 give the integer 5. One
        // fraction or text makes the result a double, and no rows give the integer 0.
        whole = whole && (value.IsNull() || std::holds_alternative<std::int64_t>(value.ToCell()));
    }
    return whole ? Operand(static_cast<std::int64_t>(sum)) : Operand(sum);
}

Operand ValueWithin(const RowSet& set, std::string_view path) {
    const auto [first, rest] = SplitPath(path);
    if (path == "count") return set.rows.size();
    if (first == "sum") return Sum(set, rest);
    if (const auto column = FindColumn(set, path))
        return set.rows.empty() ? Operand() : set.rows[0].values[*column];
    if (rest.empty()) FailUnknown(set.name + (path.empty() ? "" : ".") + std::string(path));
    // Without a row there is nowhere to look for a nested set, so a longer path reads as null
    // instead of failing. On an empty set "count" has already answered 0.
    if (set.rows.empty()) return {};
    const RowSet* nested = FindNested(set.rows[0], first);
    if (!nested) FailUnknown(first);
    return ValueWithin(*nested, rest);
}

const RowSet* RowsWithin(const RowSet* set, std::string_view path) {
    if (!set || path.empty()) return set;
    const auto [first, rest] = SplitPath(path);
    // An empty set on the way gives null, but one at the end of the path is returned as it is.
    return set->rows.empty() ? nullptr : RowsWithin(FindNested(set->rows[0], first), rest);
}

}  // namespace

const RowSet* RowScope::Rows(std::string_view path) const {
    const auto [first, rest] = SplitPath(path);
    if (const RowSet* nested = FindNested(set_.rows[index_], first)) return RowsWithin(nested, rest);
    // A column of this row hides a set of the same name further out, so the search stops there
    // with null.
    return outer_ && !FindColumn(set_, path) ? outer_->Rows(path) : nullptr;
}

Operand RowScope::Value(std::string_view path) const {
    const auto [first, rest] = SplitPath(path);
    const ReportRow& row = set_.rows[index_];
    // The position counts from 1. A set without a name, such as a part's, leaves both words to the
    // outer scope.
    if (path == "position" && !set_.name.empty()) return index_ + 1;
    if (path == "first" && !set_.name.empty()) return index_ == 0;
    // The row's own column is tried before a nested set, and the whole path is compared, so a
    // column whose name has a dot is found too.
    if (const auto column = FindColumn(set_, path)) return row.values[*column];
    if (const RowSet* nested = FindNested(row, first)) return ValueWithin(*nested, rest);
    // Inside a set, its name stands for the row at hand.
    if (const auto column = FindColumn(set_, rest); column && EqualsIgnoringCase(set_.name, first)) {
        return row.values[*column];
    }
    if (!outer_) FailUnknown(path);
    return outer_->Value(path);
}

bool IsBlank(const Operand& value) {
    const Cell cell = value.ToCell();
    const auto* text = std::get_if<std::string_view>(&cell);
    // A text is blank only when empty, so "0" is not blank, while the number 0 and null are.
    return text ? text->empty() : IsZero(NumberOf(value));
}

double NumberOf(const Operand& value) {
    const Cell cell = value.ToCell();
    if (const auto* whole = std::get_if<std::int64_t>(&cell)) return static_cast<double>(*whole);
    if (const auto* number = std::get_if<double>(&cell)) return *number;
    const auto* text = std::get_if<std::string_view>(&cell);
    double number = 0;
    // The whole text must be a number, with a point for decimals: "1.5" gives 1.5, but "1,5" stops
    // at the comma and throws. Null and an empty text count as 0.
    if (text && !text->empty() && std::from_chars(text->begin(), text->end(), number).ptr != text->end()) {
        throw Error(HostFormatText("\"%s\" non è un numero.", *text));
    }
    return number;
}

}  // namespace velonte
