#pragma once

#include "host/forms/strings.h"

// What the save of a waybill says when a document that it issues cannot be made, or the waybill that it
// was loaded from has gone to another delivery or left storage; and what it asks of a delivery that its
// contract did not price.
namespace velonte::texts {

inline constexpr StringResource SalesDocumentNotStarted{
    31540, "La bolletta %s non è stata emessa: non è stato possibile iniziare il documento di vendita."};
inline constexpr StringResource StockMovementNotStarted{
    0x0660800D,
    "La bolletta %s non è stata registrata: non è stato possibile iniziare il movimento di magazzino."};
inline constexpr StringResource SourceTakenMeanwhile{
    31517,
    "La bolletta %s è già stata caricata nella bolletta di consegna %s: il salvataggio non è possibile."};
inline constexpr StringResource SourceNoLongerStored{
    31518, "La bolletta %s non è più in giacenza: il salvataggio non è possibile."};

inline constexpr StringResource ZoneNotInContract{
    31519,
    "Il nolo è zero: la zona '%s' non è nel contratto '%s' del cliente '%s'.\n"
    "Aggiungere la zona al contratto, o scrivere il nolo negli Importi.\n\n"
    "Registrare la bolletta con nolo zero?"};
inline constexpr StringResource ZonePricedAtNothing{
    31520,
    "Il nolo è zero: il contratto '%s' del cliente '%s' non dà prezzo a questa spedizione nella zona '%s'.\n"
    "Correggere la zona nel contratto, o scrivere il nolo negli Importi.\n\n"
    "Registrare la bolletta con nolo zero?"};

}  // namespace velonte::texts
