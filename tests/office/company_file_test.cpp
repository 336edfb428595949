#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "addon/resources/run_forms.h"
#include "addon/resources/zones_dialog.h"
#include "host/forms/host_application.h"
#include "tests/support/books_are_whole.h"
#include "tests/support/child_process.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

namespace fs = std::filesystem;
using namespace ids::zone;

std::string Bytes(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

// The clerk reads every form, and none offers him a change, so that he does not learn it at the save.
void ExpectOnlyReading(Clerk& clerk) {
    clerk.Open(run_form::Zone).Find({{Codice, "MI"}});
    EXPECT_EQ(clerk.Text(Descrizione), "Milano");
    clerk.Close();
    for (const MenuCommand& command : HostApplication::Current().Commands()) {
        SCOPED_TRACE(command.name);
        clerk.Open(command.name);
        for (Clerk& (Clerk::*change)() : {&Clerk::New, &Clerk::Edit, &Clerk::Delete})
            EXPECT_THROW((clerk.*change)(), Refused);
        EXPECT_THROW(clerk.Run(), Refused);
        clerk.Close();
    }
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// The sample company in a file of the test's own: what the system lets a clerk do with a file is the
// story here, and a company on a server has none.
class CompanyFile : public testing::Test {
protected:
    void SetUp() override {
        if (ScratchDatabase::IsPostgres()) GTEST_SKIP() << "A company on a server is not a file.";
        const Clerk maker(At(company));
    }

    static StartOptions At(const std::string& path) {
        return {.database = path, .ifEmpty = Company::Sample, .workingDate = MakeDate(2005, 3, 15)};
    }

    ScratchFolder folder;
    const std::string company = folder.Path("ditta.db");
};

// Under two names the company would have two logs and two sets of record locks: two clerks would edit one
// record at once, and the log written back last would wipe out the other's work.
TEST_F(CompanyFile, UnderASecondNameItIsRefusedAndThroughASymbolicLinkItIsTheOneCompany) {
    const std::string second = folder.Path("copia.db");
    ASSERT_EQ(link(company.c_str(), second.c_str()), 0);
    for (const std::string& name : {company, second}) {
        EXPECT_THAT([&] { const Clerk clerk(At(name)); },
                    testing::ThrowsMessage<Error>(HasSubstr("ha 2 nomi (collegamenti fissi)")))
            << name;
        EXPECT_FALSE(fs::exists(name + "-wal")) << name;
    }

    ASSERT_EQ(unlink(second.c_str()), 0);
    const std::string shortcut = folder.Path("scorciatoia.db");
    fs::create_symlink(company, shortcut);
    Clerk clerk(At(company));
    clerk.Open(run_form::Zone).New().Set(Codice, "ZT1").Set(Descrizione, "Zona di prova").Save();
    Clerk colleague(At(shortcut));
    colleague.Open(run_form::Zone).Find({{Codice, "ZT1"}});
    EXPECT_EQ(colleague.Text(Descrizione), "Zona di prova");
    clerk.Edit();
    colleague.Edit();
    EXPECT_THAT(colleague.Boxes(), ElementsAre(HasSubstr("altro utente")));
    EXPECT_EQ(colleague.FormMode(), Mode::Browse);
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// The owner took away every write permission: the administrator, whom the system lets write all the same,
// gets the company to read too.
TEST_F(CompanyFile, AFileThatNobodyMayWriteIsOpenedToBeRead) {
    ASSERT_EQ(chmod(company.c_str(), 0444), 0);
    const std::string before = Bytes(company);
    {
        Clerk clerk(At(company));
        ExpectOnlyReading(clerk);
    }
    EXPECT_TRUE(Bytes(company) == before);
}

TEST_F(CompanyFile, AFolderThatNobodyMayWriteHoldsACompanyToRead) {
    ASSERT_EQ(chmod(folder.Path("").c_str(), 0555), 0);
    {
        Clerk clerk(At(company));
        ExpectOnlyReading(clerk);
    }
    ASSERT_EQ(chmod(folder.Path("").c_str(), 0755), 0);
}

// A colleague who may read the owner's company and not write it, nor make a file beside it: the system's
// own refusal, which only root can play.
TEST_F(CompanyFile, AColleagueWhoMayNotWriteReadsIt) {
    if (geteuid() != 0) GTEST_SKIP() << "Another user can be played only by root.";
    ASSERT_EQ(chmod(company.c_str(), 0644), 0);
    ASSERT_EQ(chmod(folder.Path("").c_str(), 0755), 0);
    ChildProcess colleague([&] {
        ASSERT_EQ(setgid(65534), 0);
        ASSERT_EQ(setuid(65534), 0);
        Clerk clerk(At(company));
        ExpectOnlyReading(clerk);
    });
    EXPECT_TRUE(colleague.Succeeds());
    for (const char* suffix : {"-wal", "-shm", "-locks"})
        EXPECT_FALSE(fs::exists(company + suffix)) << suffix;
}

}  // namespace
}  // namespace velonte
