/*
 * Checks the arithmetic behind a waybill's amounts with plain figures, without a database or a
 * form: the commission, the stamp duty, the storage charge and the totals that AddUp builds from
 * freight, fees and charges.
 */
#include "addon/waybills/amount_rules.h"

#include <gmock/gmock.h>

namespace velonte {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;

TEST(AmountRules, TheCommissionStaysBetweenFloorAndCeiling) {
    EXPECT_EQ(CodCommission(1000, {.percent = 2, .floor = 5, .ceiling = 50}), 20);
    // Without a ceiling the floor of 25 stands; where the floor lies above the ceiling, as 25 over
    // 15, the ceiling wins.
    EXPECT_EQ(CodCommission(1000, {.percent = 2, .floor = 25}), 25);
    EXPECT_EQ(CodCommission(1000, {.percent = 2, .floor = 25, .ceiling = 15}), 15);
}

TEST(AmountRules, StampDutyIsDueFromTheThresholdOn) {
    EXPECT_FALSE(IsStampDutyDue(77.46, 77.47));
    // A hair below the threshold, as sums of doubles come out, counts as having reached it. A
    // threshold of 0 switches the duty off.
    EXPECT_TRUE(IsStampDutyDue(77.47 - 1e-10, 77.47));
    EXPECT_FALSE(IsStampDutyDue(5000, 0));
}

TEST(AmountRules, StorageIsChargedForTheDaysBeyondTheFreeOnes) {
    StorageTerms terms{.fixed = 5, .freeDays = 3, .perDay = 2, .perDayAndWeight = 0.5};
    // Seven days beyond the three free ones: 5 + 7 × 2 + 7 × 20 × 0.5 = 89. Fewer days than the
    // free ones never lower the fixed part.
    EXPECT_DOUBLE_EQ(StorageCharge(terms, 10, 20), 89);
    EXPECT_DOUBLE_EQ(StorageCharge(terms, 3, 20), 5);
    EXPECT_DOUBLE_EQ(StorageCharge(terms, -4, 20), 5);
    terms.weightUnit = RapportoKG::TenKilograms;
    // The weight of 20 now counts as 2 units: 5 + 14 + 7 = 26. In quintals it is 0.2, which gives
    // 19.7.
    EXPECT_DOUBLE_EQ(StorageCharge(terms, 10, 20), 26);
    terms.weightUnit = RapportoKG::Quintals;
    EXPECT_DOUBLE_EQ(StorageCharge(terms, 10, 20), 19.7);
}

TEST(AmountRules, IacIsOnTheFreightOrOnTheTaxableTotal) {
    WaybillAmounts amounts{.freight = 100,
                           .fees = 17,
                           .charges = {{.percent = 5, .amount = 99}},
                           .iacPercent = 10,
                           .vatRate = 20,
                           .collected = 500,
                           .advancedExpenses = {.amount = 10},
                           .stampDuty = {.amount = 1.81}};
    WaybillTotals totals = AddUp(amounts, 2);
    // The percentage prevails over the amount: 5 % of 100, not 99.
    EXPECT_THAT(totals.charges, ElementsAre(5));
    EXPECT_THAT((std::array{totals.iac, totals.taxable, totals.vat, totals.document, totals.toPay}),
                ElementsAre(10, 132, DoubleEq(26.40), DoubleEq(158.40), DoubleEq(670.21)));

    amounts.iacOnTaxableTotal = true;
    amounts.iacPercent = 10.1;
    totals = AddUp(amounts, 2);
    // 10.1 % of 122. The IAC is handed back unrounded, but enters the taxable total as 12.32.
    EXPECT_DOUBLE_EQ(totals.iac, 12.322);
    EXPECT_DOUBLE_EQ(totals.taxable, 134.32);
}

TEST(AmountRules, EveryAmountIsRoundedBeforeItIsAdded) {
    const WaybillTotals totals = AddUp({.freight = 10.05,
                                        .charges = {{.percent = 10}, {.percent = 10}, {.amount = 3}},
                                        .iacPercent = 10,
                                        .vatRate = 22,
                                        .advancedExpenses = {1.245, 10},
                                        .stampDuty = {0.25, 22}},
                                       2);
    EXPECT_THAT(totals.charges, ElementsAre(1.01, 1.01, 3));
    // 1.005 becomes 1.01 three times, twice as a charge and once as the IAC: 10.05 + 1.01 + 1.01 +
    // 3 + 1.01. Rounding only the sum would give 16.07.
    EXPECT_DOUBLE_EQ(totals.taxable, 16.08);
    EXPECT_DOUBLE_EQ(totals.vat, 3.54);
    // The VAT on the expenses is taken from the rounded 1.25, so 0.125 becomes 0.13; from 1.245 it
    // would be 0.12.
    EXPECT_DOUBLE_EQ(totals.toPay, 19.62 + 1.25 + 0.13 + 0.25 + 0.06);
}

}  // namespace
}  // namespace velonte
