/*
 * Tests how a waybill line gets its job order and cost centre from four masters: item, line,
 * vehicle and driver. The fixture stores the masters, each test sets priorities in the settings,
 * and a LineAllocation built from those settings picks the master whose value is used.
 */
#include "addon/waybills/line_allocation.h"

#include <gmock/gmock.h>

#include "addon/tables/driver.h"
#include "addon/tables/line.h"
#include "addon/tables/vehicle.h"
#include "host/erp/masters.h"
#include "tests/support/installed_tables.h"

namespace velonte {
namespace {

// Every master has a row X, so that mixing them up shows.
class Allocating : public testing::Test {
protected:
    Allocating() {
        auto item = WithKey<ItemRecord>("X");
        item.JobOrder = "item";
        item.CostCentre = "item";
        Insert(item);
        AddMaster<TOrbLinee>("line");
        AddMaster<TOrbAutomezzi>("vehicle");
        AddMaster<TOrbAutisti>("driver");
        // Found by its key but holds no job order, so a line priority of 5 still yields to the
        // vehicle's 3.
        Insert(WithKey<TOrbLinee>("BARE"));
    }

    template <class Master>
    static void AddMaster(const std::string& name) {
        auto master = WithKey<Master>("X");
        master.Commessa = name;
        // The suffix tells a cost centre from a job order of the same master.
        master.Centro = name + "C";
        Insert(master);
    }

    InstalledTables tables;
    TOrbParametri settings;
    const LineSources all{"X", "X", "X", "X"};
};

// Priorities and sources both run item, line, vehicle, driver. Zero or negative rules a master
// out, and at 4 against 4 the line beats the vehicle. An unknown or blank code is passed over: 2,
// 5, 3, 4 with only the item known gives the item.
TEST_F(Allocating, TheHighestPriorityThatHasAJobOrderWins) {
    const std::tuple<std::array<int, 4>, LineSources, std::string_view> cases[] = {
        {{0, 0, 0, 0}, all, ""},
        {{-1, 0, 0, 0}, all, ""},
        {{5, 4, 3, 2}, all, "item"},
        {{4, 5, 3, 2}, all, "line"},
        {{1, 2, 3, 4}, all, "driver"},
        {{0, 4, 4, 0}, all, "line"},
        {{2, 5, 3, 0}, {"X", "BARE", "X"}, "vehicle"},
        {{2, 5, 3, 4}, {"X", "UNKNOWN"}, "item"},
    };
    for (const auto& [priorities, sources, job] : cases) {
        // tuple_cat turns the array into a tuple, which tie can be assigned from.
        std::tie(settings.Com_Articolo, settings.Com_Linea, settings.Com_Automezzo, settings.Com_Autista) =
            std::tuple_cat(priorities);
        EXPECT_EQ(LineAllocation(settings).SelectLineJob(sources), job) << testing::PrintToString(priorities);
    }
}

TEST_F(Allocating, TheCostCentreHasItsOwnPrioritiesAndARunReadsEachMasterOnce) {
    settings.Com_Linea = 5;
    settings.CdC_Linea = 1;
    settings.CdC_Automezzo = 2;
    LineAllocation run(settings);
    EXPECT_EQ(run.SelectLineJob(all), "line");
    EXPECT_EQ(run.SelectLineCostCentre(all), "vehicleC");

    // The first run has already read this row and keeps answering from it; a new run finds it
    // gone.
    Delete(WithKey<TOrbLinee>("X"));
    EXPECT_EQ(run.SelectLineJob(all), "line");
    EXPECT_EQ(LineAllocation(settings).SelectLineJob(all), "");
}

}  // namespace
}  // namespace velonte
