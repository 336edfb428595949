#pragma once

#include "addon/tables/dispatch_list.h"
#include "addon/tables/waybill.h"
#include "host/forms/hot_key_link.h"

// A number names a document only within its year, so these find nothing until they are given one.
namespace velonte {

// Keeps the waybills that still wait to go out: on no dispatch list, neither delivered nor in storage,
// and not gone on as a delivery loaded from them, as a pickup that became a delivery or a stored delivery
// taken out again.
void WhereWaitingToGoOut(TableCursor& query, const TOrbBollette& row);

class HKLOrbBollette : public Lookup<TOrbBollette, LongValue> {
public:
    HKLOrbBollette();

    void SetYearFilter(int year) { year_ = year; }
    void SetPickupFilter(bool pickups) { pickups_ = pickups; }
    // Leaves out the waybills that are on a dispatch list, and those that have no trip left to wait for.
    void SetUnlistedOnly(bool unlistedOnly) { unlistedOnly_ = unlistedOnly; }

protected:
    void DefineQuery(TableCursor& query) override;
    std::vector<const DataValue*> SummaryColumns() override;

private:
    int year_ = 0;
    bool pickups_ = false;
    bool unlistedOnly_ = false;
};

class HKLOrbDistinte : public Lookup<TOrbDistinte, LongValue> {
public:
    HKLOrbDistinte();

    void SetYearFilter(int year) { year_ = year; }

protected:
    void DefineQuery(TableCursor& query) override;
    std::vector<const DataValue*> SummaryColumns() override;

private:
    int year_ = 0;
};

}  // namespace velonte
