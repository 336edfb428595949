/*
 * Finds handlers by id: a command with no handler is disabled, one with no condition is enabled,
 * and a change nobody handles is ignored.
 */
#include "host/forms/command_target.h"

namespace velonte {

bool CommandTarget::Enables(int command) const {
    const auto entry = commands_.find(command);
    return entry != commands_.end() && (!entry->second.isEnabled || entry->second.isEnabled());
}

void CommandTarget::NotifyChanged(int control) {
    if (const auto entry = changeHandlers_.find(control); entry != changeHandlers_.end()) entry->second();
}

}  // namespace velonte
