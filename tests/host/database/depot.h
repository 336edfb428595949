/*
 * Sets up a small scratch database and the shorthand that tests use to fill and list it. Parcel
 * and Scan bind their fields to columns, InstallTables creates the tables from those schemas, and
 * Depot does so before a test body runs. The helpers take no database: they work on the current
 * one, which opening another Database changes, so AsColleague has to put the fixture's own back.
 */
#pragma once

#include <gmock/gmock.h>

#include "host/database/catalog.h"
#include "host/database/cursor.h"
#include "tests/support/scratch_database.h"

// A company of two tables, for the tests of the database layer.
namespace velonte::depot {

enum class Service { Standard, Express };

inline const Enumeration& EnumerationOf(Service /*item*/) {
    static const Enumeration services{7, {{Service::Standard, "Normale"}, {Service::Express, "Espresso"}}};
    return services;
}

struct Parcel : SqlRecord {
    static constexpr std::string_view TableName = "Parcels";
    Parcel() { BindColumns(*this); }
    void Describe(Columns& columns) {
        columns.Key("Id", Id);
        columns.Stored("Label", Label);
        columns.Stored("Town", Town, 5);
        columns.Stored("Weight", Weight);
        columns.Stored("Due", Due);
        columns.Stored("Paid", Paid);
        columns.Stored("Speed", Speed);
    }

    LongValue Id;
    StringValue Label;
    StringValue Town;
    QuantityValue Weight;
    DateValue Due;
    BoolValue Paid;
    EnumOf<Service> Speed;
};

struct Scan : SqlRecord {
    static constexpr std::string_view TableName = "Scans";
    Scan() { BindColumns(*this); }
    void Describe(Columns& columns) {
        columns.Key("Id", Id);
        // A second key column: rows differ if either value does, so (1, "2MI") and (12, "MI") are
        // two rows.
        columns.Key("Place", Place, 10);
    }

    LongValue Id;
    StringValue Place;
};

inline Parcel AddParcel(int id, std::string_view label = "", std::optional<Date> due = std::nullopt) {
    auto parcel = WithKey<Parcel>(id);
    parcel.Label = label;
    if (due) parcel.Due = *due;
    Insert(parcel);
    return parcel;
}

// The ids of the parcels that a query gives, once `narrow` has set it up.
template <class Narrow>
std::vector<int> Ids(Narrow narrow) {
    Parcel parcel;
    TableCursor cursor(parcel);
    // The caller gets the same parcel that the cursor fills, because a condition names its column
    // by the field, as in Where(row.Label, label).
    narrow(cursor, parcel);
    std::vector<int> ids;
    while (cursor.Next()) ids.push_back(parcel.Id);
    return ids;
}

inline std::vector<int> Ids() {
    return Ids([](TableCursor&, Parcel&) {});
}

inline void InstallTables() {
    DatabaseCatalog catalog;
    catalog.RegisterTable(SchemaOf<Parcel>());
    catalog.RegisterTable(SchemaOf<Scan>());
    catalog.Install(Company::New, Today());
}

class Depot : public testing::Test {
protected:
    Depot() { InstallTables(); }

    // Works on a connection of its own.
    template <class Work>
    auto AsColleague(Work work) {
        // Declared before the colleague and so destroyed after it: the second connection closes
        // first, then the deleter makes the fixture's database current again, even if the work
        // throws.
        const std::unique_ptr<Database, decltype([](Database* own) { own->MakeCurrent(); })> back(&database);
        Database colleague(OpenConnection(scratch.Location()));
        return work();
    }

    ScratchDatabase scratch;
    // Must stay below scratch, whose location it opens and which has to outlive the connection.
    Database database{OpenConnection(scratch.Location())};
};

template <class Failure = Error>
auto FailsWith(const std::string& text) {
    return testing::ThrowsMessage<Failure>(testing::HasSubstr(text));
}

}  // namespace velonte::depot
