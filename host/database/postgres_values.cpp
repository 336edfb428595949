/*
 * Translates statements and cells into PostgreSQL's text form, and fields of a result back into
 * cells. NumberParameters rewrites the placeholders, and PostgresParameters holds the types and
 * values that go with them in the same order. PostgresCell chooses the kind of cell by the type
 * that the server reports.
 */
#include "host/database/postgres_values.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

#include "host/values/text.h"

namespace velonte {
namespace {

// The server's built-in types, whose numbers never change.
enum TypeOid : Oid {
    // Zero leaves the type for the server to infer.
    Unknown = 0,
    Boolean = 16,
    BigInt = 20,
    SmallInt = 21,
    Integer = 23,
    Real = 700,
    DoublePrecision = 701,
    Numeric = 1700
};

// The length of the quoted text or comment that the SQL starts with, or else 1.
std::size_t TokenLength(std::string_view sql) {
    constexpr std::pair<std::string_view, std::string_view> Brackets[] = {
        {"'", "'"}, {"\"", "\""}, {"--", "\n"}, {"/*", "*/"}};
    for (const auto& [opening, closing] : Brackets) {
        if (!sql.starts_with(opening)) continue;
        // A doubled quote needs no special case: 'it''s' is read as two quoted texts side by side.
        // One that is never closed runs to the end of the SQL.
        const std::size_t end = sql.find(closing, opening.size());
        return end == std::string_view::npos ? sql.size() : end + closing.size();
    }
    return 1;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the text: "12.5" is no integer, and neither is one that overflows.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::string NumberParameters(std::string_view sql) {
    std::string numbered;
    int count = 0;
    while (!sql.empty()) {
        const std::string_view token = sql.substr(0, TokenLength(sql));
        sql.remove_prefix(token.size());
        if (token == "?") {
            // The spaces keep the number apart from what follows: a=?AND b='?' becomes a= $1 AND
            // b='?'.
            numbered += fmt::format(" ${} ", ++count);
        } else {
            numbered += token;
        }
    }
    return numbered;
}

PostgresParameters::PostgresParameters(Cells cells) {
    // The values point into the texts, which therefore must not move.
    texts_.reserve(cells.size());
    for (const Cell& cell : cells) {
        if (const auto* whole = std::get_if<std::int64_t>(&cell)) {
            Add(BigInt, std::to_string(*whole));
        } else if (const auto* number = std::get_if<double>(&cell)) {
            Add(DoublePrecision, fmt::to_string(*number));
        } else if (const auto* text = std::get_if<std::string_view>(&cell)) {
            Add(Unknown, WellFormed(*text));
        } else {
            // A null pointer is libpq's NULL. The type is still pushed, to keep both lists in
            // step.
            types_.push_back(Unknown);
            values_.push_back(nullptr);
        }
    }
}

void PostgresParameters::Add(Oid type, std::string text) {
    types_.push_back(type);
    // A short string keeps its characters inside itself, so growing texts_ would leave earlier
    // pointers dangling. The constructor reserves one place per cell, and at most one is used.
    values_.push_back(texts_.emplace_back(std::move(text)).c_str());
}

Cell PostgresCell(const PGresult* result, int column) {
    // Only row 0 is read, which suits results that arrive one row at a time.
    if (PQgetisnull(result, 0, column)) return {};
    const std::string_view text(PQgetvalue(result, 0, column),
                                static_cast<std::size_t>(PQgetlength(result, 0, column)));
    switch (PQftype(result, column)) {
        case Boolean:
            return std::int64_t{text == "t"};
        case SmallInt:
        case Integer:
        case BigInt:
        case Numeric:
            // A numeric "42" becomes an integer; "12.50", or a whole number beyond 64 bits, falls
            // through to a double.
            if (const auto whole = Parse<std::int64_t>(text)) return *whole;
            [[fallthrough]];
        case Real:
        case DoublePrecision:
            if (const auto number = Parse<double>(text)) return *number;
            [[fallthrough]];
        default:
            // Not a copy: the cell is good only while the result is.
            return text;
    }
}

}  // namespace velonte
