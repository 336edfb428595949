/*
 * Makes, copies and drops named databases, either as files in a scratch folder or on a PostgreSQL
 * server. Create and Copy first remove what stands under the target name. Databases made on the
 * server are listed in databases_, from which the destructor drops them.
 */
#include "bench/copies.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "host/database/connection.h"

namespace velonte::bench {
namespace {

std::string Server() {
    const char* address = std::getenv("VELONTE_TEST_POSTGRES");
    if (!address) throw std::runtime_error("no PostgreSQL server in VELONTE_TEST_POSTGRES");
    return address;
}

void Administer(const std::string& sql) { OpenConnection(Server())->Execute(sql, {}); }

// The scratch folder's name goes in front, which keeps runs apart on a shared server: with a
// folder path of /tmp/x7/, "rows" becomes x7_rows.
std::string DatabaseName(const ScratchFolder& folder, const std::string& name) {
    return std::filesystem::path(folder.Path("")).parent_path().filename().string() + "_" + name;
}

}  // namespace

Copies::Copies(bool postgres) : postgres_(postgres) {
    // Called for its exception alone, so that a missing setting shows at once.
    if (postgres_) Server();
}

Copies::~Copies() {
    // Loops over a copy, because Remove erases from databases_.
    for (const std::string& name : std::vector(databases_)) Remove(name);
}

std::string Copies::Location(const std::string& name) const {
    if (!postgres_) return folder_.Path(name + ".db");
    const std::string server = Server();
    return server + (server.find('?') == std::string::npos ? "?" : "&") +
           "dbname=" + DatabaseName(folder_, name);
}

std::string Copies::Create(const std::string& name) {
    Remove(name);
    if (postgres_) {
        Administer("CREATE DATABASE \"" + DatabaseName(folder_, name) + "\" STRATEGY FILE_COPY");
        databases_.push_back(name);
    }
    return Location(name);
}

void Copies::Copy(const std::string& from, const std::string& to) {
    Remove(to);
    if (postgres_) {
        Administer("CREATE DATABASE \"" + DatabaseName(folder_, to) + "\" TEMPLATE \"" +
                   DatabaseName(folder_, from) + "\" STRATEGY FILE_COPY");
        databases_.push_back(to);
    } else {
        std::filesystem::copy_file(Location(from), Location(to));
    }
}

void Copies::Analyze(const std::string& name) {
    if (postgres_) OpenConnection(Location(name))->Execute("ANALYZE", {});
}

void Copies::Remove(const std::string& name) {
    if (postgres_) {
        Administer("DROP DATABASE IF EXISTS \"" + DatabaseName(folder_, name) + "\" WITH (FORCE)");
        std::erase(databases_, name);
    } else {
        // A journal left behind would be taken for that of the next database under this name.
        // Removing a file that does not exist is no error.
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            std::filesystem::remove(Location(name) + suffix);
    }
}

}  // namespace velonte::bench
