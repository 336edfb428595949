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

TEST(Addresses, NoMessageShowsThePassword) {
    for (const char* address :
         {"postgresql://anna:segreto@/ditta?host=/nowhere", "postgres://anna:segreto@[::1/ditta",
          "postgresql://anna:segreto%zz@localhost/ditta", "postgresql://localhost:segreto/1@localhost/ditta",
          "postgresql:///ditta?password=a&segreto", "postgress://anna:segreto@localhost/ditta"}) {
        EXPECT_THAT([&] { OpenConnection(address); },
                    testing::ThrowsMessage<SqlException>(testing::Not(testing::HasSubstr("segreto"))));
    }
}

}  // namespace
}  // namespace velonte::depot
