/*
 * Keeps the wording of the waybill invoicing together: numbered resources for questions and
 * messages, and the opening of the summary line printed on an invoice.
 */
#pragma once

#include "host/forms/strings.h"

// What the waybill invoicing says to the clerk.
namespace velonte::texts {

inline constexpr StringResource TrialQuestion{31560,
                                              "Verrà eseguita una fatturazione di prova:\n"
                                              "le bollette verranno riepilogate, le fatture stampate, ma\n"
                                              "non saranno nè archiviate nè contabilizzate.\n"
                                              "Si desidera continuare?"};
inline constexpr StringResource NoCustomers{31561, "Clienti non selezionati"};
inline constexpr StringResource NoWaybills{31562, "Bollette non selezionate"};
inline constexpr StringResource NothingToInvoice{31564, "Nessuna bolletta da elaborare"};
// ReportLocked fills the two places in this order, number and then date, so a new wording must
// keep both.
inline constexpr StringResource WaybillLocked{31565, "La bolletta %s del %s è bloccata da un altro utente"};
inline constexpr StringResource FatalError{31566, "Errore fatale"};

// The final space matters: AddSummaryLines appends the month directly, giving "nel mese di:
// Marzo".
inline constexpr std::string_view SummaryLine = "Viaggi effettuati per vostro conto nel mese di: ";

}  // namespace velonte::texts
