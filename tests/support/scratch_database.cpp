/*
 * Gives each test a temporary folder and a database named after it, and runs the server statements
 * that create, cut off and drop that database. When VELONTE_TEST_POSTGRES is unset or empty, the
 * database is a SQLite file in the folder instead. The folder must exist before the database and
 * outlive it, since the database's name is read from the folder's path.
 */
#include "tests/support/scratch_database.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "host/database/connection.h"

namespace velonte {
namespace {

std::string ServerAddress() {
    const char* address = std::getenv("VELONTE_TEST_POSTGRES");
    return address ? address : "";
}

// Connects to the database that the server address itself names, since PostgreSQL refuses to drop
// a database from a session of its own.
void Administer(const std::string& sql) { OpenConnection(ServerAddress())->Execute(sql, {}); }

}  // namespace

ScratchFolder::ScratchFolder() : path_(std::filesystem::temp_directory_path() / "velonte-XXXXXX") {
    // mkdtemp replaces the X characters in path_ itself, which then holds the real folder name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::Write(const std::string& name, const std::string& content) const {
    std::ofstream(Path(name), std::ios::binary) << content;
    return Path(name);
}

ScratchDatabase::ScratchDatabase() {
    if (IsPostgres()) Administer("CREATE DATABASE \"" + Name() + "\" STRATEGY FILE_COPY");
}

ScratchDatabase::~ScratchDatabase() {
    try {
        // FORCE ends sessions still open, which would otherwise make the drop fail.
        if (IsPostgres()) Administer("DROP DATABASE \"" + Name() + "\" WITH (FORCE)");
    } catch (const SqlException& error) {
        std::cerr << error.what() << '\n';
    }
}

bool ScratchDatabase::IsPostgres() { return !ServerAddress().empty(); }

std::string ScratchDatabase::Location() const {
    if (!IsPostgres()) return folder_.Path("company.db");
    const std::string server = ServerAddress();
    // The dbname parameter overrides the database in the URL's path, so
    // `/postgres?host=F&dbname=NAME` opens NAME.
    return server + (server.find('?') == std::string::npos ? "?" : "&") + "dbname=" + Name();
}

std::string ScratchDatabase::KeywordLocation(const std::string& password) const {
    if (!IsPostgres()) return "";
    // postgresql://velonte@/postgres?host=FOLDER&port=5432&dbname=NAME
    const std::string url = Location();
    const std::size_t at = url.find('@');
    std::string keywords = "user=" + url.substr(url.find("://") + 3, at - url.find("://") - 3);
    std::string query = url.substr(url.find('?') + 1);
    // The URL above becomes `user=velonte host=FOLDER port=5432 dbname=NAME`, without the path's
    // database.
    for (std::size_t start = 0; start <= query.size();) {
        const std::size_t end = std::min(query.find('&', start), query.size());
        keywords += " " + query.substr(start, end - start);
        start = end + 1;
    }
    return keywords + " password='" + password + "'";
}

void ScratchDatabase::StopServer() const {
    // New connections are barred first, or a client could reconnect after its session was ended.
    Administer("ALTER DATABASE \"" + Name() + "\" ALLOW_CONNECTIONS false");
    Administer("SELECT pg_terminate_backend(pid, 30000) FROM pg_stat_activity WHERE datname = '" + Name() +
               "'");
}

std::string ScratchDatabase::NameSessions(std::string& location) {
    if (location.find("://") == std::string::npos) return "";
    static std::atomic<int> programs = 0;
    // The process id separates test programs running at once, the counter the calls within one:
    // velonte-test-4242-1, then velonte-test-4242-2.
    std::string name = "velonte-test-" + std::to_string(getpid()) + "-" + std::to_string(++programs);
    location += (location.find('?') == std::string::npos ? "?" : "&") + ("application_name=" + name);
    return name;
}

void ScratchDatabase::EndSessions(const std::string& name) {
    if (name.empty()) return;
    Administer("SELECT pg_terminate_backend(pid, 30000) FROM pg_stat_activity WHERE application_name = '" +
               name + "'");
}

void ScratchDatabase::StartServer() const {
    Administer("ALTER DATABASE \"" + Name() + "\" ALLOW_CONNECTIONS true");
}

// No other test has a folder of this name.
std::string ScratchDatabase::Name() const {
    // The path ends in a slash, which parent_path strips: /tmp/velonte-a1B2c3/ gives
    // velonte-a1B2c3.
    return std::filesystem::path(folder_.Path("")).parent_path().filename();
}

}  // namespace velonte
