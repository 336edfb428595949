#include "host/database/connection.h"

#include <filesystem>
#include <regex>

#include "host/database/postgres_connection.h"
#include "host/database/sqlite_connection.h"

namespace velonte {
namespace {

// libpq takes a text with an equals sign in it for keywords and values, "host=server dbname=ditta".
bool IsKeywordAddress(const std::string& location) { return location.find('=') != std::string::npos; }

// "postgresql:/anna:segreto@server/ditta", "postgres//…" or "anna:segreto@server/ditta": a name that begins
// with a word and a colon, or with postgres and a slash, is an address that went wrong. Taken for a file's
// name, it would show in a message with its password.
bool LooksLikeAddress(const std::string& location) {
    static const std::regex scheme("^([A-Za-z][A-Za-z0-9+.-]*:|postgres(ql)?/).*", std::regex::icase);
    return std::regex_match(location, scheme) || location.find("://") != std::string::npos;
}

}  // namespace

bool IsServerAddress(const std::string& location) {
    return location.starts_with("postgresql://") || location.starts_with("postgres://") ||
           IsKeywordAddress(location);
}

std::string ShownLocation(const std::string& location) {
    if (IsServerAddress(location)) return DescribePostgresAddress(location);
    if (LooksLikeAddress(location)) return "?";
    return std::filesystem::path(location).filename().string();
}

std::unique_ptr<Connection> OpenConnection(const std::string& location) {
    if (IsServerAddress(location)) return OpenPostgres(location);
    if (LooksLikeAddress(location)) {
        throw SqlException(
            "L'indirizzo del database deve cominciare con postgresql:// oppure essere nella forma "
            "host=... dbname=...");
    }
    return OpenSqlite(location);
}

}  // namespace velonte
