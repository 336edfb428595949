/*
 * Tests how an installed database is brought up to the present table definitions. The Upgrade
 * fixture derives the tables of release 1 from those of today, installs them and writes a few rows
 * in their shape. Its tests then install the present catalog, directly or after an upgrade that
 * stopped, was partly recorded or was refused, and check columns, rows, keys and indexes.
 * ExchangeUpgrade works backwards: it installs the present tables with a sample company, takes
 * some accounts, columns and release numbers away, and compares the database before and after a
 * second install.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <list>
#include <map>
#include <set>

#include "addon/tables/contract_band.h"
#include "addon/tables/identity.h"
#include "addon/tables/registration.h"
#include "addon/tables/settings.h"
#include "addon/tables/town.h"
#include "addon/tables/waybill.h"
#include "addon/tables/waybill_charge.h"
#include "addon/tables/waybill_parcel.h"
#include "host/database/cursor.h"
#include "host/database/table_definition.h"
#include "host/erp/core_tables.h"
#include "host/erp/masters.h"
#include "tests/support/database_snapshot.h"
#include "tests/support/scratch_database.h"

namespace velonte {
namespace {

// The table as the first release had it.
TableSchema FirstDefinition(const TableSchema& table) {
    // The column that joined each of these keys after the first release. It leaves the key but not
    // necessarily the table: VlnBolletteColli had Ritiro as an ordinary column already, and the
    // fixture's INSERT fills it.
    const std::map<std::string, std::string> laterKeyColumns = {
        {"VlnBolletteSpese", "Ritiro"}, {"VlnBolletteColli", "Ritiro"}, {"VlnPaesi", "Descrizione"}};

    // A copy is changed, so the present definition stays as it is for the upgrade under test.
    TableSchema first = table;
    // Columns beyond the stored ones go first. Done after the move below, this cut would take the
    // moved column instead.
    first.columns.resize(table.storedCount);
    if (const auto later = laterKeyColumns.find(table.name); later != laterKeyColumns.end()) {
        // The key is made of the leading columns, so a column sent to the end and a key count
        // lowered by one take it out. The partition must be stable, because the remaining key
        // columns have to keep their order: (Anno, IdBolletta, Ritiro, Riga) becomes (Anno,
        // IdBolletta, Riga).
        std::ranges::stable_partition(first.columns,
                                      [&](const Column& column) { return column.name != later->second; });
        --first.keyCount;
        // The minimum is there because resize can also lengthen: a table without indexes must stay
        // without.
        first.indexes.resize(std::min<std::size_t>(first.indexes.size(), 1));
    } else if (table.rekeyedAt > 1) {
        // Its indexes came with the release that gave it its present key.
        first.indexes.clear();
    }
    // This can also remove the column moved above, if it is itself of a later release, so the
    // stored count is taken only afterwards.
    std::erase_if(first.columns, [](const Column& column) { return column.since > 1; });
    first.storedCount = first.columns.size();
    first.defaultRows.clear();
    return first;
}

class Upgrade : public testing::Test {
protected:
    // Leaves the database at release 1 with its rows, and the present catalog registered but not
    // installed, so that each test decides what happens before the upgrade. The catalog of the
    // first release ends with the constructor; its tables remain in the database.
    Upgrade() {
        RegisterOrbTables(catalog);
        DatabaseCatalog firstRelease;
        firstRelease.RegisterModule({.name = std::string(LibraryName), .release = 1});
        // A list does not move its elements as it grows, so the references passed to RegisterTable
        // stay valid until Install has run. In a vector they could dangle after the next addition.
        std::list<TableSchema> definitions;
        for (const TableSchema* table : catalog.Tables()) {
            firstRelease.RegisterTable(definitions.emplace_back(FirstDefinition(*table)));
        }
        firstRelease.Install(Company::New, Today());

        // These rows name no column that the first release lacked. The charge gives no Ritiro and
        // the contract band no TipoInoltro, so ExpectRowsKept can check the values that the
        // upgrade leaves there.
        for (
            const char* rows : {
                R"("VlnBollette" ("Anno", "IdBolletta", "Ritiro", "Nolo") VALUES (1999, 7, 0, 12.5), (1999, 7, 1, 0))",
                R"("VlnBolletteSpese" ("Anno", "IdBolletta", "Riga", "Importo") VALUES (1999, 7, 1, 3.5))",
                R"("VlnBolletteColli" ("Anno", "IdBolletta", "Ritiro", "Collo", "Peso") VALUES (1999, 7, 1, 1, 40))",
                R"("VlnContrattiZone" ("CodiceCliente", "CodiceZona", "Riga", "Prezzo") VALUES ('C1', 'MI', 1, 9))",
                R"("VlnPaesi" ("Codice", "Descrizione", "Zona") VALUES ('47121', 'Forlì', 'FC'))",
            }) {
            database.Write(std::string("INSERT INTO ") + rows);
        }
    }

    // The keys come last, because that check inserts rows and drops indexes. For the same reason
    // this runs once in a test: a second run would meet its own rows as duplicates.
    void ExpectUpgraded() {
        ExpectPresentColumns();
        ExpectRowsKept();
        ExpectPresentKeys();
    }

    void ExpectPresentColumns() {
        for (const TableSchema* table : catalog.Tables()) {
            std::vector<std::string> names;
            for (const Column& column : table->Stored()) names.push_back(column.name);
            // Compared without regard to order, as a column added to an existing table need not
            // stand where a new table has it.
            EXPECT_THAT(database.GetConnection().ColumnNames(table->name),
                        testing::UnorderedElementsAreArray(names));
            EXPECT_EQ(Find<CatalogRecord>(table->name).value().Release, DatabaseRelease);
        }
    }

    // Besides the figures written by the fixture, this checks columns that its rows did not name,
    // for the delivery and the pickup alike. The charge stored without Ritiro has to be found
    // under false, and the band under InTariff.
    static void ExpectRowsKept() {
        for (const bool pickup : {false, true}) {
            const TOrbBollette waybill = Find<TOrbBollette>(1999, 7, pickup).value();
            EXPECT_EQ(waybill.Nolo, pickup ? 0 : 12.5);
            EXPECT_TRUE(waybill.SegueFattura);
            EXPECT_TRUE(waybill.PesoTassatoAuto);
            EXPECT_FALSE(waybill.ContrattoStandard);
            EXPECT_TRUE(waybill.ConsEffettiva.IsBlank());
        }
        EXPECT_EQ(Find<TOrbBolletteSpese>(1999, 7, false, 1).value().Importo, 3.5);
        EXPECT_EQ(Find<TOrbBolletteColli>(1999, 7, true, 1).value().Peso, 40);
        EXPECT_EQ(Find<TOrbPaesi>("47121", "Forlì").value().Zona, "FC");
        TOrbContrattiZone band;
        EXPECT_TRUE(TableCursor(band).Where(band.TipoInoltro, TipoInoltro::InTariff).ReadFirst());
        EXPECT_EQ(band.Prezzo, 9);
    }

    // The first insert shows that the key is wide enough to tell this row from the old one, the
    // second that it still refuses duplicates. A table rebuilt without its key would pass the
    // first and fail the second.
    template <class Record>
    static void ExpectTakenOnce(const Record& row) {
        EXPECT_NO_THROW(Insert(row)) << Record::TableName;
        EXPECT_THROW(Insert(row), DuplicateKey) << Record::TableName;
    }

    // The first release would have refused each of these rows as a duplicate.
    void ExpectPresentKeys() {
        // The old charge had the key (1999, 7, 1). This row differs from it in Ritiro alone, so
        // only a key that includes Ritiro can take it.
        ExpectTakenOnce(WithKey<TOrbBolletteSpese>(1999, 7, true, 1));
        ExpectTakenOnce(WithKey<TOrbBolletteColli>(1999, 7, false, 1));
        ExpectTakenOnce(WithKey<TOrbPaesi>("47121", "Villanova"));
        // Dropping an index is the one way to ask every engine whether it is there.
        for (const std::string index : {"VlnPaesi_2", "VlnPaesi_3", "VlnZone_2"}) {
            EXPECT_NO_THROW(database.Write("DROP INDEX " + QuoteName(index))) << index;
        }
    }

    // Until the trigger is dropped, the database refuses every change to a stored waybill.
    void RefuseWaybillUpdates() {
        // PostgreSQL wants the action of a trigger as a function that exists beforehand, while
        // SQLite takes it in the body of the trigger.
        if (ScratchDatabase::IsPostgres()) {
            database.Write(R"(CREATE FUNCTION "Refuse"() RETURNS trigger LANGUAGE plpgsql AS $$ )"
                           R"(BEGIN RAISE EXCEPTION 'refused'; END $$)");
            database.Write(R"(CREATE TRIGGER "Refuse" BEFORE UPDATE ON "VlnBollette" )"
                           R"(FOR EACH STATEMENT EXECUTE FUNCTION "Refuse"())");
        } else {
            database.Write(R"(CREATE TRIGGER "Refuse" BEFORE UPDATE ON "VlnBollette" )"
                           R"(BEGIN SELECT RAISE(ABORT, 'refused'); END)");
        }
    }

    void DropRefusal() {
        // PostgreSQL names triggers per table, so the statement has to say which table; in SQLite
        // the name is enough.
        database.Write(ScratchDatabase::IsPostgres() ? R"(DROP TRIGGER "Refuse" ON "VlnBollette")"
                                                     : R"(DROP TRIGGER "Refuse")");
    }

    // Declared before the connection that uses its location, so it is made first and destroyed
    // last.
    ScratchDatabase scratch;
    Database database{OpenConnection(scratch.Location())};
    DatabaseCatalog catalog;
};

TEST_F(Upgrade, BringsTheFirstReleaseUpToDateAndKeepsItsRows) {
    // The checks loop over these tables, and an empty list would pass them without testing
    // anything.
    ASSERT_EQ(catalog.Tables().size(), 19);
    catalog.Install(Company::New, Today());
    ExpectUpgraded();
}

TEST_F(Upgrade, FinishesOneThatStoppedHalfWay) {
    // It stopped between adding a column and filling it, and no release was recorded.
    for (const TableSchema* table : catalog.Tables()) UpgradeTable(*table, 1, 36);
    TOrbBollette waybill;
    // False stands for the column added but not yet filled. The catalog still records release 1,
    // so the install has to go through the steps again, over columns that are already there, and
    // turn this back to true.
    TableCursor(waybill).UpdateAll({{waybill.SegueFattura, false}});

    catalog.Install(Company::New, Today());
    ExpectUpgraded();
}

TEST_F(Upgrade, DoesNotRepeatTheStepsOfReleasesAlreadyReached) {
    UpgradeTable(SchemaOf<TOrbBollette>(), 1, 36);
    // With release 36 recorded, the steps up to it are done for this table. The false written next
    // then counts as the user's data, which a repeated fill would overwrite with true.
    Change(WithKey<CatalogRecord>(TOrbBollette::TableName), [](CatalogRecord& entry) { entry.Release = 36; });
    TOrbBollette waybill;
    TableCursor(waybill).UpdateAll({{waybill.SegueFattura, false}});

    catalog.Install(Company::New, Today());
    waybill = Find<TOrbBollette>(1999, 7, false).value();
    EXPECT_FALSE(waybill.SegueFattura);
    EXPECT_TRUE(waybill.PesoTassatoAuto);
}

TEST_F(Upgrade, AFailedFillNamesItsTableAndStatementAndIsDoneAgainAtTheNextStart) {
    RefuseWaybillUpdates();
    // The capture has to start before the install that writes the message; GetCapturedStderr ends
    // it.
    testing::internal::CaptureStderr();
    EXPECT_ANY_THROW(catalog.Install(Company::New, Today()));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::StartsWith(
                    R"(VlnBollette::UpgradeTable fallita : Update "VlnBollette" SET "SegueFattura")"));
    // The recorded release must not move when a step fails. It is what makes the next install
    // begin at the same steps again once the trigger is gone.
    EXPECT_EQ(Find<CatalogRecord>(TOrbBollette::TableName).value().Release, 1);

    DropRefusal();
    catalog.Install(Company::New, Today());
    ExpectUpgraded();
}

struct ExchangeCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    std::string_view story;
    // The accounts that the company had made itself before its upgrade.
    std::vector<std::string> own;
    // The differences that the snapshot must report, in this order. An account that the company
    // already had is not among them.
    std::vector<std::string> gained;
};

class ExchangeUpgrade : public testing::TestWithParam<ExchangeCase> {
protected:
    ScratchDatabase scratch;
    Database database{OpenConnection(scratch.Location())};
};

// A sample company with its recent work, of the core's release before the exchange accounts and of the
// module's before their settings, gets at its upgrade the accounts that it lacks and the settings that name
// them, keeps an account of its own under one of their codes, and is otherwise as it was.
TEST_P(ExchangeUpgrade, ACompanyGetsTheExchangeAccountsItLacksAndIsOtherwiseAsItWas) {
    DatabaseCatalog catalog;
    RegisterCoreTables(catalog);
    RegisterOrbTables(catalog);
    catalog.Install(Company::SampleWithRecentWork, Today());
    // From here on the new installation is taken back to an older state. The recorded releases
    // have to be lowered along with the data, or the next install would find nothing to do.
    database.Write(R"(DELETE FROM "Accounts" WHERE "Code" IN ('UTILICAMBI', 'PERDITECAMBI'))");
    for (const char* column : {"ContoUtiliCambi", "ContoPerditeCambi"})
        database.Write(std::string(R"(ALTER TABLE "VlnParametri" DROP COLUMN )") + QuoteName(column));
    database.Write(R"(UPDATE "HostCatalog" SET "Release" = 2 WHERE "Module" = 'Core')");
    const std::vector<Cell> module{LibraryName};
    database.Write(R"(UPDATE "HostCatalog" SET "Release" = 58 WHERE "Module" = ?)", module);
    for (const std::string& account : GetParam().own) {
        const std::vector<Cell> code{std::string_view(account)};
        database.Write(R"(INSERT INTO "Accounts" ("Code", "Description") VALUES (?, 'Conto della ditta'))",
                       code);
    }
    // Taken after all the changes above, so that the comparison shows the work of the upgrade
    // alone.
    const DatabaseSnapshot before;

    catalog.Install(Company::SampleWithRecentWork, Today());
    std::set<std::string> tables;
    for (const std::string& table : database.GetConnection().TableNames()) tables.insert(table);
    // The recorded releases are meant to change, so the catalog's table is left out here and
    // checked on its own below.
    tables.erase(std::string(CatalogRecord::TableName));
    // The whole list has to match, so sample rows loaded a second time would show up here as well.
    EXPECT_THAT(before.Changed(tables), testing::ElementsAreArray(GetParam().gained));
    for (const std::string& account : GetParam().own)
        EXPECT_EQ(Find<AccountRecord>(account).value().Description, "Conto della ditta");
    EXPECT_EQ(ReadSettings().ContoUtiliCambi, "UTILICAMBI");
    EXPECT_EQ(ReadSettings().ContoPerditeCambi, "PERDITECAMBI");
    EXPECT_EQ(Find<CatalogRecord>(AccountRecord::TableName).value().Release, CoreRelease);
    EXPECT_EQ(Find<CatalogRecord>(TOrbParametri::TableName).value().Release, DatabaseRelease);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExchangeUpgrade,
                         testing::Values(ExchangeCase{"WithoutThem",
                                                      {},
                                                      {"Accounts has PERDITECAMBI|Perdite su cambi",
                                                       "Accounts has UTILICAMBI|Utili su cambi"}},
                                         ExchangeCase{"WithAGainsAccountOfItsOwn",
                                                      {"UTILICAMBI"},
                                                      {"Accounts has PERDITECAMBI|Perdite su cambi"}}),
                         [](const auto& info) { return std::string(info.param.story); });

}  // namespace
}  // namespace velonte
