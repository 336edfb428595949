#pragma once

#include <optional>
#include <string>

namespace velonte {

// How much each master counts when a posted line takes its job order, or its cost centre, from one of
// them. 0 leaves the master out.
struct PriorityGroup {
    int line = 0;
    int vehicle = 0;
    int driver = 0;
    int customer = 0;
    int item = 0;
};

// What is wrong with the first priority that is not from 0 to 5, or that another master of its group
// shares, taking the job orders' group first and each group's masters in the order of its members. Each
// master is checked in full before the next, so a repeat can come before a value out of range. Empty when
// all are sound.
std::optional<std::string> FirstPriorityFault(const PriorityGroup& jobOrderPriorities,
                                              const PriorityGroup& costCentrePriorities);

}  // namespace velonte
