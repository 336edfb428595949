/*
 * Works out what a waybill costs besides its freight, as plain arithmetic on the values passed in.
 * AddUp builds the totals in order: charges, then the IAC surcharge, taxable total, VAT and amount
 * to pay, each step using the rounded results before it.
 */
#include "addon/waybills/amount_rules.h"

#include <algorithm>

#include "addon/waybills/freight_rules.h"

namespace velonte {
namespace {

double PercentOf(double amount, double percent) { return amount * percent / 100; }

double WithVat(const WaybillAmounts::Outlay& outlay, int decimals) {
    const double net = RoundDecimals(outlay.amount, decimals);
    return net + RoundDecimals(PercentOf(net, outlay.vatRate), decimals);
}

}  // namespace

double CodCommission(double cashOnDelivery, const CommissionTerms& terms) {
    // The floor applies even when nothing is collected. With 1 per cent of 200, a floor of 5 and a
    // ceiling of 4, the result is 4.
    const double commission = std::max(PercentOf(cashOnDelivery, terms.percent), terms.floor);
    return IsZero(terms.ceiling) ? commission : std::min(commission, terms.ceiling);
}

bool IsStampDutyDue(double cashOnDelivery, double threshold) {
    // The tolerance makes an amount equal to the threshold count as reaching it, despite binary
    // fractions.
    return threshold >= Epsilon && cashOnDelivery > threshold - Epsilon;
}

double StorageCharge(const StorageTerms& terms, int daysStored, double weight) {
    // Without the lower bound of 0, a stay shorter than the free days would reduce the fixed
    // charge.
    const int days = std::max(0, daysStored - terms.freeDays);
    return terms.fixed + days * terms.perDay +
           days * InWeightUnit(weight, terms.weightUnit) * terms.perDayAndWeight;
}

WaybillTotals AddUp(const WaybillAmounts& amounts, int decimals) {
    const auto round = [&](double amount) { return RoundDecimals(amount, decimals); };
    WaybillTotals totals;
    double sum = amounts.freight + amounts.fees;
    for (const auto& [percent, amount] : amounts.charges) {
        totals.charges.push_back(IsZero(percent) ? amount : round(PercentOf(amounts.freight, percent)));
        sum += totals.charges.back();
    }
    // With freight 100, fees 10 and a charge of 5 per cent, a 2 per cent surcharge is 2.30 on the
    // sum of 115, but 2.00 on the freight.
    totals.iac = amounts.iacOnTaxableTotal ? PercentOf(round(sum), amounts.iacPercent)
                                           : round(PercentOf(amounts.freight, amounts.iacPercent));
    totals.taxable = round(sum + totals.iac);
    totals.vat = round(PercentOf(totals.taxable, amounts.vatRate));
    totals.document = totals.taxable + totals.vat;
    totals.toPay = totals.document + amounts.collected + WithVat(amounts.advancedExpenses, decimals) +
                   WithVat(amounts.stampDuty, decimals);
    return totals;
}

}  // namespace velonte
