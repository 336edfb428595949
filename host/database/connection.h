#pragma once

#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "host/values/data_value.h"
#include "host/values/error.h"

namespace velonte {

class SqlException : public Error {
public:
    using Error::Error;
};

using Cells = std::span<const Cell>;

// The cells last only for the call, and the handler must not use the connection.
using RowHandler = std::function<void(Cells row)>;

// One user's line to a database engine. Statements mark each parameter with `?` and quote their names
// with double quotes; they are prepared once. Every failure is a SqlException.
class Connection {
public:
    virtual ~Connection() = default;

    virtual void Query(const std::string& sql, Cells parameters, const RowHandler& onRow) = 0;

    // Returns the number of rows written.
    virtual std::int64_t Execute(const std::string& sql, Cells parameters) = 0;

    // Runs a query that came from outside the program, refusing anything but one statement that only
    // reads. Returns the names of its columns.
    virtual std::vector<std::string> QueryReadOnly(const std::string& sql, Cells parameters,
                                                   const RowHandler& onRow) = 0;

    // Opens a transaction as the only writer, waiting up to 30 seconds for its turn.
    virtual void BeginWrite() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() noexcept = 0;

    // Outside a transaction, the reads up to EndReading may see the database as it stood at the first of
    // them, on an engine that then does them for less than each alone. Nothing is written in between.
    virtual void BeginReading() {}
    virtual void EndReading() noexcept {}

    // A lock that other connections see, and that dies with this one. It is never waited for, and taking
    // it again while holding it succeeds without counting.
    virtual bool TryLock(std::int64_t lock) = 0;
    // Takes the locks in their order, as TryLock one after the other, up to the first that somebody else
    // holds; returns how many were taken, and none after them is. An engine that can do it in fewer calls
    // than one a lock does.
    virtual std::size_t TryLockEach(std::span<const std::int64_t> locks) {
        std::size_t taken = 0;
        while (taken < locks.size() && TryLock(locks[taken])) ++taken;
        return taken;
    }
    virtual void Unlock(std::int64_t lock) noexcept = 0;
    // Gives back several locks at once; an engine that can do it in fewer calls than one a lock does.
    // `held` is every lock that the session holds, those given back among them, which stay held.
    virtual void UnlockEach(std::span<const std::int64_t> locks,
                            const std::set<std::int64_t>& /*held*/) noexcept {
        for (const std::int64_t lock : locks) Unlock(lock);
    }

    // The clerk may read the company and not change it: its file, or the folder or disk it is on, is not
    // his to write. A write fails with the engine's message.
    virtual bool IsReadOnly() const { return false; }

    // Closes the line and, when opening it made a new database, removes that database again with all that
    // lies beside it, so that a company which could not be set up leaves nothing behind.
    virtual void Abandon() noexcept {}

    virtual std::vector<std::string> TableNames() = 0;
    virtual std::vector<std::string> ColumnNames(const std::string& table) = 0;

    // Where the engines' SQL differs.
    virtual std::string ColumnType(DataType type) const = 0;
    virtual std::string TableOptions() const = 0;
    // Matches the column with one parameter, ignoring case; a backslash escapes.
    virtual std::string LikeCondition(const std::string& column) const = 0;
};

// The location is a PostgreSQL address, as a postgresql:// URL or as libpq's keywords and values
// ("host=server dbname=ditta"), or else the name of a file. An address may hold a password, and so is
// never shown whole. A missing file is created; an existing one that is not a company is refused untouched,
// and so is one with a second name (a hard link) or anything but a plain file. One that the clerk may not
// write is opened to be read only.
std::unique_ptr<Connection> OpenConnection(const std::string& location);

// True when the location is an address on a server rather than a file.
bool IsServerAddress(const std::string& location);

// What may be shown of a location, in a title or a status bar: the file's name, or the server and the
// database, never a password.
std::string ShownLocation(const std::string& location);

}  // namespace velonte
