#pragma once

#include "addon/tables/dispatch_list.h"
#include "addon/tables/waybill.h"
#include "host/forms/hot_key_link.h"

// A number names a document only within its year, so these find nothing until they are given one.
namespace velonte {

class HKLOrbBollette : public Lookup<TOrbBollette, LongValue> {
public:
    HKLOrbBollette();

    void SetYearFilter(int year) { year_ = year; }
    void SetPickupFilter(bool pickups) { pickups_ = pickups; }
    // Leaves out the waybills that are on a dispatch list.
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
