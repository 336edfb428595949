#include "host/database/postgres_connection.h"

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <utility>

#include "host/database/engine.h"
#include "host/database/postgres_session.h"

namespace velonte {
namespace {

// Each statement sees what was committed before it, and so the work of the writer that was waited for.
// A lock named by two numbers never meets a record's, which is named by one.
constexpr char BeginAsOnlyWriter[] =
    "BEGIN ISOLATION LEVEL READ COMMITTED; SELECT pg_advisory_xact_lock(22092, 1)";

// The same letters as UpperCase knows. The server's own idea of case depends on its locale.
std::string FoldCase(const std::string& expression) {
    return "translate(upper(CAST(" + expression + " AS text) COLLATE \"C\"), " +
           "'àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ', 'ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ')";
}

void IgnoreRow(Cells /*row*/) {}

// Locks as one parameter: an array in the server's text form.
template <class Locks>
std::string ArrayOf(const Locks& locks) {
    std::string list = "{";
    for (const std::int64_t lock : locks) {
        if (list.size() > 1) list += ',';
        list += std::to_string(lock);
    }
    return list + '}';
}

class PostgresConnection final : public Connection {
public:
    explicit PostgresConnection(const std::string& address) : address_(address), session_(address) {}

    void Query(const std::string& sql, Cells parameters, const RowHandler& onRow) override {
        Repeatable(onRow, [&](const RowHandler& handler) { session_.Run(sql, parameters, handler); });
    }

    // Never repeated, since a write whose answer was lost may have been made.
    std::int64_t Execute(const std::string& sql, Cells parameters) override {
        ReconnectIfLost();
        const std::int64_t written = session_.Run(sql, parameters, IgnoreRow);
        ReleaseUnwantedLocks();
        return written;
    }

    // The server declares a cursor for nothing but a single query, and whatever the functions that it calls
    // might change is refused or rolled back.
    std::vector<std::string> QueryReadOnly(const std::string& sql, Cells parameters,
                                           const RowHandler& onRow) override {
        const char* enter =
            inTransaction_ ? "SAVEPOINT reading; SET TRANSACTION READ ONLY" : "BEGIN READ ONLY";
        const char* leave = inTransaction_ ? "ROLLBACK TO reading; RELEASE reading" : "ROLLBACK";
        std::vector<std::string> names;
        Repeatable(onRow, [&](const RowHandler& handler) {
            session_.RunScript(enter);
            try {
                session_.RunOnce("DECLARE reading NO SCROLL CURSOR FOR " + sql, parameters);
                names = session_.Fetch("FETCH ALL FROM reading", handler);
            } catch (...) {
                session_.RunScript(leave);
                throw;
            }
            session_.RunScript(leave);
        });
        return names;
    }

    void BeginWrite() override {
        try {
            Repeatable([&] { session_.RunScript(BeginAsOnlyWriter); });
        } catch (const SqlException&) {
            Rollback();
            throw;
        }
        inTransaction_ = true;
    }

    void Commit() override {
        // The server would answer with a rollback, and call it a success.
        if (session_.IsAborted()) throw TransactionLost();
        const bool wasAlive = session_.IsAlive();
        try {
            session_.RunScript("COMMIT");
        } catch (const SqlException&) {
            if (!wasAlive || session_.IsAlive()) throw;
            throw SqlException(
                "Il collegamento con il server del database si è interrotto. Prima di riprovare, controllare "
                "se "
                "l'operazione è stata registrata.");
        }
        inTransaction_ = false;
    }

    void Rollback() noexcept override {
        inTransaction_ = false;
        try {
            session_.RunScript("ROLLBACK");
        } catch (const SqlException&) {
            return;  // The transaction and the locks went with the line.
        }
        ReleaseUnwantedLocks();
    }

    // The server counts how often a lock is taken, so one that is held only has its line checked.
    bool TryLock(std::int64_t lock) override {
        const Cell id = lock;
        Repeatable([&] {
            if (locks_.contains(lock)) return session_.RunScript("SELECT");
            session_.Run("SELECT WHERE pg_try_advisory_lock(?)", {&id, 1},
                         [&](Cells) { locks_.insert(lock); });
        });
        return locks_.contains(lock);
    }

    // One round trip for the lot. The server goes down the list and stops at the first lock refused, as
    // TryLock would one after the other; a lock already held would count twice on the server, and such a
    // list is taken one lock at a time.
    std::size_t TryLockEach(std::span<const std::int64_t> locks) override {
        if (locks.size() < 2 ||
            std::ranges::any_of(locks, [&](std::int64_t lock) { return locks_.contains(lock); }))
            return Connection::TryLockEach(locks);
        const std::string list = ArrayOf(locks);
        const Cell ids = std::string_view(list);
        std::size_t taken = 0;
        Repeatable([&] {
            session_.Run(
                "WITH RECURSIVE wanted AS (SELECT CAST(? AS bigint[]) AS locks), "
                "asked(place, taken) AS (SELECT 0, true UNION ALL "
                "SELECT place + 1, pg_try_advisory_lock(locks[place + 1]) FROM asked, wanted "
                "WHERE taken AND place < cardinality(locks)) "
                "SELECT count(*) - 1 FROM asked WHERE taken",
                {&ids, 1},
                [&](Cells row) { taken = static_cast<std::size_t>(std::get<std::int64_t>(row[0])); });
        });
        locks_.insert(locks.begin(), locks.begin() + static_cast<std::ptrdiff_t>(taken));
        return taken;
    }

