/*
 * Tests the lookups in a customer's contract: the one zone that its bands share, the climb from a
 * zone through its parents to one with a price, and the charge rows. The tests write bands, zones
 * and charges to installed tables and ask for them by the contract's key.
 */
#include "addon/waybills/contracts.h"

#include <gmock/gmock.h>

#include "addon/tables/zone.h"
#include "host/database/rows.h"
#include "tests/support/installed_tables.h"

namespace velonte {
namespace {

class Contracts : public testing::Test {
protected:
    void AddBand(std::string_view zone, int row) const {
        Insert(WithKey<TOrbContrattiZone>(contract.customer, contract.type, zone, row));
    }

    static void PutZoneUnder(std::string_view zone, std::string_view parent) {
        Change(WithKey<TOrbZone>(zone), [&](TOrbZone& row) { row.ZonaAppartenenza = parent; });
    }

    InstalledTables tables;
    const ContractKey contract{"C001", TipoContratto::Flat};
};

TEST_F(Contracts, HaveAnOnlyZoneWhileAllTheirBandsShareIt) {
    // Bands of the same customer under another type, and of another customer under the same type.
    // Neither may count, so the contract has no zone yet.
    Insert(WithKey<TOrbContrattiZone>("C001", TipoContratto::PerParcel, "TO", 1));
    Insert(WithKey<TOrbContrattiZone>("C002", contract.type, "TO", 1));
    EXPECT_EQ(OnlyZoneOf(contract), "");
    AddBand("MI", 1);
    AddBand("MI", 2);
    EXPECT_EQ(OnlyZoneOf(contract), "MI");
    AddBand("BG", 3);
    EXPECT_EQ(OnlyZoneOf(contract), "");
}

TEST_F(Contracts, TheClimbFindsTheNearestPricedZoneAndSurvivesALoop) {
    EXPECT_EQ(PricedZoneAbove(contract, "MI"), std::nullopt);
    // IT is put under LOM, which itself lies below IT, so the climb from MI goes round without
    // meeting MI again. With no band anywhere it still has to end.
    PutZoneUnder("IT", "LOM");
    EXPECT_EQ(PricedZoneAbove(contract, "MI"), std::nullopt);
    AddBand("IT", 1);
    EXPECT_EQ(PricedZoneAbove(contract, "MI"), "IT");
    AddBand("LOM", 2);
    // Both zones have a price now, and LOM is met first.
    EXPECT_EQ(PricedZoneAbove(contract, "MI"), "LOM");
    EXPECT_EQ(PricedZoneAbove(contract, "NOWHERE"), std::nullopt);
}

// A loop that leaves the zone it started from comes back only through the count of zones tried.
TEST_F(Contracts, TheClimbTriesFiftyZonesAboveAndNoMore) {
    for (int level = 0; level < 60; ++level) {
        auto zone = WithKey<TOrbZone>("Z" + std::to_string(level));
        zone.ZonaAppartenenza = "Z" + std::to_string(level + 1);
        Insert(zone);
    }
    // Z59 and Z60 point to each other, so the climb never returns to Z0.
    auto top = WithKey<TOrbZone>("Z60");
    top.ZonaAppartenenza = "Z59";
    Insert(top);
    // Z51 is the 51st zone above Z0, one beyond the limit; Z50 is the last one tried.
    AddBand("Z51", 1);
    EXPECT_EQ(PricedZoneAbove(contract, "Z0"), std::nullopt);
    AddBand("Z50", 2);
    EXPECT_EQ(PricedZoneAbove(contract, "Z0"), "Z50");
}

TEST_F(Contracts, AChargeListedTwiceIsFoundOnItsFirstRow) {
    // Inserted out of order, so that the results show the order of the row numbers and not that of
    // the inserts: CARB is on rows 2 and 3, and 2 is found.
    for (const auto& [row, code] : {std::pair{3, "CARB"}, {1, "PIANO"}, {2, "CARB"}}) {
        auto charge = WithKey<TOrbContrattiSpese>(contract.customer, contract.type, row);
        charge.CodiceSpesa = code;
        Insert(charge);
    }
    EXPECT_EQ(ChargesOf(contract).at(0).CodiceSpesa, "PIANO");
    EXPECT_EQ(FindContractCharge(contract, "CARB").value().Riga, 2);
    EXPECT_FALSE(FindContractCharge(contract, "ASSIC"));
}

}  // namespace
}  // namespace velonte
