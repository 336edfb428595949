#include <filesystem>

#include "tests/host/database/depot.h"

namespace velonte::depot {
namespace {

using testing::ElementsAre;

class Connections : public Depot {
protected:
    // The cells of all the rows, one after the other.
    std::vector<Operand> ReadOnly(const std::string& sql, const std::vector<Operand>& parameters = {}) {
        std::vector<Operand> cells;
        names = database.GetConnection().QueryReadOnly(sql, ToCells(parameters), [&](Cells row) {
            for (const Cell& cell : row) cells.emplace_back(cell);
        });
        return cells;
    }

    std::vector<std::string> names;
};

TEST_F(Connections, AnOutsideQueryGivesTheSameKindsOfCellOnBothEngines) {
    const Date day = MakeDate(2005, 3, 15);
    AddParcel(1, "12", day);
    AddParcel(2, "12");
    EXPECT_THAT(
        ReadOnly(R"(SELECT COUNT(*), SUM("Id"), SUM("Speed"), AVG("Id"), SUM("Weight"), 2.50, MAX("Id") > 1,
                                   MAX("Due"), MAX("Label"), NULL FROM "Parcels";)"),
        ElementsAre(2, 3, 2 * 7 * 65536, 1.5, 0.0, 2.5, 1, day, "12", Operand()));

    EXPECT_THAT(ReadOnly("SELECT 'it''s ?' AS \"Why?\", -- who's there?\n ? AS \"Sum\" /* ? */ FROM "
                         "\"Parcels\" WHERE \"Due\"=?",
                         {0.5, day}),
                ElementsAre("it's ?", 0.5));
    EXPECT_THAT(names, ElementsAre("Why?", "Sum"));
    EXPECT_THAT(ReadOnly(R"(SELECT "Place" FROM "Scans")"), testing::IsEmpty());
    EXPECT_THAT(names, ElementsAre("Place"));
}

TEST_F(Connections, AnOutsideQueryChangesNothingAndItsFailureSparesTheTransaction) {
    const auto expectRefusals = [&] {
        for (const char* sql :
             {R"(DELETE FROM "Parcels")", R"(SELECT 1; DELETE FROM "Parcels")", R"(DROP TABLE "Parcels")",
              R"(WITH gone AS (DELETE FROM "Parcels" RETURNING 1) SELECT * FROM gone)",
              R"(SELECT * INTO "Copy" FROM "Parcels")", R"(SELECT "Misspelt" FROM "Parcels")",
              R"(SELECT 1 FROM "Parcels" FOR UPDATE)", "COMMIT", "ROLLBACK", "PRAGMA user_version = 3",
              "ATTACH ':memory:' AS other", "SET search_path = other", "COPY (SELECT 1) TO STDOUT", ""}) {
            EXPECT_THROW(ReadOnly(sql), SqlException) << sql;
        }
    };
    AddParcel(1);
    expectRefusals();
    Transaction transaction;
    AddParcel(2);
    expectRefusals();
    EXPECT_THAT(ReadOnly(R"(SELECT COUNT(*) FROM "Parcels")"), ElementsAre(2));
    AddParcel(3);
    EXPECT_THAT(AsColleague([] { return Ids(); }), ElementsAre(1));
    transaction.Commit();
    EXPECT_THAT(Ids(), ElementsAre(1, 2, 3));
}

TEST_F(Connections, AHandlerThatThrowsLeavesTheConnectionUsable) {
    for (const int id : {1, 2, 3}) AddParcel(id);
    const std::string sql = R"(SELECT "Id" FROM "Parcels")";
    const auto giveUp = [](Cells) { throw Error("basta"); };
    EXPECT_THAT([&] { database.Query(sql, {}, giveUp); }, FailsWith("basta"));
    EXPECT_THAT([&] { database.GetConnection().QueryReadOnly(sql, {}, giveUp); }, FailsWith("basta"));
    AddParcel(4);
    EXPECT_THAT(Ids(), ElementsAre(1, 2, 3, 4));
}

TEST_F(Connections, OutlastsMoreStatementsThanItCaches) {
    constexpr int Count = 1100;
    AddParcel(1);
    for (std::size_t limit = 1; limit <= Count; ++limit) {
        ASSERT_THAT(Ids([&](auto& query, auto&) { query.Limit(limit); }), ElementsAre(1));
    }
    AddParcel(2);
    if (ScratchDatabase::IsPostgres()) {
        EXPECT_THAT(ReadOnly("SELECT COUNT(*) < ? FROM pg_prepared_statements", {Count}), ElementsAre(1));
    }
}

// Each trouble is met on a connection of its own, set up to meet it as an office would.
TEST_F(Connections, TheEnginesCommonTroublesAreToldInItalianBeforeTheEnginesOwnText) {
    struct Trouble {
        std::vector<std::string> setUp;
        std::function<void()> work;
        const char* advice;
        const char* engineText;
    };
    const auto addParcels = [] {
        for (int id = 1; id <= 200; ++id) AddParcel(id, std::string(200, 'x'));
    };
    const std::vector<Trouble> troubles =
        ScratchDatabase::IsPostgres()
            ? std::vector<Trouble>{
                  {{"SET statement_timeout = 1"}, [] { Database::Current().Query("SELECT pg_sleep(1)", {}, [](Cells) {}); },
                   "troppo tempo", "canceling statement due to statement timeout"},
                  {{"SET default_transaction_read_only = on"}, addParcels, "si può solo leggere",
                   "cannot execute INSERT in a read-only transaction"},
                  {{"SET ROLE pg_monitor"}, [] { Ids(); }, "non ha il permesso", "permission denied for table Parcels"},
              }
            : std::vector<Trouble>{
                  {{"PRAGMA max_page_count = 8"}, addParcels, "disco del database è pieno", "database or disk is full"},
                  {{"PRAGMA query_only = 1"}, addParcels, "si può solo leggere", "attempt to write a readonly database"},
              };
    for (const Trouble& trouble : troubles) {
        AsColleague([&] {
            for (const std::string& sql : trouble.setUp) Database::Current().GetConnection().Execute(sql, {});
            EXPECT_THAT(trouble.work, testing::ThrowsMessage<SqlException>(testing::AllOf(
                                          testing::HasSubstr(trouble.advice),
                                          testing::EndsWith("(" + std::string(trouble.engineText) + ")"))))
                << trouble.setUp[0];
        });
    }
}

TEST(Addresses, NoMessageShowsThePassword) {
    for (const char* address :
         {"postgresql://anna:segreto@/ditta?host=/nowhere", "postgres://anna:segreto@[::1/ditta",
          "postgresql://anna:segreto%zz@localhost/ditta", "postgresql://localhost:segreto/1@localhost/ditta",
          "postgresql:///ditta?password=a&segreto", "postgress://anna:segreto@localhost/ditta",
          // libpq's keywords, well formed or not, and addresses that lost a part
          "host=/nowhere dbname=ditta user=anna password=segreto", "hots=server password=segreto",
          "dbname=ditta password='segreto", "postgresql:/anna:segreto@localhost/ditta",
          "postgresql//anna:segreto@localhost/ditta", "anna:segreto@localhost/ditta"}) {
        EXPECT_THAT([&] { OpenConnection(address); },
                    testing::ThrowsMessage<SqlException>(testing::Not(testing::HasSubstr("segreto"))))
            << address;
    }
}

TEST(Addresses, WhatIsShownOfOneLeavesThePasswordOut) {
    const std::pair<const char*, const char*> shown[] = {
        {"/home/anna/ditta.sqlite", "ditta.sqlite"},
        {"ditta.sqlite", "ditta.sqlite"},
        {"postgresql://velonte:segreto@server/ditta", "server/ditta"},
        {"postgres://velonte@server:5433/ditta?password=segreto", "server/ditta"},
        {"host=server dbname=ditta user=velonte password=segreto", "server/ditta"},
        {"dbname = ditta password = 'se greto'", "ditta"},
        {"host=server password=segreto dbname", "PostgreSQL"},
        {"service=ditta password=segreto", "PostgreSQL"},
        {"postgresql:/velonte:segreto@server/ditta", "?"},
    };
    for (const auto& [location, name] : shown) EXPECT_EQ(ShownLocation(location), name) << location;
}

// With libpq's keywords as with a URL, the company is on the server, and no file is made in its place.
TEST(Addresses, TheKeywordFormReachesTheServer) {
    if (!ScratchDatabase::IsPostgres()) GTEST_SKIP() << "Only on a PostgreSQL server.";
    const ScratchDatabase scratch;
    const ScratchFolder working;
    const std::string keywords = scratch.KeywordLocation("segreto");
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(working.Path(""));
    {
        Database database(OpenConnection(keywords));
        InstallTables();
        AddParcel(1, "da Bergamo");
    }
    std::filesystem::current_path(before);
    EXPECT_TRUE(std::filesystem::is_empty(working.Path("")));
    Database database(OpenConnection(scratch.Location()));
    EXPECT_THAT(Ids(), ElementsAre(1));
}

}  // namespace
}  // namespace velonte::depot
