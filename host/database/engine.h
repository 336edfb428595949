#pragma once

#include <chrono>
#include <string_view>

#include "host/database/connection.h"

// What the connections to the two engines have in common.
namespace velonte {

constexpr std::chrono::seconds WriterWait{30};
constexpr std::size_t MostCachedStatements = 1000;

// An earlier statement of the transaction failed, and nothing but a rollback is left.
class TransactionLost : public SqlException {
public:
    TransactionLost() : SqlException("L'operazione è stata annullata da un errore del database.") {}
};

// The troubles that a clerk meets often enough to be told in his own words what to do. The engine's own
// text follows, for whoever looks after the database.
enum class Trouble { FullDisk, ReadOnly, Busy, Timeout, LostConnection, NoPermission };

inline std::string_view AdviceFor(Trouble trouble) {
    switch (trouble) {
        case Trouble::FullDisk:
            return "Il disco del database è pieno: liberare spazio, poi ripetere l'operazione.";
        case Trouble::ReadOnly:
            return "Il database si può solo leggere: chiedere all'amministratore il permesso di scrivere, "
                   "poi "
                   "riavviare il programma.";
        case Trouble::Busy:
            return "Il database è occupato da un altro utente. Riprovare tra poco.";
        case Trouble::Timeout:
            return "Il database ha impiegato troppo tempo e l'operazione è stata interrotta: riprovare tra "
                   "poco.";
        case Trouble::LostConnection:
            return "Il collegamento con il server del database si è interrotto. Riprovare tra poco.";
        case Trouble::NoPermission:
            return "L'utente non ha il permesso per questa operazione sul database: rivolgersi "
                   "all'amministratore.";
    }
    return "Errore del database.";
}

inline std::string Explain(Trouble trouble, std::string_view engineText) {
    return std::string(AdviceFor(trouble)) + " (" + std::string(engineText) + ")";
}

// The writer's turn did not come in time.
class DatabaseBusy : public SqlException {
public:
    explicit DatabaseBusy(std::string_view engineText) : SqlException(Explain(Trouble::Busy, engineText)) {}
};

// The first column of a query.
inline std::vector<std::string> QueryTexts(Connection& connection, const std::string& sql, Cells parameters) {
    std::vector<std::string> texts;
    connection.Query(sql, parameters,
                     [&](Cells row) { texts.emplace_back(std::get<std::string_view>(row[0])); });
    return texts;
}

}  // namespace velonte
