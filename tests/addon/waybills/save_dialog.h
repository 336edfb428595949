#pragma once

#include "addon/resources/confirm_operations_dialog.h"
#include "tests/support/clerk.h"

namespace velonte {

// Saves the waybill on screen and only stores it: the save's dialog is answered with every follow-up
// operation that it offers unticked.
inline Clerk& StoreOnly(Clerk& clerk) {
    namespace box = ids::confirm_operations;
    clerk.Save();
    for (const int offered : {box::Emetti, box::Movimenta, box::Stampa}) {
        if (clerk.Flag(offered) && !clerk.IsLocked(offered)) clerk.Set(offered, false);
    }
    return clerk.Ok();
}

}  // namespace velonte
