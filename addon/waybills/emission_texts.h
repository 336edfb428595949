#pragma once

#include "host/forms/strings.h"

// What the save of a waybill says when a document that it issues cannot be made.
namespace velonte::texts {

inline constexpr StringResource SalesDocumentNotStarted{
    31540, "La bolletta %s non è stata emessa: non è stato possibile iniziare il documento di vendita."};
inline constexpr StringResource StockMovementNotStarted{
    0x0660800D,
    "La bolletta %s non è stata registrata: non è stato possibile iniziare il movimento di magazzino."};

}  // namespace velonte::texts
