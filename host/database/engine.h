#pragma once

#include <chrono>
#include <string_view>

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

// The troubles that a clerk meets often enough to be told in his own words what to do. The engine's own
// text follows, for whoever looks after the database.
enum class Trouble { FullDisk, ReadOnly, Busy, Timeout, LostConnection, NoPermission };

inline std::string Explain(Trouble trouble, std::string_view engineText) {
    const char* advice = "";
    switch (trouble) {
        case Trouble::FullDisk:
            advice = "Il disco del database è pieno: liberare spazio, poi ripetere l'operazione.";
            break;
        case Trouble::ReadOnly:
            advice =
                "Il database si può solo leggere: chiedere all'amministratore il permesso di scrivere, poi "
                "riavviare il programma.";
            break;
        case Trouble::Busy:
            advice = "Il database è occupato da un altro utente. Riprovare tra poco.";
            break;
        case Trouble::Timeout:
            advice =
                "Il database ha impiegato troppo tempo e l'operazione è stata interrotta: riprovare tra "
                "poco.";
            break;
        case Trouble::LostConnection:
            advice = "Il collegamento con il server del database si è interrotto. Riprovare tra poco.";
            break;
        case Trouble::NoPermission:
            advice =
                "L'utente non ha il permesso per questa operazione sul database: rivolgersi "
                "all'amministratore.";
            break;
    }
    return std::string(advice) + " (" + std::string(engineText) + ")";
}

// The first column of a query.
inline std::vector<std::string> QueryTexts(Connection& connection, const std::string& sql, Cells parameters) {
    std::vector<std::string> texts;
    connection.Query(sql, parameters,
                     [&](Cells row) { texts.emplace_back(std::get<std::string_view>(row[0])); });
    return texts;
}

}  // namespace velonte
