#pragma once

#include <chrono>

#include "host/database/connection.h"

// What the connections to the two engines have in common.
namespace velonte {

constexpr std::chrono::seconds WriterWait{30};
constexpr std::size_t MostCachedStatements = 1000;

// The writer's turn did not come in time.
class DatabaseBusy : public SqlException {
public:
    DatabaseBusy() : SqlException("Il database è occupato da un altro utente. Riprovare tra poco.") {}
};

// An earlier statement of the transaction failed, and nothing but a rollback is left.
class TransactionLost : public SqlException {
public:
    TransactionLost() : SqlException("L'operazione è stata annullata da un errore del database.") {}
};

// The first column of a query.
inline std::vector<std::string> QueryTexts(Connection& connection, const std::string& sql, Cells parameters) {
    std::vector<std::string> texts;
    connection.Query(sql, parameters,
                     [&](Cells row) { texts.emplace_back(std::get<std::string_view>(row[0])); });
    return texts;
}

}  // namespace velonte
