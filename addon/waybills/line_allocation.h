#pragma once

#include <array>
#include <map>

#include "addon/tables/settings.h"

namespace velonte {

// The codes of the masters that can give an invoice line its job order and cost centre. An empty code
// takes no part, and neither does the customer.
struct LineSources {
    std::string_view item;
    std::string_view line;
    std::string_view vehicle;
    std::string_view driver;
};

// Chooses the job order and the cost centre of invoice lines: each comes from the master with the highest
// priority among those that have one, and is empty when none has.
//
// A master's row is read at most once, so keep one of these for one save or one invoicing run.
class LineAllocation {
public:
    explicit LineAllocation(const TOrbParametri& settings);

    std::string SelectLineJob(const LineSources& sources);
    std::string SelectLineCostCentre(const LineSources& sources);

private:
    // In this order they keep the choice among equal priorities.
    enum Source { Item, Line, Vehicle, Driver, SourceCount };
    using Priorities = std::array<int, SourceCount>;

    struct Allocation {
        std::string jobOrder;
        std::string costCentre;
    };

    std::string Select(const LineSources& sources, const Priorities& priorities,
                       std::string Allocation::*wanted);
    const Allocation& AllocationOf(Source source, std::string_view code);
    static Allocation ReadAllocation(Source source, std::string_view code);

    Priorities jobOrderPriorities_;
    Priorities costCentrePriorities_;
    std::array<std::map<std::string, Allocation, std::less<>>, SourceCount> known_;
};

}  // namespace velonte