    void Unlock(std::int64_t lock) noexcept override {
        unwantedLocks_.insert(locks_.extract(lock));
        ReleaseUnwantedLocks();
    }

    // One round trip for the lot, where each lock given back alone takes one of its own.
    void UnlockEach(std::span<const std::int64_t> locks,
                    const std::set<std::int64_t>& /*held*/) noexcept override {
        for (const std::int64_t lock : locks) unwantedLocks_.insert(locks_.extract(lock));
        ReleaseUnwantedLocks();
    }

    std::vector<std::string> TableNames() override {
        return QueryTexts(*this, "SELECT tablename FROM pg_tables WHERE schemaname = current_schema()", {});
    }

    std::vector<std::string> ColumnNames(const std::string& table) override {
        const Cell name = table;
        return QueryTexts(*this,
                          "SELECT attname FROM pg_attribute WHERE attrelid = to_regclass(quote_ident(?)) "
                          "AND attnum > 0 AND NOT attisdropped ORDER BY attnum",
                          {&name, 1});
    }

    std::string ColumnType(DataType type) const override {
        switch (type) {
            case DataType::String:
                return "text COLLATE \"C\"";
            case DataType::Date:
                return "date";
            case DataType::Integer:
            case DataType::Long:
            case DataType::Bool:
                return "integer";
            case DataType::Enum:
                return "bigint";
            default:
                return "double precision";
        }
    }

    std::string TableOptions() const override { return ""; }

    // As a subquery, the pattern is folded once and not for each row.
    std::string LikeCondition(const std::string& column) const override {
        return FoldCase(column) + " LIKE (SELECT " + FoldCase("?") + ")";
    }

private:
    bool MustReconnect() const { return !inTransaction_ && !session_.IsAlive(); }

    // The locks went with the line, and the forms that hold them take them back on the new one at once,
    // unless somebody else was quicker. They are kept when the server is still away, for the next try.
    void ReconnectIfLost() {
        if (!MustReconnect()) return;
        session_ = PostgresSession(address_);
        unwantedLocks_.clear();
        const std::set<std::int64_t> held = std::exchange(locks_, {});
        try {
            for (const std::int64_t lock : held) {
                const Cell id = lock;
                session_.Run("SELECT WHERE pg_try_advisory_lock(?)", {&id, 1},
                             [&](Cells) { locks_.insert(lock); });
            }
        } catch (const SqlException&) {
            locks_.insert(held.begin(), held.end());
            throw;
        }
    }

    // A line that dropped while idle shows only when it is next used. Work that writes nothing is then done
    // again on a new one, unless the caller has already had some of its rows.
    void Repeatable(const RowHandler& onRow, const std::function<void(const RowHandler&)>& work) {
        ReconnectIfLost();
        bool gaveRows = false;
        try {
            work([&](Cells row) {
                gaveRows = true;
                onRow(row);
            });
        } catch (const SqlException&) {
            if (gaveRows || !MustReconnect()) throw;
            ReconnectIfLost();
            work(onRow);
        }
    }

    void Repeatable(const std::function<void()>& work) {
        Repeatable(IgnoreRow, [&](const RowHandler&) { work(); });
    }

    // An aborted transaction takes no statement, so what is unlocked during one waits for its rollback.
    // All of them go in one statement, as an array in the text form of the server's.
    void ReleaseUnwantedLocks() noexcept {
        if (unwantedLocks_.empty() || session_.IsAborted()) return;
        try {
            const std::string list = ArrayOf(unwantedLocks_);
            const Cell ids = std::string_view(list);
            session_.Run("SELECT pg_advisory_unlock(lock) FROM unnest(CAST(? AS bigint[])) AS lock",
                         {&ids, 1}, IgnoreRow);
            unwantedLocks_.clear();
        } catch (const SqlException&) {
            // They are tried again after the next write, if they have not gone with the line.
        } catch (const std::bad_alloc&) {
            // So they are when there is memory for their list.
        }
    }

    std::string address_;
    PostgresSession session_;
    bool inTransaction_ = false;
    std::set<std::int64_t> locks_;
    std::set<std::int64_t> unwantedLocks_;
};

}  // namespace

std::unique_ptr<Connection> OpenPostgres(const std::string& address) {
    return std::make_unique<PostgresConnection>(address);
}

}  // namespace velonte
