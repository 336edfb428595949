#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace velonte {

// Every row of every table of the current database, as it stood when taken, so that a test can start the
// same story again from there.
class DatabaseSnapshot {
public:
    DatabaseSnapshot();

    // Writes back, in one transaction, each of these tables that is no longer as it was.
    void Restore(const std::set<std::string>& tables) const;

    // Each row of these tables that the database has lost, gained or changed since, as "Table had …",
    // "Table has …" or "Table key: Column old is now new".
    std::vector<std::string> Changed(const std::set<std::string>& tables) const;

private:
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
    using Row = std::vector<Value>;
    struct Table {
        std::string name;
        std::vector<std::string> columns;
        // Sorted, so that two readings compare whatever order the engine returned them in.
        std::vector<Row> rows;
    };

    static Table Rows(const std::string& name, const std::vector<std::string>& columns);
    static void Write(const Table& table);

    std::vector<Table> tables_;
};

}  // namespace velonte
