#include "host/database/connection.h"

#include "host/database/postgres_connection.h"
#include "host/database/sqlite_connection.h"

namespace velonte {

std::unique_ptr<Connection> OpenConnection(const std::string& location) {
    if (location.starts_with("postgresql://") || location.starts_with("postgres://"))
        return OpenPostgres(location);
    // Taken for a file's name, a mistyped address would show in a message with its password.
    if (location.find("://") != std::string::npos) {
        throw SqlException("L'indirizzo del database deve cominciare con postgresql://");
    }
    return OpenSqlite(location);
}

}  // namespace velonte
