#pragma once

#include <vector>

#include "addon/tables/dispatch_list.h"
#include "addon/tables/driver.h"

namespace velonte {

// What a driver is paid by, all in one currency.
struct DriverRates {
    double perKilometre = 0;
    // Of each waybill's freight.
    double freightPercent = 0;
    double perPickup = 0;
    double perDelivery = 0;
};

// A row of a dispatch list. A waybill that no longer exists carried nothing.
struct DriverStop {
    bool pickup = false;
    bool waybillExists = false;
    long parcels = 0;
    double weight = 0;
    double volume = 0;
    double taxedWeight = 0;
    double freight = 0;
};

// What a driver did on one dispatch list, and what he earned for it.
struct DriverFee {
    double kilometres = 0;
    int pickups = 0;
    int deliveries = 0;
    long parcels = 0;
    double weight = 0;
    double volume = 0;
    double taxedWeight = 0;
    double fee = 0;
};

// Unrounded. An odometer read lower on return than at departure, as when the return was never read,
// counts no kilometres.
DriverFee WorkOutDriverFee(double kmAtStart, double kmAtEnd, const DriverRates& rates,
                           const std::vector<DriverStop>& stops);

// The fee of the list in the company's currency, rounded to it: the driver's rates and each waybill's
// freight are brought into it at the rates of the list's date. Throws Error when a rate is missing.
DriverFee DriverFeeOf(const TOrbDistinte& list, const TOrbAutisti& driver);

}  // namespace velonte
