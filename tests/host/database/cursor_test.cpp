#include "tests/host/database/depot.h"

namespace velonte::depot {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Cursor = Depot;

TEST_F(Cursor, WalksTheRowsAsTheyWereWhenItRanBothWays) {
    for (const int id : {3, 1, 2}) AddParcel(id, "as it was");
    Parcel parcel;
    TableCursor cursor(parcel);
    std::vector<int> seen;
    while (cursor.Next()) {
        seen.push_back(parcel.Id);
        AddParcel(parcel.Id + 10);
        Delete(WithKey<Parcel>(2));
    }
    EXPECT_TRUE(parcel.Holds(Parcel()));
    while (cursor.Previous()) seen.push_back(parcel.Id);
    EXPECT_THAT(seen, ElementsAre(1, 2, 3, 3, 2, 1));

    Change(WithKey<Parcel>(1), [](Parcel& first) { first.Label = "changed"; });
    ASSERT_TRUE(cursor.Next());
    EXPECT_EQ(parcel.Label, "as it was");
    ASSERT_TRUE(cursor.BeginEdit());
    EXPECT_EQ(parcel.Label, "changed");
    parcel.Paid = true;
    cursor.WriteRow();
    EXPECT_TRUE(Find<Parcel>(1)->Paid);
    ASSERT_TRUE(cursor.Next());
    EXPECT_FALSE(cursor.BeginEdit());
}

TEST_F(Cursor, WalksMoreRowsThanItKeepsInMemory) {
    constexpr int Count = 700;
    const auto label = [](int id) { return std::string(5'000, static_cast<char>('a' + id % 26)); };
    Transaction transaction;
    for (int id = 1; id <= Count; ++id) AddParcel(id, label(id));
    transaction.Commit();

    Parcel parcel;
    TableCursor cursor(parcel);
    const auto standsOn = [&](int id) { return parcel.Id == id && parcel.Label == label(id); };
    for (int id = 1; id <= Count; ++id) ASSERT_TRUE(cursor.Next() && standsOn(id)) << id;
    EXPECT_FALSE(cursor.Next());
    for (int id = Count; id >= 1; --id) ASSERT_TRUE(cursor.Previous() && standsOn(id)) << id;
}

TEST_F(Cursor, TheEmptyDateIsTheLowest) {
    const Date day = MakeDate(2005, 3, 15);
    AddParcel(1, "", AddDays(day, 1));
    AddParcel(2);
    AddParcel(3, "", day);
    const struct {
        Comparison comparison;
        std::vector<int> withDay;
        std::vector<int> withEmpty;
    } cases[] = {{Comparison::Equal, {3}, {2}},      {Comparison::NotEqual, {1, 2}, {1, 3}},
                 {Comparison::Less, {2}, {}},        {Comparison::AtMost, {2, 3}, {2}},
                 {Comparison::Greater, {1}, {1, 3}}, {Comparison::AtLeast, {1, 3}, {1, 2, 3}}};
    for (const auto& each : cases) {
        const auto compared = [&](const Operand& date) {
            return Ids([&](auto& query, auto& row) { query.Where(row.Due, each.comparison, date); });
        };
        EXPECT_EQ(compared(day), each.withDay);
        EXPECT_EQ(compared(DateValue()), each.withEmpty);
    }
    EXPECT_THAT(Ids([](auto& query, auto& row) { query.OrderBy(row.Due); }), ElementsAre(2, 3, 1));
    EXPECT_THAT(Ids([](auto& query, auto& row) { query.OrderBy(row.Due, Direction::Descending); }),
                ElementsAre(1, 3, 2));
    EXPECT_THAT(Ids([&](auto& query, auto& row) {
                    query.WhereIn(row.Due, {day, DateValue()});
                }),
                ElementsAre(2, 3));
}

TEST_F(Cursor, TextsCompareBytewiseButLikeIgnoresCase) {
    int id = 0;
    for (const char* label : {"forlì", "Zara", "FORLÌ", "Èboli", "Forli", "Zara"}) AddParcel(++id, label);
    EXPECT_THAT(Ids([](auto& query, auto& row) { query.OrderBy(row.Label); }), ElementsAre(3, 5, 2, 6, 1, 4));
    EXPECT_THAT(Ids([](auto& query, auto& row) { query.WhereBetween(row.Label, "F", "Zara"); }),
                ElementsAre(2, 3, 5, 6));
    EXPECT_THAT(Ids([](auto& query, auto& row) { query.WhereLike(row.Label, "%rlì"); }), ElementsAre(1, 3));
    EXPECT_THAT(Ids([](auto& query, auto& row) { query.WhereLike(row.Label, "_BOLI"); }), ElementsAre(4));
    EXPECT_THAT(Ids([](auto& query, auto& row) { query.WhereLike(row.Id, "5%"); }), ElementsAre(5));
}

TEST_F(Cursor, ANumberNeedNotFitTheColumnItIsComparedWith) {
    for (const int id : {1, 2}) AddParcel(id);
    const auto below = [](const Operand& bound) {
        return Ids([&](auto& query, auto& row) { query.Where(row.Id, Comparison::Less, bound); });
    };
    EXPECT_THAT(below(10'000'000'000), ElementsAre(1, 2));
    EXPECT_THAT(below(1.5), ElementsAre(1));
}

TEST_F(Cursor, StepsToTheNeighbourOfAKeyOfSeveralColumns) {
    for (const Scan& scan : {WithKey<Scan>(1, "MI"), WithKey<Scan>(1, "TO"), WithKey<Scan>(2, "BG")})
        Insert(scan);
    const auto after = [](int id, const char* place, Direction direction, bool sameParcel = false) {
        Scan scan;
        TableCursor cursor(scan);
        if (sameParcel) cursor.Where(scan.Id, id);
        return cursor.StartAfter(WithKey<Scan>(id, place), direction).ReadFirst() ? scan.KeyText() : "none";
    };
    EXPECT_EQ(after(1, "MI", Direction::Ascending), "1/TO");
    EXPECT_EQ(after(1, "TO", Direction::Ascending), "2/BG");
    EXPECT_EQ(after(2, "BG", Direction::Descending), "1/TO");
    EXPECT_EQ(after(1, "MI", Direction::Descending), "none");
    EXPECT_EQ(after(1, "MI", Direction::Ascending, true), "1/TO");
    EXPECT_EQ(after(1, "TO", Direction::Ascending, true), "none");
}

TEST_F(Cursor, FindsAndWritesMastersByTheirDetails) {
    for (const int id : {1, 2, 3}) AddParcel(id);
    for (const Scan& scan :
         {WithKey<Scan>(1, "TO"), WithKey<Scan>(1, "MI"), WithKey<Scan>(2, "BG"), WithKey<Scan>(3, "MI")})
        Insert(scan);
    EXPECT_EQ(DetailsOf<Scan>(WithKey<Parcel>(1)).size(), 2);

    Scan scan;
    TableCursor inTheNorthWest(scan);
    inTheNorthWest.WhereIn(scan.Place, {"MI", "TO"});
    Parcel parcel;
    EXPECT_EQ(TableCursor(parcel).WhereDetail(inTheNorthWest).UpdateAll({{parcel.Paid, true}}), 2);
    EXPECT_THAT(Ids([](auto& query, auto& row) { query.Where(row.Paid, true); }), ElementsAre(1, 3));
    EXPECT_THAT(Ids([](auto& query, auto& row) { query.WhereIn(row.Id, {}); }), IsEmpty());
    EXPECT_EQ(TableCursor(parcel).Where(parcel.Paid, false).DeleteAll(), 1);
    EXPECT_THAT(Ids(), ElementsAre(1, 3));
}

}  // namespace
}  // namespace velonte::depot
