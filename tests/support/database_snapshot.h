#pragma once

#include <string>
#include <variant>
#include <vector>

namespace velonte {

// Every row of every table of the current database, as it stood when taken, so that a test can start the
// same story again from there.
class DatabaseSnapshot {
public:
    DatabaseSnapshot();

    // Writes back, in one transaction, each table that is no longer as it was.
    void Restore() const;

    // Each row that the database has lost or gained since, as "Table had …" or "Table has …".
    std::vector<std::string> Changed() const;

private:
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
    using Row = std::vector<Value>;
    struct Table {
        std::string name;
        std::vector<std::string> columns;
        // Sorted, so that two readings compare whatever order the engine returned them in.
        std::vector<Row> rows;
    };

    static Table Read(const std::string& name);
    static void Write(const Table& table);

    std::vector<Table> tables_;
};

}  // namespace velonte
