#include <gmock/gmock.h>

#include "host/database/catalog.h"
#include "host/database/cursor.h"
#include "tests/support/scratch_database.h"

namespace velonte {
namespace {

struct Parcel : SqlRecord {
    static constexpr std::string_view TableName = "Parcels";
    Parcel() { BindColumns(*this); }
    void Describe(Columns& columns) {
        columns.Key("Id", Id);
        columns.Stored("Label", Label, 40);
        columns.Stored("Weight", Weight);
    }

    LongValue Id;
    StringValue Label;
    QuantityValue Weight;
};

TEST(Rows, AreWrittenAndReadBack) {
    ScratchDatabase scratch;
    Database database(OpenConnection(scratch.Location()));
    DatabaseCatalog catalog;
    catalog.RegisterTable(SchemaOf<Parcel>());
    catalog.Install(Company::New, Today());

    Insert(WithKey<Parcel>(1));
    EXPECT_THROW(Insert(WithKey<Parcel>(1)), DuplicateKey);
    Change(WithKey<Parcel>(1), [](Parcel& parcel) { parcel.Label = "Forlì"; });
    Parcel parcel;
    EXPECT_EQ(ReadAll(TableCursor(parcel).WhereLike(parcel.Label, "%LÌ"), parcel).size(), 1);
    EXPECT_EQ(Find<Parcel>(1)->Label, "Forlì");
}

}  // namespace
}  // namespace velonte
