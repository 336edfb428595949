/*
 * Checks the value types and the free functions beside them: rounding, parsing and formatting of
 * numbers, dates and texts. The parsers hand back an empty optional for text they refuse, while
 * assigning a value that is out of range throws Error. Most tests run a table of inputs through
 * one function, with the input streamed into many checks so that a failure names its row.
 */
#include "host/values/values.h"

#include <gtest/gtest.h>

#include <limits>

#include "host/values/error.h"
#include "host/values/format.h"

namespace velonte {
namespace {

// The double nearest to 1.005 lies slightly below it, so scaling and rounding the binary value
// could give 1.00. The expected 1.01 follows the decimal digits as written, while 1.00499 must
// still go down.
TEST(Numbers, RoundHalfAwayFromZeroOnTheDecimalValue) {
    const struct {
        double value;
        int decimals;
        double rounded;
    } cases[] = {{1.005, 2, 1.01},   {-1.005, 2, -1.01}, {2.675, 2, 2.68},
                 {1.00499, 2, 1.00}, {2.5, 0, 3},        {123456789.125, 2, 123456789.13}};
    for (const auto& [value, decimals, rounded] : cases) EXPECT_EQ(RoundDecimals(value, decimals), rounded);
}

TEST(Numbers, AreShownTheItalianWay) {
    EXPECT_EQ(MoneyValue(1234.5).FormatText(), "1.234,50");
    EXPECT_EQ(MoneyValue(-1234567.005).FormatText(), "-1.234.567,01");
    // An amount that rounds to zero loses its minus sign too.
    EXPECT_EQ(MoneyValue(-0.001).FormatText(), "0,00");
    EXPECT_EQ(QuantityValue(0.125).FormatText(), "0,125");
    EXPECT_EQ(HostFormatText("%s del %s", LongValue(12345), MakeDate(2005, 3, 15)), "12345 del 15/03/2005");
}

TEST(Numbers, TakeCommaOrPointAsTheDecimalMark) {
    // With both marks present the points group thousands. A lone point is decimal, as in 12.5, but
    // repeated points with three digits after each are groups: 1.000.000 is a million, and 1.2.3
    // is refused.
    EXPECT_EQ(ParseNumber("1.234,50"), 1234.5);
    EXPECT_EQ(ParseNumber("12.5"), 12.5);
    EXPECT_EQ(ParseNumber(" -12,5 "), -12.5);
    EXPECT_EQ(ParseNumber("1.000.000"), 1e6);
    for (const char* text : {"abc", "1,2,3", "1.2.3", "12,5.0", "1e5", "nan", "inf", "9999999999999999"}) {
        EXPECT_EQ(ParseNumber(text), std::nullopt) << text;
    }
}

TEST(Values, RefuseWhatTheirKindCannotHoldAndStayAsTheyWere) {
    IntValue parcels(3);
    // 32767 is the largest 16-bit signed value, so 32768 is the first one refused. Neither a
    // failed parse nor a throwing assignment may disturb the 3 already held.
    EXPECT_FALSE(parcels.ParseText("32768"));
    EXPECT_FALSE(parcels.ParseText("1,5"));
    EXPECT_THROW(parcels = 40000, Error);
    EXPECT_EQ(parcels, 3);

    MoneyValue freight(10);
    EXPECT_THROW(freight = std::numeric_limits<double>::infinity(), Error);
    EXPECT_EQ(freight, 10);
}

TEST(Values, AmountsCompareWithinTheTolerance) {
    // In doubles 0.1 + 0.2 is slightly more than 0.3. The tolerance must lie between 5e-8, which
    // still counts as blank, and 2e-7, which does not.
    EXPECT_EQ(MoneyValue(0.1 + 0.2), 0.3);
    EXPECT_FALSE(MoneyValue(0.1 + 0.2) > QuantityValue(0.3));
    EXPECT_TRUE(MoneyValue(5e-8).IsBlank());
    EXPECT_GT(MoneyValue(2e-7), 0);
}

TEST(Dates, AreTypedInSeveralWaysAndMustExist) {
    for (const char* text : {"15/03/2005", "15-3-05", "15.3.2005", "150305", "15032005"}) {
        EXPECT_EQ(ParseDate(text), MakeDate(2005, 3, 15)) << text;
    }
    for (const char* text : {"31/02/2005", "15/03", "15/03/205", "domani", "1/1/0000"}) {
        EXPECT_EQ(ParseDate(text), std::nullopt) << text;
    }
    // An empty date sorts before a real one.
    EXPECT_LT(DateValue(), DateValue(MakeDate(1900, 1, 1)));
}

TEST(Dates, AreWrittenWithLeadingZerosWhateverTheirYear) {
    const struct {
        Date date;
        const char* shown;
        const char* stored;
    } cases[] = {{MakeDate(2005, 3, 5), "05/03/2005", "2005-03-05"},
                 {MakeDate(1999, 12, 31), "31/12/1999", "1999-12-31"},
                 {MakeDate(7, 1, 1), "01/01/0007", "0007-01-01"},
                 {MakeDate(12345, 6, 7), "07/06/12345", "12345-06-07"}};
    for (const auto& [date, shown, stored] : cases) {
        EXPECT_EQ(FormatDate(date), shown);
        EXPECT_EQ(FormatIsoDate(date), stored);
    }
}

TEST(Dates, AreShownAsStoredOnlyWhenTheStoredTextIsADay) {
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {{"2005-03-05", "05/03/2005"}, {"0007-01-01", "01/01/0007"}, {"2004-02-29", "29/02/2004"},
                 {"2005-02-29", ""},           {"2005-13-01", ""},           {"0000-01-01", ""},
                 {"2005/03/05", ""},           {"2005-0a-05", ""},           {"2005-03-5", ""}};
    for (const auto& [stored, shown] : cases) {
        DateValue date;
        date.FromCell(std::string_view(stored));
        EXPECT_EQ(date.FormatText(), shown) << stored;
        EXPECT_EQ(date.Get().has_value(), *shown != '\0') << stored;
    }
}

TEST(Texts, AreCutAtACharacterAndKeepTheirOwnLengthWhenAssigned) {
    StringValue town;
    // The length counts characters: "Forlì" is five of them but six bytes in UTF-8, and a cut at
    // five bytes would split the ì.
    town.SetLength(5);
    town = StringValue("Forlì-Cesena");
    EXPECT_EQ(town, "Forlì");

    town.SetCodeMark();
    // The explicit size 9 carries the text past its embedded NUL. The NUL and the invalid byte FF
    // are dropped, the rest is put in capitals, ù included, and the result ends at five
    // characters.
    ASSERT_TRUE(town.ParseText(std::string_view("c\0a\xFFntù!", 9)));
    EXPECT_EQ(town, "CANTÙ");
}

}  // namespace
}  // namespace velonte
