#pragma once

#include <libpq-fe.h>

#include <unordered_map>

#include "host/database/postgres_values.h"

namespace velonte {

// One server process, from connecting until the line drops. Every failure is a SqlException.
class PostgresSession {
public:
    explicit PostgresSession(const std::string& address);

    bool IsAlive() const { return PQstatus(line_.get()) == CONNECTION_OK; }
    // A statement has failed, and the server takes nothing but a rollback.
    bool IsAborted() const { return PQtransactionStatus(line_.get()) == PQTRANS_INERROR; }

    // Prepares the statement when it first meets it. Rows are handed over as they arrive. Returns the
    // number of rows written.
    std::int64_t Run(const std::string& sql, Cells parameters, const RowHandler& onRow);
    // One statement that gives no rows, and is not kept.
    void RunOnce(const std::string& sql, Cells parameters);
    // Statements without parameters, all in one round trip.
    void RunScript(const char* sql);
    // A statement that is not kept. Returns the names of its columns.
    std::vector<std::string> Fetch(const char* sql, const RowHandler& onRow);

private:
    struct Release {
        void operator()(PGconn* line) const { PQfinish(line); }
        void operator()(PGresult* result) const { PQclear(result); }
    };
    using Result = std::unique_ptr<PGresult, Release>;

    const std::string& Prepared(const std::string& sql, const PostgresParameters& parameters);
    Result Receive(const RowHandler& onRow);
    Result Checked(Result result) const;

    std::unique_ptr<PGconn, Release> line_;
    std::unordered_map<std::string, std::string> statementNames_;
};

}  // namespace velonte
