/*
 * Searches the installed tables through the lookups and compares the codes found, and their order,
 * with those expected. Each test first sets up its own InstalledTables, since the records it
 * inserts or searches live there. Filters set on a waybill or dispatch list lookup stay in force
 * for its later searches and value lookups, so the order of calls within a test matters.
 */
#include <gmock/gmock.h>

#include <functional>

#include "addon/lookups/document_lookups.h"
#include "addon/lookups/master_lookups.h"
#include "tests/support/installed_tables.h"

namespace velonte {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> Codes(HotKeyLink&& lookup, SearchBy searchBy, std::string_view text) {
    std::vector<std::string> codes;
    for (const auto& choice : lookup.Search(searchBy, text)) codes.push_back(choice.code);
    return codes;
}

// The move is only a cast to fit the parameter of Codes, which binds a reference and searches
// through it. The caller's lookup keeps its filters and Record and can be searched again.
std::vector<std::string> NumbersFrom(HotKeyLink& lookup, std::string_view text) {
    return Codes(std::move(lookup), SearchBy::Code, text);
}

// The pickup flag is part of the key, along with year and number. A list of 0 leaves the waybill
// on no dispatch list.
void AddWaybill(int year, int number, bool pickup, int list = 0) {
    auto waybill = WithKey<TOrbBollette>(year, number, pickup);
    waybill.Data = MakeDate(year, 3, 15);
    waybill.DestRagSoc = "Rossi";
    waybill.DestCitta = "Como";
    waybill.IdDistinta = list;
    Insert(waybill);
}

TEST(Lookups, MastersAreSearchedByCodeAndByDescription) {
    InstalledTables tables(Company::Sample);
    using enum SearchBy;
    EXPECT_THAT(Codes(HKLOrbPaesi(), Code, "2090"), ElementsAre("20900"));
    EXPECT_THAT(Codes(HKLOrbPaesi(), Description, "d'ampezzo"), ElementsAre("32043"));
    EXPECT_THAT(Codes(HKLOrbZone(), Description, "calabria"), ElementsAre("CAL", "RC"));
    // The percent sign must be matched as plain text; taken as an SQL wildcard it would bring up
    // zones here.
    EXPECT_THAT(Codes(HKLOrbZone(), Code, "%"), IsEmpty());
    EXPECT_THAT(Codes(HKLOrbSpese(), Description, "carburante"), ElementsAre("CARB"));
    EXPECT_THAT(Codes(HKLOrbAutomezzi(), Description, "motrice"), ElementsAre("GG789HJ"));
    EXPECT_THAT(Codes(HKLOrbAutisti(), Description, "NICOLÒ"), ElementsAre("AU03"));
    EXPECT_THAT(Codes(HKLOrbLinee(), Description, "veneto"), ElementsAre("L04"));
    EXPECT_THAT(Codes(HKLOrbPorti(), Code, ""), ElementsAre("ASSEGN", "FRANCO"));
}

TEST(Lookups, WaybillsAreThoseOfOneYearAndKindFromANumberUpward) {
    InstalledTables tables;
    AddWaybill(2005, 12, false);
    AddWaybill(2005, 120, false, 5);
    AddWaybill(2005, 1000, false);
    AddWaybill(2005, 121, true);
    AddWaybill(2004, 122, false);

    HKLOrbBollette waybills;
    waybills.SetYearFilter(2005);
    // Numbers compare as numbers: from 120 upward 1000 is included and comes last, while as text
    // it would sort before 120. 121 is a pickup and 122 belongs to 2004, so neither shows.
    EXPECT_THAT(NumbersFrom(waybills, "120"), ElementsAre("120", "1000"));
    EXPECT_EQ(waybills.Search(SearchBy::Description, "").at(0).description, "15/03/2005 - Rossi - Como");
    EXPECT_TRUE(waybills.LookUpValue(LongValue(120)));
    // This search comes between the value lookup and the checks on Record, which must still hold
    // waybill 120.
    EXPECT_THAT(NumbersFrom(waybills, "1"), ElementsAre("12", "120", "1000"));
    EXPECT_EQ(waybills.Record.IdBolletta, 120);
    EXPECT_EQ(waybills.Record.IdDistinta, 5);

    waybills.SetUnlistedOnly(true);
    // Waybill 120 is on list 5, so the filter hides it from an exact lookup too, and the failure
    // must blank the Record filled earlier.
    EXPECT_FALSE(waybills.LookUpValue(LongValue(120)));
    EXPECT_TRUE(waybills.Record.DestRagSoc.IsBlank());
    EXPECT_THAT(NumbersFrom(waybills, ""), ElementsAre("12", "1000"));

    // The unlisted filter is still on; 121 passes both.
    waybills.SetPickupFilter(true);
    EXPECT_THAT(NumbersFrom(waybills, ""), ElementsAre("121"));
}

// Searched from a dispatch list, only what still waits to go out: not what was delivered or cashed, what
// lies in storage, or what went on as a delivery loaded from it.
TEST(Lookups, WaybillsOnNoListAreThoseThatStillWaitToGoOut) {
    InstalledTables tables;
    const auto add = [](int number, bool pickup, const std::function<void(TOrbBollette&)>& state) {
        AddWaybill(2005, number, pickup);
        Change(WithKey<TOrbBollette>(2005, number, pickup), state);
    };
    add(30, false, [](TOrbBollette&) {});
    add(31, false, [](TOrbBollette& waybill) { waybill.ConsEffettiva = MakeDate(2005, 3, 15); });
    add(32, false, [](TOrbBollette& waybill) { waybill.Incassata = true; });
    add(33, false, [](TOrbBollette& waybill) { waybill.Giacente = true; });
    add(34, false, [](TOrbBollette& waybill) {
        waybill.AnnoBollCons = 2005;
        waybill.IdBollCons = 4;
    });
    add(35, true, [](TOrbBollette&) {});
    add(36, true, [](TOrbBollette& waybill) {
        waybill.AnnoBollCons = 2005;
        waybill.IdBollCons = 4;
    });

    HKLOrbBollette waybills;
    waybills.SetYearFilter(2005);
    // Without the unlisted filter all five deliveries show, so below it is their state alone that
    // drops 31 to 34.
    EXPECT_THAT(NumbersFrom(waybills, "30"), ElementsAre("30", "31", "32", "33", "34"));
    waybills.SetUnlistedOnly(true);
    EXPECT_THAT(NumbersFrom(waybills, "30"), ElementsAre("30"));
    waybills.SetPickupFilter(true);
    EXPECT_THAT(NumbersFrom(waybills, "30"), ElementsAre("35"));
}

TEST(Lookups, DispatchListsAreThoseOfOneYear) {
    InstalledTables tables;
    Insert(WithKey<TOrbDistinte>(2004, 1));
    Insert(WithKey<TOrbDistinte>(2005, 2));

    HKLOrbDistinte lists;
    lists.SetYearFilter(2005);
    // List 1 exists, but in 2004: the year also binds an exact lookup.
    EXPECT_FALSE(lists.LookUpValue(LongValue(1)));
    EXPECT_THAT(NumbersFrom(lists, "1"), ElementsAre("2"));
}

}  // namespace
}  // namespace velonte
