#include <gmock/gmock.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include "host/desktop/command_line.h"
#include "tests/support/scratch_database.h"

namespace velonte {
namespace {

using testing::HasSubstr;

struct Outcome {
    int exitCode;
    std::string output;
    std::string errors;
};

// Runs the program as a clerk would from a terminal; with no screen unless one is given.
Outcome RunProgram(const QStringList& arguments, const QString& platform = "") {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    if (!platform.isEmpty()) environment.insert("QT_QPA_PLATFORM", platform);
    environment.insert("XDG_RUNTIME_DIR", QDir::tempPath());
    program.setProcessEnvironment(environment);
    program.start(VELONTE_PROGRAM, arguments);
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

    const Outcome badDate = RunProgram({"--date", "15/03/2005"});
    EXPECT_NE(badDate.exitCode, 0);
    EXPECT_THAT(badDate.errors, HasSubstr("2005-03-15"));
}

TEST(Options, TheSampleThatTheProgramMakesHasTheLastDaysOfWorkInIt) {
    QStandardPaths::setTestModeEnabled(true);
    const auto companyOnEmpty = [](std::vector<std::string> arguments) {
        return ParseDesktopOptions(arguments).options.ifEmpty;
    };
    EXPECT_EQ(companyOnEmpty({}), Company::SampleWithRecentWork);
    EXPECT_EQ(companyOnEmpty({"--database", "azienda.db", "--sample"}), Company::SampleWithRecentWork);
    EXPECT_EQ(companyOnEmpty({"--database", "azienda.db"}), Company::New);
}

TEST(Options, WithoutAScreenItSaysSoInOneLine) {
    ScratchFolder folder;
    const Outcome outcome = RunProgram({"--database", QString::fromStdString(folder.Path("azienda.db"))});
    EXPECT_NE(outcome.exitCode, 0);
    EXPECT_THAT(outcome.errors, HasSubstr("nessuno schermo"));
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(folder.Path("azienda.db"))));
}

TEST(Options, ABadDatabaseIsToldAndLeftAlone) {
    ScratchFolder folder;
    const std::string path = folder.Write("rotto.db", "x");
    const Outcome outcome = RunProgram({"--database", QString::fromStdString(path)}, "offscreen");
    EXPECT_NE(outcome.exitCode, 0);
    EXPECT_THAT(outcome.errors, HasSubstr("non è il database di un'azienda"));
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "x");
}

}  // namespace
}  // namespace velonte
