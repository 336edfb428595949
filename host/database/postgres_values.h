#pragma once

#include <libpq-fe.h>

#include "host/database/connection.h"

// Statements and cells, to and from the way PostgreSQL writes them.
namespace velonte {

// Turns each `?` outside quotes and comments into $1, $2 and so on.
std::string NumberParameters(std::string_view sql);

// Numbers go with their type. A text goes without one, for the server to tell whether it is a date.
class PostgresParameters {
public:
    explicit PostgresParameters(Cells cells);
    PostgresParameters(const PostgresParameters&) = delete;
    PostgresParameters& operator=(const PostgresParameters&) = delete;

    int Count() const { return static_cast<int>(values_.size()); }
    const Oid* Types() const { return types_.data(); }
    const char* const* Values() const { return values_.data(); }

    // Differs whenever the types do.
    std::string_view Signature() const {
        return {reinterpret_cast<const char*>(types_.data()), types_.size() * sizeof(Oid)};
    }

private:
    void Add(Oid type, std::string text);

    std::vector<Oid> types_;
    std::vector<std::string> texts_;
    std::vector<const char*> values_;
};

// A field of the result's first row, as the kind of cell that SQLite gives for the same expression.
Cell PostgresCell(const PGresult* result, int column);

}  // namespace velonte
