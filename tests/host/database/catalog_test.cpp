#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "host/database/module_files.h"
#include "host/forms/host_application.h"
#include "host/values/format.h"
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

// The towns as a module of their own, with the defaults and the sample in that folder.
class TownModule : public AddOnModule {
public:
    explicit TownModule(std::string folder) : folder_(std::move(folder)) {}

    AddOnApplication CreateApplication() const override { return {.shortName = "TWN"}; }
    ComponentDescriptor DescribeLibrary() const override { return {.name = "Towns"}; }
    void RegisterTables(DatabaseCatalog& catalog) const override {
        catalog.RegisterModule({.name = folder_, .release = 4});
        catalog.RegisterTable(SchemaOf<Town>());
        catalog.RegisterSample("sample");
    }
    void RegisterDocumentTemplates(HostApplication& /*application*/) const override {}

private:
    std::string folder_;
};

// Nobody is at the screen.
class NoScreen : public UserInterface {
public:
    Answer ShowBox(const std::string& /*text*/, BoxType /*type*/) override { return Answer::Ok; }
    void RunDialog(CParsedDialog& /*dialog*/) override {}
    void Print(const PrintJob& /*job*/) override {}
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

    NoScreen ui;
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

// None of them meets the new file before it is a company, which would be refused as empty.
TEST_F(Catalog, ClerksWhoStartANewCompanyTogetherAllWorkInIt) {
    const std::string path = module.Path("new.db");
    AllAtOnce(6, [&] {
        Database database(OpenConnection(path));
        Install<Town>(4);
        Insert(WithKey<Town>("24020", std::to_string(getpid())));
    });
    Database database(OpenConnection(path));
    EXPECT_THAT(Towns(), testing::SizeIs(7));
    std::vector<std::string> files;
    for (const auto& file : fs::directory_iterator(module.Path(""))) files.push_back(file.path().filename());
    EXPECT_THAT(files, testing::Each(testing::Not(testing::HasSubstr(".nuova-"))));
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
    // A copy that failed, whose numbering would start again at 1.
    expectRefusal(module.Write("empty", ""), "non è il database di un'azienda");
}

// Each file fails at its third line, and the company it was to start is not made: a new file is gone again,
// and a server's database keeps no table.
TEST_F(Catalog, ADataFileThatCannotBeReadWholeMakesNoCompany) {
    const std::string heading = "[Towns]\nZip | Name\n";
    const struct {
        const char* file;
        std::string content;
        const char* reason;
    } broken[] = {
        {"defaults", heading + "20121 | Milano | Lombardia\n", "ci sono più valori che colonne"},
        {"defaults", heading + "20121 | Milano e la sua provincia\n",
         "'Milano e la sua provincia' non è un valore valido per Name"},
        {"defaults", "[Towns]\nZip = 20121\nProvince = MI\n", "la colonna Province non esiste"},
        {"sample", heading + "10121 | Torino\n10121 | Torino\n", "Esiste già un record con la chiave"},
    };
    for (const auto& [file, content, reason] : broken) {
        const std::string path = module.Write(file, content);
        const ScratchDatabase fresh;
        const std::string location = ScratchDatabase::IsPostgres() ? fresh.Location() : module.Path("new.db");
        HostApplication application(ui);
        application.AddModule(std::make_unique<TownModule>(module.Path("")));
        EXPECT_THAT([&] { application.OpenCompany(OpenConnection(location), Company::Sample); },
                    FailsWith(HostFormatText("L'azienda non è stata creata. %s, riga %s: %s", path,
                                             file == std::string("sample") ? 4 : 3, reason)))
            << content;
        if (ScratchDatabase::IsPostgres()) {
            EXPECT_THAT(OpenConnection(location)->TableNames(), testing::IsEmpty());
        } else {
            for (const char* suffix : {"", "-wal", "-shm", "-locks"})
                EXPECT_FALSE(fs::exists(location + suffix));
        }
        module.Write(file, heading + "20121 | Milano\n");
    }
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

// The office gives its group the company, and a colleague of the group edits it after the first user: the
// files that the program makes beside it are the group's too, whatever the first user's umask.
TEST_F(Catalog, TheFilesBesideACompanyAreSharedAsTheCompanyIs) {
    const std::string path = module.Path("company.db");
    {
        Database database(OpenConnection(path));
        Install<Town>(4);
    }
    constexpr mode_t Group = 0660;
    constexpr gid_t Colleagues = 65534;
    const bool asRoot = geteuid() == 0;
    ASSERT_EQ(chmod(path.c_str(), Group), 0);
    if (asRoot) {
        ASSERT_EQ(chown(path.c_str(), static_cast<uid_t>(-1), Colleagues), 0);
        ASSERT_EQ(chmod(module.Path("").c_str(), 0770), 0);
        ASSERT_EQ(chown(module.Path("").c_str(), static_cast<uid_t>(-1), Colleagues), 0);
    }
    const auto expectShared = [&](const char* suffix) {
        struct stat file {};
        ASSERT_EQ(stat((path + suffix).c_str(), &file), 0) << suffix;
        EXPECT_EQ(file.st_mode & 07777, Group) << suffix;
        if (asRoot) {
            EXPECT_EQ(file.st_gid, Colleagues) << suffix;
        }
    };
    const mode_t usual = umask(022);
    {
        Database database(OpenConnection(path));
        Insert(WithKey<Town>("24020", "Gorle"));
        ASSERT_TRUE(database.GetConnection().TryLock(1));
        for (const char* suffix : {"-wal", "-shm", "-locks"}) expectShared(suffix);
        // As a session on the file while it could only be read leaves it.
        ASSERT_EQ(chmod((path + "-shm").c_str(), 0444), 0);
        const Database next(OpenConnection(path));
        expectShared("-shm");
    }
    umask(usual);
    if (!asRoot) GTEST_SKIP() << "Another user can be played only by root.";

    ChildProcess colleague([&] {
        ASSERT_EQ(setgid(Colleagues), 0);
        ASSERT_EQ(setuid(65534), 0);
        Database database(OpenConnection(path));
        Insert(WithKey<Town>("24020", "Ranica"));
        EXPECT_TRUE(database.GetConnection().TryLock(2));
    });
    EXPECT_TRUE(colleague.Succeeds());
    Database database(OpenConnection(path));
    EXPECT_THAT(Towns(), ElementsAre("20121/Milano No Espresso", "24020/Gorle No Espresso",
                                     "24020/Ranica No Espresso"));
}

// Only a company that the program has just made is removed when it cannot be set up.
TEST(Abandon, RemovesOnlyTheFileThatItsOpeningMade) {
    const ScratchFolder folder;
    const std::string made = folder.Path("new.db");
    auto connection = OpenConnection(made);
    connection->Execute("CREATE TABLE towns (name text)", {});
    ASSERT_TRUE(connection->TryLock(1));
    connection->Abandon();
    for (const char* suffix : {"", "-wal", "-shm", "-locks"})
        EXPECT_FALSE(fs::exists(made + suffix)) << suffix;

    OpenConnection(made)->Execute("CREATE TABLE towns (name text)", {});
    OpenConnection(made)->Abandon();
    EXPECT_TRUE(fs::exists(made));
}

}  // namespace
}  // namespace velonte::depot
