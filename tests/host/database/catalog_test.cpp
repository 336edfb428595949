#include <unistd.h>

#include <filesystem>

#include "host/database/module_files.h"
#include "tests/host/database/depot.h"
#include "tests/support/child_process.h"
#include "tests/support/failing_connection.h"

namespace velonte::depot {
namespace {

using testing::ElementsAre;
namespace fs = std::filesystem;

struct FirstTown : SqlRecord {
    static constexpr std::string_view TableName = "Towns";
    FirstTown() { BindColumns(*this); }
    void Describe(Columns& columns) {
        columns.Key("Zip", Zip, 5);
        columns.Stored("Name", Name, 20);
    }

    StringValue Zip;
    StringValue Name;
};

// Since release 3 several towns may share a postcode.
struct Town : SqlRecord {
    static constexpr std::string_view TableName = "Towns";
    Town() { BindColumns(*this); }
    void Describe(Columns& columns) {
        columns.Key("Zip", Zip, 5);
        columns.Key("Name", Name, 20);
        columns.Stored("Served", Served).Since(2).FilledWith(true);
        columns.Stored("Usual.Speed", Speed).Since(4);
        columns.Index(Name);
        columns.RekeyedAt(3);
        columns.DefaultRows("defaults");
    }

    StringValue Zip;
    StringValue Name;
    BoolValue Served;
    EnumOf<Service> Speed{Service::Express};
};

class Catalog : public testing::Test {
protected:
    template <class Record>
    void Install(int release, Company company = Company::New) {
        DatabaseCatalog catalog;
        catalog.RegisterModule({.name = module.Path(""), .release = release});
        catalog.RegisterTable(SchemaOf<Record>());
        catalog.RegisterSample("sample");
        catalog.Install(company, Today());
    }

    void CreateAtFirstRelease() {
        Database database(OpenConnection(scratch.Location()));
        Install<FirstTown>(1);
        auto town = WithKey<FirstTown>("24020");
        town.Name = "Gorle";
        Insert(town);
    }

    static std::vector<std::string> Towns() {
        std::vector<std::string> towns;
        Town town;
        for (TableCursor all(town); all.Next();) {
            towns.push_back(town.KeyText() + " " + town.Served.FormatText() + " " + town.Speed.FormatText());
        }
        return towns;
    }

    ScratchDatabase scratch;
    ScratchFolder module;
    std::string defaults = module.Write("defaults", "[Towns]\nZip | Name\n20121 | Milano\n");
    std::string sample = module.Write("sample", "[Towns]\nZip | Name\n10121 | Torino\n");
};

TEST_F(Catalog, DefaultAndSampleRowsGoIntoAnEmptyDatabaseOnly) {
    Database database(OpenConnection(scratch.Location()));
    Install<Town>(4, Company::Sample);
    EXPECT_THAT(Towns(), ElementsAre("10121/Torino No Espresso", "20121/Milano No Espresso"));
    Town town;
    TableCursor(town).DeleteAll();
    Install<Town>(5, Company::Sample);
    EXPECT_THAT(Towns(), testing::IsEmpty());
}

TEST_F(Catalog, TheRecentWorkComesOnlyWithTheSampleThatAsksForIt) {
    module.Write("recent", "[Towns]\nZip | Name\n16121 | Genova\n");
    const auto towns = [&](Company company) {
        const ScratchDatabase fresh;
        Database database(OpenConnection(fresh.Location()));
        DatabaseCatalog catalog;
        catalog.RegisterModule({.name = module.Path(""), .release = 4});
        catalog.RegisterTable(SchemaOf<Town>());
        catalog.RegisterSample("sample");
        catalog.RegisterSample("recent", Company::SampleWithRecentWork);
        catalog.Install(company, Today());
        return Towns();
    };
    EXPECT_THAT(towns(Company::New), ElementsAre("20121/Milano No Espresso"));
    EXPECT_THAT(towns(Company::Sample), ElementsAre("10121/Torino No Espresso", "20121/Milano No Espresso"));
    EXPECT_THAT(
        towns(Company::SampleWithRecentWork),
        ElementsAre("10121/Torino No Espresso", "16121/Genova No Espresso", "20121/Milano No Espresso"));
}

TEST_F(Catalog, AnUpgradeThatFailsAnywhereIsFinishedByTheNextStart) {
    CreateAtFirstRelease();
    auto connection = std::make_unique<FailingConnection>(OpenConnection(scratch.Location()));
    FailingConnection& faults = *connection;
    Database database(std::move(connection));
    int statement = 0;
    do {
        faults.FailAt(++statement);
        try {
            Install<Town>(4);
            ASSERT_FALSE(faults.HasFailed()) << statement;
        } catch (const SqlException& error) {
            ASSERT_TRUE(faults.HasFailed()) << error.what();
        }
    } while (faults.HasFailed());
    faults.FailAt(0);

    Insert(WithKey<Town>("24020", "Ranica"));
    Install<Town>(5);
    EXPECT_THAT(Towns(), ElementsAre("24020/Gorle Sì Espresso", "24020/Ranica No Espresso"));
}

TEST_F(Catalog, ClerksWhoStartTogetherUpgradeOnce) {
    CreateAtFirstRelease();
    AllAtOnce(6, [&] {
        Database database(OpenConnection(scratch.Location()));
        Install<Town>(4);
        Insert(WithKey<Town>("24020", std::to_string(getpid())));
    });
    Database database(OpenConnection(scratch.Location()));
    EXPECT_THAT(Towns(), testing::SizeIs(7));
    EXPECT_THAT(Towns(), testing::Contains(testing::HasSubstr("Sì")).Times(1));
}

TEST_F(Catalog, ALaterReleaseAndAnotherProgramsDatabaseAreRefusedUntouched) {
    const auto expectRefusal = [&](const std::string& location, const std::string& reason) {
        const auto bytes = [&] { return fs::exists(location) ? ReadTextFile(location) : ""; };
        const std::string before = bytes();
        const auto start = [&] {
            Database database(OpenConnection(location));
            Install<Town>(0);
        };
        EXPECT_THAT(start, FailsWith(reason));
        EXPECT_TRUE(bytes() == before) << location;
    };
    CreateAtFirstRelease();
    expectRefusal(scratch.Location(), "più recente");

    const ScratchDatabase foreign;
    OpenConnection(foreign.Location())->Execute("CREATE TABLE recipes (name text)", {});
    expectRefusal(foreign.Location(), "non è il database di un'azienda");
    expectRefusal(module.Write("letter", "Gentile cliente,\n"), "non è il database di un'azienda");
    expectRefusal(module.Write("short", "x"), "non è il database di un'azienda");
}

TEST_F(Catalog, ACompanysFileIsItsOwnersAloneAndIsWrittenDurably) {
    const std::string path = module.Path("company.db");
    Database database(OpenConnection(path));
    Install<Town>(4);
    ASSERT_TRUE(database.GetConnection().TryLock(1));
    for (const char* suffix : {"", "-wal", "-shm", "-locks"}) {
        EXPECT_EQ(fs::status(path + suffix).permissions(), fs::perms::owner_read | fs::perms::owner_write)
            << suffix;
    }
    constexpr int Full = 2;
    Operand synchronous;
    database.Query("PRAGMA synchronous", {}, [&](Cells row) { synchronous = Operand(row[0]); });
    EXPECT_EQ(synchronous, Full);
}

}  // namespace
}  // namespace velonte::depot
