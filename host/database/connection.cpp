#include "host/database/connection.h"

#include "host/database/sqlite_connection.h"

namespace velonte {

std::unique_ptr<Connection> OpenConnection(const std::string& location) { return OpenSqlite(location); }

}  // namespace velonte
