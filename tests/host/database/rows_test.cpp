/*
 * Checks that rows come back as written, whatever the values, and how Insert, Update and Delete
 * treat changed, taken and missing keys. Update gets the edited row and the row as it was read:
 * the difference decides what is written, and the old key decides where.
 */
#include "tests/host/database/depot.h"

namespace velonte::depot {
namespace {

using testing::ElementsAre;
using Rows = Depot;

TEST_F(Rows, EveryKindComesBackExactly) {
    // Seven weights follow and the id is raised before each use, so the last row has
    // 2,147,483,647, the largest 32-bit int.
    int id = 2'147'483'640;
    for (const double weight : {0.1 + 0.2, 1.005, -1e-300, 5e-324, 1.7976931348623157e308, 1e15, 3.0}) {
        auto parcel = WithKey<Parcel>(++id);
        // Five characters but six bytes in UTF-8, in a column declared with 5.
        parcel.Town = "Forlì";
        parcel.Weight = weight;
        parcel.Due = MakeDate(2004, 2, 29);
        parcel.Paid = true;
        parcel.Speed = Service::Express;
        Insert(parcel);
        EXPECT_TRUE(Find<Parcel>(id)->Holds(parcel)) << weight;
    }
    const Parcel blank = AddParcel(-1);
    EXPECT_TRUE(Find<Parcel>(-1)->Holds(blank));
}

TEST_F(Rows, HostileTextsAreOnlyData) {
    // Several labels are near twins that a loose comparison would mix up: "007" and "7" are equal
    // as numbers, and "a_c" as an unescaped LIKE pattern also matches "abc", giving ids 4 and 5
    // instead of 4 alone.
    const std::vector<std::string> labels = {"'); DROP TABLE \"Parcels\"; --",
                                             "? $1",
                                             "100%",
                                             "a_c",
                                             "abc",
                                             "c:\\",
                                             "c:",
                                             "NULL",
                                             " ",
                                             "007",
                                             "7",
                                             "€ 📦\n",
                                             std::string(20'000, 'x')};
    int id = 0;
    for (const std::string& label : labels) AddParcel(++id, label);
    id = 0;
    for (const std::string& label : labels) {
        EXPECT_EQ(Find<Parcel>(++id)->Label, label);
        EXPECT_THAT(Ids([&](auto& query, auto& row) { query.Where(row.Label, label); }), ElementsAre(id));
        EXPECT_THAT(Ids([&](auto& query, auto& row) { query.WhereLike(row.Label, EscapeLike(label)); }),
                    ElementsAre(id));
    }

    // The length is given because the text holds a zero byte, at which a plain C string would end
    // after "abc".
    const std::string broken("abc\0\xFF!", 6);
    AddParcel(99, broken);
    EXPECT_THAT(Ids([&](auto& query, auto& row) { query.Where(row.Label, broken); }), ElementsAre(99));
}

TEST_F(Rows, AWriteKeepsWhatAColleagueChangedInOtherColumns) {
    const Parcel asRead = AddParcel(1, "old", MakeDate(2005, 3, 15));
    AsColleague([] { Change(WithKey<Parcel>(1), [](Parcel& parcel) { parcel.Weight = 12; }); });

    Parcel edited = asRead;
    edited.Label = "new";
    edited.Due.Clear();
    Update(edited, asRead);

    // The colleague's weight, which asRead never had: writing every column would have put the old
    // one back.
    edited.Weight = 12;
    EXPECT_TRUE(Find<Parcel>(1)->Holds(edited));
}

TEST_F(Rows, ATakenKeyIsRefusedAndTheTransactionGoesOn) {
    Transaction transaction;
    AddParcel(1, "first");
    const Parcel second = AddParcel(2, "second");
    // PostgreSQL refuses further statements in a transaction after an error, so a duplicate has to
    // be turned away without leaving it in that state; the later update and the commit rely on
    // this.
    EXPECT_THROW(AddParcel(1, "usurper"), DuplicateKey);

    Parcel renamed = second;
    renamed.Id = 1;
    EXPECT_THROW(Update(renamed, second), DuplicateKey);
    renamed.Id = 3;
    Update(renamed, second);
    transaction.Commit();

    EXPECT_THAT(Ids(), ElementsAre(1, 3));
    EXPECT_EQ(Find<Parcel>(1)->Label, "first");
    EXPECT_EQ(Find<Parcel>(3)->Label, "second");
}

TEST_F(Rows, WritingADeletedRowFailsEvenWithNothingChanged) {
    const Parcel asRead = AddParcel(1);
    Delete(asRead);
    Parcel edited = asRead;
    // The two rows are equal here, so there is no column to write, yet the missing row must still
    // be noticed.
    EXPECT_THROW(Update(edited, asRead), MissingRow);
    edited.Paid = true;
    EXPECT_THROW(Update(edited, asRead), MissingRow);
}

}  // namespace
}  // namespace velonte::depot
