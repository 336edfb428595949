/*
 * Finds the rows that keep a given row from being deleted. Catalogs enter their tables through
 * KnowTable in a list guarded by a mutex. RowsNaming goes through the tables it is given, turns
 * their references into SQL conditions and runs one count for a table that can name the row.
 * DescribeNamings makes the result into a text for the clerk.
 */
#include "host/database/references.h"

#include <mutex>
#include <stdexcept>

#include "host/database/database.h"
#include "host/values/text.h"

namespace velonte {
namespace {

// The condition under which a row of the table names `row` through the reference, with its parameters;
// none when the reference can name no such row.
std::optional<std::string> NamingCondition(const TableSchema& table, const Reference& reference,
                                           const SqlRecord& row, std::vector<Cell>& parameters) {
    const auto key = row.Schema().Key();
    // The parts are matched with the key columns by position, so both lists must be equally long.
    if (reference.parts.size() != key.size()) {
        throw std::logic_error("a reference of " + table.name + " names " + row.Schema().name +
                               " by other than its key");
    }
    std::vector<std::string> equalities;
    std::vector<Cell> cells;
    for (std::size_t part = 0; part < key.size(); ++part) {
        const DataValue& value = row.Value(key[part]);
        if (const auto column = reference.parts[part].column) {
            equalities.push_back(table.columns[*column].quotedName + " = ?");
            cells.push_back(value.ToCell());
        } else if (Operand(value) != reference.parts[part].value) {
            return std::nullopt;
        }
    }
    // Added only once all parts have passed, so that a reference given up halfway leaves no
    // parameter without its question mark.
    parameters.insert(parameters.end(), cells.begin(), cells.end());
    return "(" + Join(equalities, " AND ") + ")";
}

}  // namespace

namespace {

std::mutex knownTablesMutex;
std::vector<const TableSchema*> knownTables;

}  // namespace

void KnowTable(const TableSchema& table) {
    const std::lock_guard lock(knownTablesMutex);
    for (const TableSchema* known : knownTables) {
        // The first schema registered under a name stays. Only its address is kept, so it must
        // live as long as the list is used.
        if (known->name == table.name) return;
    }
    knownTables.push_back(&table);
}

std::vector<const TableSchema*> KnownTables() {
    const std::lock_guard lock(knownTablesMutex);
    // A copy, so that the caller walks it without holding the mutex.
    return knownTables;
}

bool CanBeBlank(const Column& column) {
    return column.type != DataType::Bool && column.type != DataType::Enum;
}

std::vector<Naming> RowsNaming(const SqlRecord& row, std::span<const TableSchema* const> tables) {
    const TableSchema& named = row.Schema();
    std::vector<Naming> namings;
    for (const TableSchema* table : tables) {
        std::vector<std::string> conditions;
        std::vector<Cell> parameters;
        for (const Reference& reference : table->references) {
            if (reference.kind != Reference::Kind::Uses || reference.named().name != named.name) continue;
            if (auto condition = NamingCondition(*table, reference, row, parameters))
                conditions.push_back(std::move(*condition));
        }
        if (conditions.empty()) continue;

        // One query with OR counts a row once even when it names the row through two references.
        // The outer brackets make the exclusion added below hold for all of them.
        std::string sql =
            "SELECT COUNT(*) FROM " + table->quotedName + " WHERE (" + Join(conditions, " OR ") + ")";
        if (table->name == named.name) {
            sql += " AND NOT (" + named.keyCondition + ")";
            // These come last, as their question marks do in the SQL.
            for (const Cell& cell : row.KeyCells()) parameters.push_back(cell);
        }
        std::int64_t count = 0;
        Database::Current().Query(sql, parameters,
                                  [&](Cells cells) { count = std::get<std::int64_t>(cells[0]); });
        if (count > 0) namings.push_back({table, count});
    }
    return namings;
}

std::string DescribeNamings(const std::vector<Naming>& namings) {
    std::vector<std::string> parts;
    for (const Naming& naming : namings)
        parts.push_back(naming.table->caption + " (" + std::to_string(naming.rows) + ")");
    return Join(parts, ", ");
}

}  // namespace velonte
