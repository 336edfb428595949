#pragma once

#include "addon/resources/confirm_operations_dialog.h"
#include "tests/support/clerk.h"

namespace velonte {

// Answers the save's open dialog with every follow-up operation that it offers unticked.
inline Clerk& AnswerStoreOnly(Clerk& clerk) {
    namespace box = ids::confirm_operations;
    for (const int offered : {box::Emetti, box::Movimenta, box::Stampa}) {
        if (clerk.Flag(offered) && !clerk.IsLocked(offered)) clerk.Set(offered, false);
    }
    return clerk.Ok();
}

// Saves the waybill on screen and only stores it.
inline Clerk& StoreOnly(Clerk& clerk) { return AnswerStoreOnly(clerk.Save()); }

}  // namespace velonte
