/*
 * Checks the yearly number series: NextNumber previews, TakeNumber stores, and a series without a
 * counter row starts at 1.
 */
#include "addon/tables/numbering.h"

#include <gmock/gmock.h>

#include "host/database/rows.h"
#include "tests/support/installed_tables.h"

namespace velonte {
namespace {

using enum TipoId;

class Numbering : public testing::Test {
    // Built anew for each test, so the series start without a row.
    InstalledTables tables_;
};

TEST_F(Numbering, APreviewWritesNothingAndEachSeriesAndYearCountsAlone) {
    EXPECT_EQ(NextNumber(2005, SeriesDeliveryWaybill), 1);
    EXPECT_FALSE(Find<TOrbIdentificatori>(2005, SeriesDeliveryWaybill));

    EXPECT_EQ(TakeNumber(2005, SeriesDeliveryWaybill, MakeDate(2005, 3, 15)), 1);
    EXPECT_EQ(NextNumber(2005, SeriesDeliveryWaybill), 2);
    EXPECT_EQ(TakeNumber(2005, SeriesDeliveryWaybill, MakeDate(2005, 3, 10)), 2);
    // The date is that of the last number taken, even where it is earlier than the one before.
    EXPECT_EQ(Find<TOrbIdentificatori>(2005, SeriesDeliveryWaybill).value().UltimaData,
              MakeDate(2005, 3, 10));

    EXPECT_EQ(TakeNumber(2005, SeriesPickupWaybill, MakeDate(2005, 3, 15)), 1);
    EXPECT_EQ(TakeNumber(2006, SeriesDeliveryWaybill, MakeDate(2006, 1, 2)), 1);
}

TEST_F(Numbering, ASaveThatRollsBackGivesItsNumberBack) {
    {
        // Left without a commit, so its destructor undoes the counter row and the next preview is
        // 1 again.
        Transaction refused;
        EXPECT_EQ(TakeNumber(2005, SeriesDispatchList, MakeDate(2005, 3, 15)), 1);
    }
    EXPECT_EQ(NextNumber(2005, SeriesDispatchList), 1);
}

TEST_F(Numbering, AnExhaustedSeriesNeverWrapsRound) {
    auto counter = WithKey<TOrbIdentificatori>(2005, SeriesDispatchList);
    // The largest signed 32-bit value: one more would overflow, so both calls throw.
    counter.UltimoNumero = 2147483647;
    Insert(counter);
    EXPECT_THROW(NextNumber(2005, SeriesDispatchList), Error);
    EXPECT_THROW(TakeNumber(2005, SeriesDispatchList, MakeDate(2005, 3, 15)), Error);
}

}  // namespace
}  // namespace velonte
