#include "host/desktop/command_line.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cstdlib>

namespace velonte {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A display on this machine has its socket in the X11 folder; a remote one is taken on trust.
bool IsReachable(const std::string& display) {
    if (!display.starts_with(':')) return true;
    const std::string number = display.substr(1, display.find('.') - 1);
    return QFileInfo::exists(QString::fromStdString("/tmp/.X11-unix/X" + number));
}

}  // namespace

DesktopStart ParseDesktopOptions(std::span<const std::string> arguments) {
    DesktopStart start;
    if (std::ranges::find(arguments, "--help") != arguments.end()) {
        start.action = DesktopStart::Action::Help;
        return start;
    }
    if (std::ranges::find(arguments, "--version") != arguments.end()) {
        start.action = DesktopStart::Action::Version;
        return start;
    }
    start.options = ParseStartOptions(arguments);
    if (start.options.database.empty()) {
        start.options.database = SampleDatabasePath();
        start.options.ifEmpty = Company::Sample;
    }
    // A user tries the program on a sample that has some work in it already.
    if (start.options.ifEmpty == Company::Sample) start.options.ifEmpty = Company::SampleWithRecentWork;
    return start;
}

std::string UsageText() {
    return "Uso: velonte [opzioni]\n"
           "\n"
           "Apre l'azienda indicata; senza --database apre l'azienda di esempio.\n"
           "\n"
           "  --database FILE_O_URL  il file SQLite o l'indirizzo PostgreSQL (postgresql://... oppure\n"
           "                         \"host=... dbname=...\") dell'azienda; un file che non esiste\n"
           "                         viene creato, uno vuoto o che non è di un'azienda è rifiutato\n"
           "  --sample               crea l'azienda nuova come azienda di esempio\n"
           "  --date AAAA-MM-GG      la data di lavoro (di norma oggi)\n"
           "  --help                 mostra questo aiuto\n"
           "  --version              mostra la versione\n";
}

std::string VersionText() { return "Velonte " VELONTE_VERSION "\n"; }

std::string SampleDatabasePath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/velonte";
    QDir().mkpath(folder);
    return (folder + "/azienda-di-esempio.sqlite").toStdString();
}

std::optional<std::string> MissingDisplay() {
    // A platform that was chosen on purpose, such as offscreen, needs no screen of ours.
    if (!Environment("QT_QPA_PLATFORM").empty() || !Environment("WAYLAND_DISPLAY").empty())
        return std::nullopt;
    const std::string display = Environment("DISPLAY");
    if (display.empty()) {
        return "velonte: nessuno schermo disponibile (DISPLAY non è impostato): avviare il programma da "
               "una sessione grafica.";
    }
    if (!IsReachable(display)) {
        return "velonte: lo schermo " + display +
               " non risponde: avviare il programma da una sessione grafica.";
    }
    return std::nullopt;
}

}  // namespace velonte
