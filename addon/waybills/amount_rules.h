#pragma once

#include <vector>

#include "addon/tables/enumerations.h"

// What a waybill costs besides its freight, and how it all adds up. Every amount is in the waybill's
// currency.
namespace velonte {

struct CommissionTerms {
    double percent = 0;
    double floor = 0;
    // 0 for none. It wins over a floor that lies above it.
    double ceiling = 0;
};

// For collecting cash on delivery; not rounded.
double CodCommission(double cashOnDelivery, const CommissionTerms& terms);

// A threshold of 0 means never.
bool IsStampDutyDue(double cashOnDelivery, double threshold);

struct StorageTerms {
    double fixed = 0;
    int freeDays = 0;
    double perDay = 0;
    double perDayAndWeight = 0;
    RapportoKG weightUnit = RapportoKG::Kilograms;
};

// Not rounded.
double StorageCharge(const StorageTerms& terms, int daysStored, double weight);

struct WaybillAmounts {
    // A percentage of the freight or, without one, a fixed amount.
    struct Charge {
        double percent = 0;
        double amount = 0;
    };
    // It stays out of the taxable total, and has a VAT rate of its own.
    struct Outlay {
        double amount = 0;
        double vatRate = 0;
    };

    double freight = 0;
    // Handling, fixed fee, commission, pickup and storage together.
    double fees = 0;
    std::vector<Charge> charges;
    double iacPercent = 0;
    bool iacOnTaxableTotal = false;
    double vatRate = 0;
    // Cash on delivery, and what is collected for third parties.
    double collected = 0;
    Outlay advancedExpenses;
    Outlay stampDuty;
};

struct WaybillTotals {
    // The amount of each charge, in the order given.
    std::vector<double> charges;
    // Rounded when it is on the freight, not when it is on the taxable total.
    double iac = 0;
    double taxable = 0;
    double vat = 0;
    double document = 0;
    double toPay = 0;
};

WaybillTotals AddUp(const WaybillAmounts& amounts, int decimals);

}  // namespace velonte
