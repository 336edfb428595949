#pragma once

#include "host/forms/strings.h"

// What the save of a waybill says when a document that it issues cannot be made, or the waybill that it
// was loaded from has gone to another delivery or left storage.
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

}  // namespace velonte::texts
