/*
 * Checks two groups of priorities and returns the text of the first fault, or nothing. A table of
 * member pointers pairs each priority with its Italian wording, so one loop serves both groups.
 */
#include "addon/masters/priority_check.h"

#include <algorithm>
#include <array>

namespace velonte {
namespace {

constexpr int HighestPriority = 5;

struct Member {
    int PriorityGroup::*priority;
    const char* master;
};

constexpr std::array<Member, 5> Members{{
    {&PriorityGroup::line, "della linea"},
    {&PriorityGroup::vehicle, "dell'automezzo"},
    {&PriorityGroup::driver, "dell'autista"},
    {&PriorityGroup::customer, "del cliente"},
    {&PriorityGroup::item, "dell'articolo"},
}};

std::optional<std::string> FirstFault(const PriorityGroup& group, const char* assignment) {
    for (const Member& member : Members) {
        const int priority = group.*member.priority;
        const std::string subject =
            std::string("La priorità ") + member.master + " per l'assegnazione " + assignment;
        if (priority < 0 || priority > HighestPriority) return subject + " deve essere compresa tra 0 e 5!";
        // Comparing the member pointers leaves out the master itself, whose value would otherwise
        // match its own.
        const auto sharesIt = [&](const Member& other) {
            return other.priority != member.priority && group.*other.priority == priority;
        };
        if (priority > 0 && std::ranges::any_of(Members, sharesIt)) return subject + " è duplicata!";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FirstPriorityFault(const PriorityGroup& jobOrderPriorities,
                                              const PriorityGroup& costCentrePriorities) {
    if (auto fault = FirstFault(jobOrderPriorities, "della commessa")) return fault;
    return FirstFault(costCentrePriorities, "del centro di costo");
}

}  // namespace velonte
