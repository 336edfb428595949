#include "host/database/data_file.h"

#include "tests/host/database/depot.h"

namespace velonte::depot {
namespace {

class DataFile : public Depot {
protected:
    void Load(const std::string& content, DataReleases releases = {}) {
        LoadDataFile(folder.Write("rows", content), SchemaOf<Parcel>(), MakeDate(2005, 1, 2), releases);
    }

    ScratchFolder folder;
};

TEST_F(DataFile, GivesTheRowsOfItsTablesSections) {
    Load(
        "[Parcels]\r\n"
        "Id | Label     | Weight | Due\r\n"
        "# Not a row.\r\n"
        "1  | a=b @year | 1.81   | @today-5\r\n"
        "2  |\r\n"
        "[Scans]\nId\n7\n"
        "[Parcels]\nId = 3\nPaid = 1\nSpeed = 1\nDue = 2004-12-31");
    ASSERT_THAT(Ids(), testing::ElementsAre(1, 2, 3));
    const Parcel first = *Find<Parcel>(1);
    EXPECT_EQ(first.Label, "a=b 2005");
    EXPECT_EQ(first.Weight, 1.81);
    EXPECT_EQ(first.Due, MakeDate(2005, 1, 1));
    EXPECT_TRUE(Find<Parcel>(2)->Holds(WithKey<Parcel>(2)));
    const Parcel third = *Find<Parcel>(3);
    EXPECT_TRUE(third.Paid);
    EXPECT_EQ(third.Speed.Get(), Service::Express);
    EXPECT_EQ(third.Due, MakeDate(2004, 12, 31));
}

// A table made at release 2 takes the rows given up to it; its upgrade to 3 takes only those of 3, and of
// them neither a row whose key the table has nor a single row that it lacks.
TEST_F(DataFile, GivesTheRowsOfEachReleaseOnceWhicheverReleaseTheTableWasMadeAt) {
    const std::string rows =
        "[Parcels]\nId | Label\n1 | first\n"
        "[Parcels since 2]\nId | Label\n2 | second\n"
        "[Parcels since 3]\nId | Label\n3 | third\n4 | fourth\n"
        "[Parcels since 3]\nId = 1\nWeight = 2\n"
        "[Parcels since 3]\nId = 5\nWeight = 3\n";
    Load(rows, {.to = 2});
    ASSERT_THAT(Ids(), testing::ElementsAre(1, 2));
    AddParcel(3, "the company's own");

    Load(rows, {.from = 2, .to = 3});
    EXPECT_THAT(Ids(), testing::ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(Find<Parcel>(1)->Label, "first");
    EXPECT_EQ(Find<Parcel>(1)->Weight, 2);
    EXPECT_EQ(Find<Parcel>(3)->Label, "the company's own");
    EXPECT_EQ(Find<Parcel>(4)->Label, "fourth");
    EXPECT_THAT([&] { Load("[Parcels since two]\nId\n6"); }, FailsWith("riga 1"));
}

TEST_F(DataFile, NamesTheLineThatDoesNotFit) {
    for (const std::string lines : {"Id | Colour\n1 | red", "Id\n1 | 2", "Id | Town\n1 | Milano",
                                    "Id | Speed\n1 | 5", "Id | Due\n1 | 2005-02-30", "Id = 1\nWeight 1.81"}) {
        EXPECT_THAT([&] { Load("[Parcels]\n" + lines); }, FailsWith("riga 3")) << lines;
    }
}

}  // namespace
}  // namespace velonte::depot
