/*
 * Keeps one libpq line to the server, sends statements over it and turns failed answers into
 * exceptions. Run prepares a statement, sends it and lets Receive pass the rows to the handler;
 * Fetch shares Receive but skips the cache, and RunOnce and RunScript wait for the whole answer.
 * All of these paths end in Checked, which alone decides whether an answer succeeded. The answer
 * to one statement must be read to its end before the next is sent, since they share the line.
 */
#include "host/database/postgres_session.h"

#include <cstdlib>
#include <regex>

#include "host/database/engine.h"
#include "host/database/postgres_connection.h"
#include "host/values/format.h"
#include "host/values/text.h"

namespace velonte {
namespace {

// Whatever the server's defaults, dates come in ISO and doubles with all their digits. The keepalives
// free the locks of a machine that was switched off.
std::string SessionSettings() {
    // A wait for a lock that outlasts lock_timeout ends with SQLSTATE 55P03, which Checked reports
    // as DatabaseBusy. With standard_conforming_strings on, a backslash does not escape a quote,
    // as TokenLength presumes when it looks for the end of a text.
    return HostFormatText(
        "SET lock_timeout = '%ss'; SET DateStyle = ISO; SET extra_float_digits = 3;"
        "SET standard_conforming_strings = on; SET cursor_tuple_fraction = 1; SET jit = off;"
        "SET tcp_keepalives_idle = 30; SET tcp_keepalives_interval = 10; SET tcp_keepalives_count = 3",
        WriterWait.count());
}

// The address overrides what comes before it.
PGconn* Connect(const std::string& address) {
    // Matched by position with the values below; both lists end at the null. Of a keyword given
    // twice libpq keeps the last, so the order counts: a connect_timeout in the address replaces
    // the 10, but a client_encoding there gives way to the UTF8 that follows it.
    const char* const keywords[] = {"fallback_application_name",
                                    "connect_timeout",
                                    "keepalives_idle",
                                    "tcp_user_timeout",
                                    "dbname",
                                    "client_encoding",
                                    nullptr};
    const char* const values[] = {"velonte", "10", "30", "60000", address.c_str(), "UTF8", nullptr};
    // Makes libpq read dbname as a whole URI or keyword text, not just as a database name.
    constexpr int ExpandAddress = 1;
    return PQconnectdbParams(keywords, values, ExpandAddress);
}

bool IsWellFormed(const std::string& address) {
    PQconninfoOption* options = PQconninfoParse(address.c_str(), nullptr);
    const bool parsed = options != nullptr;
    // Takes null as well, so an address that failed to parse needs no branch of its own.
    PQconninfoFree(options);
    return parsed;
}

// libpq checks the values of some options before it looks for the server: "invalid sslmode value: …",
// "invalid integer value … for connection option "port"". Only the option's name is told.
std::optional<std::string> OptionRefused(const PGconn* line) {
    // Each alternative has its own group: a refused sslmode lands in the first, a port that is no
    // integer in the second.
    static const std::regex refusal(
        R"re(^invalid ([a-z_]+) value:|^invalid [a-z ]*value ".*" for connection option "([a-z_]+)")re");
    const std::string message = PQerrorMessage(line);
    std::smatch found;
    if (!std::regex_search(message, found, refusal)) return std::nullopt;
    return found[1].matched ? found[1].str() : found[2].str();
}

// libpq's own text is never shown: it quotes the address, and takes a password with an unescaped sign in
// it for a host, a port or a database.
std::string ExplainRefusal(const PGconn* line, const std::string& address) {
    if (!IsWellFormed(address)) return "L'indirizzo del database non è valido.";
    if (const auto option = OptionRefused(line)) {
        return HostFormatText(
            "Il valore dell'opzione %s nell'indirizzo del database non è valido: correggere l'indirizzo.",
            *option);
    }
    // A FATAL report comes from a server that was reached, so the advice turns from the address to
    // the credentials.
    const bool serverAnswered =
        std::string_view(PQerrorMessage(line)).find("FATAL") != std::string_view::npos;
    if (serverAnswered || PQconnectionNeedsPassword(line)) {
        return "Il server del database ha rifiutato il collegamento: controllare nome del database, utente e "
               "password, o riprovare tra poco.";
    }
    return "Il server del database non risponde: controllare l'indirizzo, o riprovare tra poco.";
}

// The view points into the result and is good only as long as that is. A field that is absent
// reads as empty.
std::string_view ErrorField(const PGresult* result, int field) {
    const char* text = PQresultErrorField(result, field);
    return text ? text : "";
}

// By the classes and codes of the server's SQLSTATE.
std::optional<Trouble> TroubleOf(std::string_view state) {
    // Whole classes go by their first two characters: "08006" is a lost connection, "28P01" a
    // missing permission. A state without a match is left to Checked's general message.
    if (state == "53100") return Trouble::FullDisk;
    if (state == "25006") return Trouble::ReadOnly;
    if (state == "40001" || state == "40P01") return Trouble::Busy;
    if (state == "57014") return Trouble::Timeout;
    if (state.starts_with("08") || state == "57P01" || state == "57P02" || state == "57P03")
        return Trouble::LostConnection;
    if (state == "42501" || state.starts_with("28")) return Trouble::NoPermission;
    return std::nullopt;
}

}  // namespace

std::string DescribePostgresAddress(const std::string& address) {
    PQconninfoOption* options = PQconninfoParse(address.c_str(), nullptr);
    if (!options) return "PostgreSQL";
    std::string host;
    std::string database;
    for (const PQconninfoOption* option = options; option->keyword; ++option) {
        const std::string_view keyword = option->keyword;
        if (!option->val) continue;
        // A host wins over a hostaddr whichever comes first; hostaddr only fills the gap.
        if (keyword == "host" || (keyword == "hostaddr" && host.empty())) host = option->val;
        if (keyword == "dbname") database = option->val;
    }
    PQconninfoFree(options);
    if (host.empty()) return database.empty() ? "PostgreSQL" : database;
    return host + "/" + database;
}

// A failed attempt also yields a PGconn to be freed. As line_ already owns it, the throw below
// releases it, after ExplainRefusal has read its message.
PostgresSession::PostgresSession(const std::string& address) : line_(Connect(address)) {
    if (!IsAlive()) throw SqlException(ExplainRefusal(line_.get(), address));
    // By default libpq prints the server's notices to stderr.
    PQsetNoticeProcessor(
        line_.get(), [](void*, const char*) {}, nullptr);
    RunScript(SessionSettings().c_str());
}

std::int64_t PostgresSession::Run(const std::string& sql, Cells parameters, const RowHandler& onRow) {
    const PostgresParameters sent(parameters);
    // The final 0 asks for the results as text, which is the form PostgresCell parses.
    PQsendQueryPrepared(line_.get(), Prepared(sql, sent).c_str(), sent.Count(), sent.Values(), nullptr,
                        nullptr, 0);
    // A command without a row count gives an empty text here, and so 0.
    return std::atoll(PQcmdTuples(Receive(onRow).get()));
}

void PostgresSession::RunOnce(const std::string& sql, Cells parameters) {
    const PostgresParameters sent(parameters);
    Checked(Result(PQexecParams(line_.get(), NumberParameters(sql).c_str(), sent.Count(), sent.Types(),
                                sent.Values(), nullptr, nullptr, 0)));
}

// The server stops at the first statement that fails, and PQexec returns the last result, so
// checking that one covers the script.
void PostgresSession::RunScript(const char* sql) { Checked(Result(PQexec(line_.get(), sql))); }

std::vector<std::string> PostgresSession::Fetch(const char* sql, const RowHandler& onRow) {
    PQsendQuery(line_.get(), sql);
    const Result result = Receive(onRow);
    std::vector<std::string> names;
    // The result that closes the rows still describes the columns, so the names are there even
    // when no row came.
    for (int column = 0; column < PQnfields(result.get()); ++column) {
        names.emplace_back(PQfname(result.get(), column));
    }
    return names;
}

// A prepared statement is tied to its parameter types, so they are part of the key: the same SQL
// with an integer and then a double is prepared twice. The reference holds until the cache is next
// emptied.
const std::string& PostgresSession::Prepared(const std::string& sql, const PostgresParameters& parameters) {
    std::string key = sql;
    key.append(1, '\0').append(parameters.Signature());
    if (const auto known = statementNames_.find(key); known != statementNames_.end()) return known->second;
    // The server forgets first and the map after it, so a failure in between leaves no forgotten
    // name in use. An aborted transaction would refuse the DEALLOCATE.
    if (statementNames_.size() >= MostCachedStatements && !IsAborted()) {
        RunScript("DEALLOCATE ALL");
        statementNames_.clear();
    }
    // Names leave the map only all together, so its size is always a free number: s0, s1, s2, and
    // s0 again after a clearing.
    std::string name = "s" + std::to_string(statementNames_.size());
    // Checked throws before the emplace below, so a statement that the server refused is never
    // cached.
    Checked(Result(PQprepare(line_.get(), name.c_str(), NumberParameters(sql).c_str(), parameters.Count(),
                             parameters.Types())));
    return statementNames_.emplace(std::move(key), std::move(name)).first->second;
}

// Reads the answer to its end even when the handler throws, which leaves the line ready for the next
// statement. One that could not be sent has no answer, and fails here.
PostgresSession::Result PostgresSession::Receive(const RowHandler& onRow) {
    // Has to come after the sending and before the first PQgetResult; otherwise libpq would gather
    // the whole result in memory.
    PQsetSingleRowMode(line_.get());
    Result last;
    std::exception_ptr handlerFailure;
    std::vector<Cell> row;
    while (Result result{PQgetResult(line_.get())}) {
        if (PQresultStatus(result.get()) != PGRES_SINGLE_TUPLE) {
            // An error halfway through the rows arrives here too, as the last result, and Checked
            // then reports it.
            last = std::move(result);
        } else if (!handlerFailure) {
            try {
                row.resize(static_cast<std::size_t>(PQnfields(result.get())));
                int column = 0;
                // Text cells point into this result, which is freed at the end of the turn; a
                // handler that keeps a text must copy it.
                for (Cell& cell : row) cell = PostgresCell(result.get(), column++);
                onRow(row);
            } catch (...) {
                handlerFailure = std::current_exception();
            }
        }
    }
    // The handler's own exception goes before any error of the server's.
    if (handlerFailure) std::rethrow_exception(handlerFailure);
    return Checked(std::move(last));
}

PostgresSession::Result PostgresSession::Checked(Result result) const {
    // A null result counts as a fatal error. It has no fields, so the reason then comes from the
    // line.
    const ExecStatusType status = PQresultStatus(result.get());
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return result;
    std::string reason(ErrorField(result.get(), PG_DIAG_MESSAGE_PRIMARY));
    if (reason.empty()) reason = Trim(PQerrorMessage(line_.get()));
    // Asked before the SQLSTATE, because a line that drops may leave no state behind.
    if (!IsAlive()) throw SqlException(Explain(Trouble::LostConnection, reason));

    const std::string_view state = ErrorField(result.get(), PG_DIAG_SQLSTATE);
    if (state == "55P03") throw DatabaseBusy(reason);
    if (const auto trouble = TroubleOf(state)) throw SqlException(Explain(*trouble, reason));
    throw SqlException(HostFormatText("Errore del database: %s", reason));
}

}  // namespace velonte
