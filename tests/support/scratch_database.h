#pragma once

#include <string>

namespace velonte {

// A folder of its own for one test, removed with all that is in it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string Path(const std::string& name) const { return path_ + "/" + name; }

    // Returns the file's path.
    std::string Write(const std::string& name, const std::string& content) const;

private:
    std::string path_;
};

// The place of an empty database for one test, removed afterwards. It is on the PostgreSQL server that
// scripts/with-postgres names in the environment, or else a SQLite file.
class ScratchDatabase {
public:
    ScratchDatabase();
    ~ScratchDatabase();

    static bool IsPostgres();

    // For OpenConnection and --database.
    std::string Location() const;
    // On PostgreSQL, the same database in libpq's other form, "host=… dbname=…", with that password.
    std::string KeywordLocation(const std::string& password) const;

    // On PostgreSQL only. For this database the server goes away, dropping every connection, and comes back.
    void StopServer() const;
    void StartServer() const;
    // On PostgreSQL, names the sessions that a program will open at the location, and returns the name,
    // unique on the server; empty on SQLite.
    static std::string NameSessions(std::string& location);
    // The server ends now the sessions of that name, of a program that has ended, and their locks, as it
    // would on its own a moment later, once it saw the program's connections closed.
    static void EndSessions(const std::string& name);

private:
    std::string Name() const;

    ScratchFolder folder_;
};

}  // namespace velonte
