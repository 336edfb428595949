#pragma once

#include "host/database/connection.h"

namespace velonte {

// Opening leaves an existing file untouched. Record locks live in a second file beside it.
std::unique_ptr<Connection> OpenSqlite(const std::string& path);

}  // namespace velonte
