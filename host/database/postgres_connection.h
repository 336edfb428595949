#pragma once

#include "host/database/connection.h"

namespace velonte {

// The address is a libpq URI or a text of libpq's keywords. It may hold a password, so no part of it
// ever shows in a message.
//
// A connection that was lost is made again by the next statement outside a transaction. The transaction
// that was open fails, and the record locks are gone until they are taken again.
std::unique_ptr<Connection> OpenPostgres(const std::string& address);

// The server and the database that the address names, as "server/ditta", without user or password.
std::string DescribePostgresAddress(const std::string& address);

}  // namespace velonte
