/*
 * Works out what a driver earns for one dispatch list. DriverFeeOf loads the rows and their
 * waybills and converts the amounts to the company's currency, then WorkOutDriverFee does the sums
 * on plain numbers without touching the database. Rounding comes last, on the total.
 */
#include "addon/dispatch/driver_fee.h"

#include "addon/tables/dispatch_row.h"
#include "addon/tables/waybill.h"
#include "host/database/cursor.h"
#include "host/database/rows.h"
#include "host/erp/core_application.h"
#include "host/erp/currencies.h"

namespace velonte {

// From 1000 to 1120 km at 0.50 gives 60, a freight of 200 at 10 percent adds 20, and one pickup at
// 5 brings the fee to 85.
DriverFee WorkOutDriverFee(double kmAtStart, double kmAtEnd, const DriverRates& rates,
                           const std::vector<DriverStop>& stops) {
    DriverFee fee;
    fee.kilometres = std::max(kmAtEnd - kmAtStart, 0.0);
    fee.fee = fee.kilometres * rates.perKilometre;
    for (const DriverStop& stop : stops) {
        // Counted before the waybill is checked, so a stop whose waybill is gone still earns its
        // pickup or delivery rate.
        ++(stop.pickup ? fee.pickups : fee.deliveries);
        if (!stop.waybillExists) continue;
        fee.parcels += stop.parcels;
        fee.weight += stop.weight;
        fee.volume += stop.volume;
        fee.taxedWeight += stop.taxedWeight;
        fee.fee += stop.freight * rates.freightPercent / 100;
    }
    fee.fee += fee.pickups * rates.perPickup + fee.deliveries * rates.perDelivery;
    return fee;
}

DriverFee DriverFeeOf(const TOrbDistinte& list, const TOrbAutisti& driver) {
    const auto inCompanyCurrency = [&](std::string_view currency, double amount) {
        return CoreApplication::ConvertAmount(currency, amount, list.Data, "");
    };
    const DriverRates rates{.perKilometre = inCompanyCurrency(driver.Divisa.Get(), driver.ImportoKm),
                            .freightPercent = driver.PercNolo,
                            .perPickup = inCompanyCurrency(driver.Divisa.Get(), driver.ImportoRitiro),
                            .perDelivery = inCompanyCurrency(driver.Divisa.Get(), driver.ImportoConsegna)};
    std::vector<DriverStop> stops;
    for (const TOrbDistinteRighe& row : DetailsOf<TOrbDistinteRighe>(list)) {
        DriverStop& stop = stops.emplace_back(DriverStop{.pickup = row.Ritiro.Get()});
        const auto waybill = Find<TOrbBollette>(row.AnnoBolletta, row.IdBolletta, row.Ritiro);
        if (!waybill) continue;
        stop.waybillExists = true;
        stop.parcels = waybill->NumeroColli;
        stop.weight = waybill->Peso;
        stop.volume = waybill->Volume;
        stop.taxedWeight = waybill->PesoTassato;
        stop.freight = inCompanyCurrency(waybill->Divisa.Get(), waybill->Nolo);
    }
    DriverFee fee = WorkOutDriverFee(list.KmIniziali, list.KmFinali, rates, stops);
    // Rounded once at the end, so that small parts are not lost: at two decimals, two parts of
    // 0.004 would each round to 0, but their sum rounds to 0.01.
    fee.fee = CurrencyRounder("").Round(fee.fee);
    return fee;
}

}  // namespace velonte
