/*
 * Searches depth first, an item before those inside it, so the first match in declaration order
 * wins.
 */
#include "host/forms/dialog_resource.h"

namespace velonte {

const DialogItem* DialogItem::Find(int controlId) const {
    if (id == controlId) return this;
    for (const DialogItem& item : items) {
        if (const DialogItem* found = item.Find(controlId)) return found;
    }
    return nullptr;
}

}  // namespace velonte
