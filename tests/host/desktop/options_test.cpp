/*
 * Checks how the program answers its command line, mostly by running the real executable as a
 * child process and reading its exit code, output and errors. RunProgram takes away the screen
 * settings of the surrounding session, so a test has a platform only when it names one. Parsing of
 * options and the texts of the main window are checked inside the test process instead. Files are
 * made in scratch folders and looked at again afterwards, to show that a refused location is
 * neither changed nor added to.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>

#include <filesystem>

#include "host/desktop/command_line.h"
#include "host/desktop/main_window.h"
#include "tests/host/desktop/offscreen.h"
#include "tests/support/scratch_database.h"

namespace velonte {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Does not get in the way of the library's namespace: a name before :: is looked up only among
// namespaces, types and templates.
QString Qt(const std::string& text) { return QString::fromStdString(text); }

struct Outcome {
    int exitCode;
    std::string output;
    std::string errors;
};

// Runs the program as a clerk would from a terminal; with no screen unless one is given.
Outcome RunProgram(const QStringList& arguments, const QString& platform = "", const QString& folder = "") {
    QProcess program;
    if (!folder.isEmpty()) program.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Any of these could lead Qt to a screen, and the result would then depend on where the tests
    // are run.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    if (!platform.isEmpty()) environment.insert("QT_QPA_PLATFORM", platform);
    // Without this variable Qt can print a warning of its own among the errors, where one test
    // counts the lines.
    environment.insert("XDG_RUNTIME_DIR", QDir::tempPath());
    program.setProcessEnvironment(environment);
    // Folder and environment are read when the process starts, so they are set before this call.
    program.start(VELONTE_PROGRAM, arguments);
    // A program that opened its window instead of refusing would run on until this limit of a
    // minute. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(program.waitForFinished(60000));
    return {program.exitCode(), program.readAllStandardOutput().toStdString(),
            program.readAllStandardError().toStdString()};
}

TEST(Options, HelpVersionAndMistakesAreAnsweredOnTheTerminal) {
    const Outcome help = RunProgram({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.output, HasSubstr("--database FILE_O_URL"));
    EXPECT_THAT(help.output, HasSubstr("--sample"));

    const Outcome version = RunProgram({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, "Velonte 1.2\n");

    const Outcome unknown = RunProgram({"--colour"});
    EXPECT_NE(unknown.exitCode, 0);
    EXPECT_THAT(unknown.errors, HasSubstr("Opzione sconosciuta: --colour"));

    // The date is refused for its form, and the message has to show the accepted one: 15/03/2005
    // is written 2005-03-15.
    const Outcome badDate = RunProgram({"--date", "15/03/2005"});
    EXPECT_NE(badDate.exitCode, 0);
    EXPECT_THAT(badDate.errors, HasSubstr("2005-03-15"));
}

TEST(Options, TheSampleThatTheProgramMakesHasTheLastDaysOfWorkInIt) {
    // Turns the standard folders of Qt to test locations, so that a default path does not point
    // into the user's own data.
    QStandardPaths::setTestModeEnabled(true);
    const auto companyOnEmpty = [](std::vector<std::string> arguments) {
        return ParseDesktopOptions(arguments).options.ifEmpty;
    };
    EXPECT_EQ(companyOnEmpty({}), Company::SampleWithRecentWork);
    EXPECT_EQ(companyOnEmpty({"--database", "azienda.db", "--sample"}), Company::SampleWithRecentWork);
    // A named database without --sample starts as a new company; the sample is for a start with no
    // arguments or for an explicit request.
    EXPECT_EQ(companyOnEmpty({"--database", "azienda.db"}), Company::New);
}

TEST(Options, WithoutAScreenItSaysSoInOneLine) {
    ScratchFolder folder;
    const Outcome outcome = RunProgram({"--database", QString::fromStdString(folder.Path("azienda.db"))});
    EXPECT_NE(outcome.exitCode, 0);
    EXPECT_THAT(outcome.errors, HasSubstr("nessuno schermo"));
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1);
    // The missing screen has to be noticed before the database is made, or a file would be left
    // behind.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(folder.Path("azienda.db"))));
}

TEST(Options, ABadDatabaseIsToldAndLeftAlone) {
    ScratchFolder folder;
    const std::string path = folder.Write("rotto.db", "x");
    // Given a platform, so that the program gets past the check for a screen and as far as the
    // database.
    const Outcome outcome = RunProgram({"--database", QString::fromStdString(path)}, "offscreen");
    EXPECT_NE(outcome.exitCode, 0);
    EXPECT_THAT(outcome.errors, HasSubstr("non è il database di un'azienda"));
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "x");
}

// Whatever form the address has, or lacks, its password is not told, and it does not become a file.
TEST(Options, AnAddressNeverShowsItsPasswordNorBecomesAFile) {
    const ScratchFolder working;
    // A well-formed address that leads nowhere, a misspelt keyword, a URL with one slash and one
    // without its scheme. The last ones could be taken for file names, so the program runs in an
    // empty folder, where such a file would be found.
    for (const char* address :
         {"host=/nowhere dbname=ditta user=velonte password=segreto",
          "hots=server dbname=ditta password=segreto", "postgresql:/velonte:segreto@localhost/ditta",
          "velonte:segreto@localhost/ditta"}) {
        const Outcome outcome = RunProgram({"--database", address}, "offscreen", Qt(working.Path("")));
        EXPECT_EQ(outcome.exitCode, 1) << address;
        EXPECT_THAT(outcome.errors,
                    testing::AllOf(HasSubstr("indirizzo"), testing::Not(HasSubstr("segreto"))))
            << address;
        EXPECT_THAT(outcome.output, testing::Not(HasSubstr("segreto")));
    }
    EXPECT_TRUE(QDir(Qt(working.Path(""))).isEmpty());
}

TEST(Options, TheWindowNamesTheServersDatabaseWithoutThePassword) {
    if (!ScratchDatabase::IsPostgres()) GTEST_SKIP() << "Only on a PostgreSQL server.";
    const ScratchDatabase scratch;
    const std::string address = scratch.KeywordLocation("segreto");
    // Cuts out the word after dbname=, up to the next space: from "dbname=ditta user=x" it takes
    // ditta. When nothing follows, find gives npos, the length becomes huge, and substr stops at
    // the end of the text.
    const std::string database =
        address.substr(address.find("dbname=") + 7,
                       address.find(' ', address.find("dbname=")) - address.find("dbname=") - 7);
    // A QApplication has to exist before the first widget is made.
    StartOffscreenApplication();
    const MainWindow window({.database = address, .workingDate = MakeDate(2005, 3, 15)});
    // Collects the title, the message of the status bar and its labels, so that a password in any
    // of them fails the test.
    QStringList shown = {window.windowTitle(), window.statusBar()->currentMessage()};
    for (const QLabel* label : window.statusBar()->findChildren<QLabel*>()) shown << label->text();
    EXPECT_THAT(shown.join('\n').toStdString(),
                testing::AllOf(HasSubstr(database), testing::Not(HasSubstr("segreto"))));
    EXPECT_THAT(OpenConnection(scratch.Location())->TableNames(), testing::Not(testing::IsEmpty()));
}

// What stands at the company's place, or what is wrong with the server's address, is told in the clerk's
// words, and nothing is made beside it.
TEST(Options, WhatCannotBeACompanyIsToldForWhatItIs) {
    const ScratchFolder folder;
    const std::string fifo = folder.Path("canale.db");
    // Opening a FIFO for reading waits for a writer, so the program has to recognise it beforehand
    // or it would hang until the time limit.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string company = folder.Path("ditta.db");
    // Makes a real file on disk, which link below can give a second name. Both names then stand
    // for one file, hence the 2 in the expected message.
    OpenConnection(company)->Execute("CREATE TABLE towns (name text)", {});
    const std::string second = folder.Path("copia.db");
    ASSERT_EQ(link(company.c_str(), second.c_str()), 0);
    std::vector<std::pair<std::string, std::string>> cases = {
        {fifo, "canale.db è una FIFO"},
        {folder.Path("."), "è una cartella"},
        {second, "copia.db ha 2 nomi (collegamenti fissi)"},
        {"host=/nowhere dbname=ditta sslmode=bogus", "Il valore dell'opzione sslmode nell'indirizzo"},
        {"postgresql://localhost/ditta?sslmode=bogus", "Il valore dell'opzione sslmode nell'indirizzo"},
        {"host=/nowhere dbname=ditta port=cinque", "Il valore dell'opzione port nell'indirizzo"},
    };
    // Making a device node takes root's rights; for other users the case is left out and the rest
    // still run.
    if (geteuid() == 0) {
        const std::string device = folder.Path("disco.db");
        ASSERT_EQ(mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)), 0);
        cases.emplace_back(device, "disco.db è un dispositivo");
    }
    // Counted once all the cases are in place, so that any file a run adds changes the number.
    const auto filesBefore = std::distance(fs::directory_iterator(folder.Path("")), fs::directory_iterator());
    for (const auto& [location, reason] : cases) {
        const Outcome outcome = RunProgram({"--database", Qt(location)}, "offscreen");
        EXPECT_EQ(outcome.exitCode, 1) << location;
        // Each message must name the actual cause: a wrong kind of file is not to be told as an
        // I/O error, nor a bad option as a server that does not answer.
        EXPECT_THAT(outcome.errors, testing::AllOf(HasSubstr(reason), testing::Not(HasSubstr("I/O")),
                                                   testing::Not(HasSubstr("non risponde"))))
            << location;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path("")), fs::directory_iterator()), filesBefore);
}

}  // namespace
}  // namespace velonte
