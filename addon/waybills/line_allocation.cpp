/*
 * Picks the job order and the cost centre of an invoice line by ranking the item, line, vehicle
 * and driver with priorities from the settings. Both choices run through Select, which differs
 * only in the priorities and the member pointer it is given. Rows already read stay in known_,
 * which both choices share.
 */
#include "addon/waybills/line_allocation.h"

#include "addon/tables/driver.h"
#include "addon/tables/line.h"
#include "addon/tables/vehicle.h"
#include "host/erp/masters.h"

namespace velonte {

LineAllocation::LineAllocation(const TOrbParametri& settings)
    : jobOrderPriorities_{settings.Com_Articolo, settings.Com_Linea, settings.Com_Automezzo,
                          settings.Com_Autista},
      costCentrePriorities_{settings.CdC_Articolo, settings.CdC_Linea, settings.CdC_Automezzo,
                            settings.CdC_Autista} {}

std::string LineAllocation::SelectLineJob(const LineSources& sources) {
    return Select(sources, jobOrderPriorities_, &Allocation::jobOrder);
}

std::string LineAllocation::SelectLineCostCentre(const LineSources& sources) {
    return Select(sources, costCentrePriorities_, &Allocation::costCentre);
}

std::string LineAllocation::Select(const LineSources& sources, const Priorities& priorities,
                                   std::string Allocation::*wanted) {
    // The order must match Source, as it does for the priorities in the constructor, because the
    // enumerator indexes both arrays.
    const std::array codes{sources.item, sources.line, sources.vehicle, sources.driver};
    std::string chosen;
    int bestPriority = 0;
    for (const Source source : {Item, Line, Vehicle, Driver}) {
        // A priority of 0 or less shuts a source out, and a tie keeps the earlier one. With 2, 3,
        // 3, 1 the line beats the vehicle, but if the line offers nothing its 3 is not recorded
        // and the vehicle wins.
        if (priorities[source] <= bestPriority || codes[source].empty()) continue;
        const std::string& offered = AllocationOf(source, codes[source]).*wanted;
        if (offered.empty()) continue;
        chosen = offered;
        bestPriority = priorities[source];
    }
    return chosen;
}

const LineAllocation::Allocation& LineAllocation::AllocationOf(Source source, std::string_view code) {
    auto& known = known_[source];
    // A code without a row is remembered too, as an empty allocation. References into the map stay
    // valid as it grows.
    if (const auto found = known.find(code); found != known.end()) return found->second;
    return known.emplace(code, ReadAllocation(source, code)).first->second;
}

LineAllocation::Allocation LineAllocation::ReadAllocation(Source source, std::string_view code) {
    const auto allocationOf = [](const auto& master) {
        return master ? Allocation{master->Commessa.Get(), master->Centro.Get()} : Allocation{};
    };
    if (source == Line) return allocationOf(Find<TOrbLinee>(code));
    if (source == Vehicle) return allocationOf(Find<TOrbAutomezzi>(code));
    if (source == Driver) return allocationOf(Find<TOrbAutisti>(code));
    const auto item = Find<ItemRecord>(code);
    return item ? Allocation{item->JobOrder.Get(), item->CostCentre.Get()} : Allocation{};
}

}  // namespace velonte
