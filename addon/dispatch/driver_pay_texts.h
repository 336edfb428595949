/*
 * Holds the questions and messages of the runs that pay the drivers, each text with its resource
 * id. A text with %s is filled in the order in which the caller passes the values.
 */
#pragma once

#include "host/forms/strings.h"

// What the runs that pay the drivers say to the clerk.
namespace velonte::texts {

inline constexpr StringResource DriverTrialQuestion{
    31730,
    "Verrà eseguita una fatturazione di prova:\n"
    "le distinte verranno riepilogate, le fatture stampate, ma\n"
    "non saranno nè archiviate nè contabilizzate.\n"
    "Si desidera continuare?"};
inline constexpr StringResource InvoicingNoDrivers{31731, "Autisti non selezionati"};
inline constexpr StringResource InvoicingNoLists{31732, "Distinte non selezionate"};
inline constexpr StringResource InvoicingNothingToDo{31733, "Nessuna distinta da elaborare"};
// Takes the list's number and then its date, as ReportLocked passes them.
inline constexpr StringResource ListLocked{31734, "La distinta %s del %s è bloccata da un altro utente"};
inline constexpr StringResource InvoicingFatalError{31735, "Errore fatale"};
// Both runs.
inline constexpr StringResource ListAwaitsOutcome{
    31736, "La distinta %s del %s attende l'esito delle consegne, con i km al rientro: sarà pagata dopo."};

// Worded like the invoicing texts but under ids of their own, so a change to one set leaves the
// other as it is.
inline constexpr StringResource CommissionsNoDrivers{31780, "Autisti non selezionati"};
inline constexpr StringResource CommissionsNoLists{31781, "Distinte non selezionate"};
inline constexpr StringResource CommissionsNothingToDo{31782, "Nessuna distinta da elaborare"};
inline constexpr StringResource CommissionsFatalError{31783, "Errore fatale"};

}  // namespace velonte::texts
