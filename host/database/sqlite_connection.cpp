#include "host/database/sqlite_connection.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

#include "host/database/engine.h"
#include "host/values/format.h"
#include "host/values/text.h"

namespace velonte {
namespace {

constexpr int RetryMilliseconds = 2;

struct Release {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Release>;

// SQLite's own waiting backs off to a tenth of a second, and starves a clerk among busy colleagues.
int WaitForTurn(void* /*context*/, int attempts) {
    if (std::chrono::milliseconds(attempts * RetryMilliseconds) >= WriterWait) return 0;
    sqlite3_sleep(RetryMilliseconds);
    return 1;
}

// SQLite's own LIKE ignores the case of plain letters only.
void FoldCase(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const std::string upper = UpperCase(text ? text : "");
    sqlite3_result_text64(context, upper.data(), upper.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int AllowOnlyReading(void* /*context*/, int action, const char*, const char*, const char*, const char*) {
    const bool reads = action == SQLITE_SELECT || action == SQLITE_READ || action == SQLITE_FUNCTION ||
                       action == SQLITE_RECURSIVE;
    return reads ? SQLITE_OK : SQLITE_DENY;
}

int Bind(sqlite3_stmt* statement, int position, const Cell& cell) {
    if (const auto* whole = std::get_if<std::int64_t>(&cell))
        return sqlite3_bind_int64(statement, position, *whole);
    if (const auto* number = std::get_if<double>(&cell))
        return sqlite3_bind_double(statement, position, *number);
    if (const auto* text = std::get_if<std::string_view>(&cell)) {
        return sqlite3_bind_text64(statement, position, text->empty() ? "" : text->data(), text->size(),
                                   SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, position);
}

Cell CellOf(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return std::int64_t{sqlite3_value_int64(value)};
        case SQLITE_FLOAT:
            return sqlite3_value_double(value);
        default:
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            return std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(value)));
    }
}

constexpr std::array<const char*, 3> Companions = {"-wal", "-shm", "-locks"};

// The files beside a company are shared by whoever shares the company, whatever the umask of the one who
// made them or the mode that a read-only session left them at.
void ShareAsTheCompany(int file, const struct stat& company) {
    struct stat own {};
    if (fstat(file, &own) != 0) return;
    if ((own.st_mode & 07777) != (company.st_mode & 0666)) fchmod(file, company.st_mode & 0666);
    if (own.st_gid != company.st_gid) (void)fchown(file, static_cast<uid_t>(-1), company.st_gid);
}

void ShareCompanions(const std::string& path) {
    struct stat company {};
    if (stat(path.c_str(), &company) != 0) return;
    for (const char* suffix : Companions) {
        const int file = open((path + suffix).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (file < 0) continue;
        ShareAsTheCompany(file, company);
        close(file);
    }
}

SqlException CannotCreate(const std::string& path, int failure) {
    return SqlException("Impossibile creare il file " + path +
                        ": controllare che la cartella esista e che si possa scrivere. (" +
                        std::strerror(failure) + ")");
}

// A new company is made whole under a name of its own and only then linked to its place, so that nobody
// ever meets it empty: an empty file is a failed copy, and is refused. False when the file is there.
bool CreateCompany(const std::string& path) {
    std::string made = path + ".nuova-XXXXXX";
    const int file = mkostemp(made.data(), O_CLOEXEC);
    if (file < 0) throw CannotCreate(path, errno);
    close(file);
    sqlite3* handle = nullptr;
    int result = sqlite3_open_v2(made.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    // In WAL mode from the start, which writes the database's first page.
    if (result == SQLITE_OK)
        result = sqlite3_exec(handle, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    sqlite3_close_v2(handle);
    bool placed = false;
    int failure = 0;
    if (result == SQLITE_OK) {
        placed = link(made.c_str(), path.c_str()) == 0;
        failure = placed ? 0 : errno;
        // Some file systems have no links; there a colleague starting at the same moment may be lost.
        if (!placed && failure != EEXIST && access(path.c_str(), F_OK) != 0) {
            placed = rename(made.c_str(), path.c_str()) == 0;
            failure = placed ? 0 : errno;
        }
    }
    for (const char* suffix : {"", "-wal", "-shm"}) unlink((made + suffix).c_str());
    if (result != SQLITE_OK)
        throw SqlException("Impossibile creare il file " + path + ". (" + sqlite3_errstr(result) + ")");
    if (!placed && failure != EEXIST) throw CannotCreate(path, failure);
    return placed;
}

// What stands at the company's place when it is not a plain file: SQLite would take a device for an empty
// database and write its log beside it, and fails on a FIFO with no word of what it is.
std::optional<std::string> OtherThanAFile(const std::string& path, const struct stat& file) {
    const auto told = [&](std::string_view what) {
        return HostFormatText("%s è %s, non il file di un'azienda: indicare il file del database.", path,
                              what);
    };
    if (S_ISDIR(file.st_mode)) return told("una cartella");
    if (S_ISFIFO(file.st_mode)) return told("una FIFO (un canale tra due programmi)");
    if (S_ISCHR(file.st_mode) || S_ISBLK(file.st_mode)) return told("un dispositivo");
    if (S_ISSOCK(file.st_mode)) return told("un socket");
    if (!S_ISREG(file.st_mode)) return told("un file speciale");
    return std::nullopt;
}

// Under two names a company has two logs and two lock files, so that two clerks edit one record at once
// and the log checkpointed last wipes out the other's work. A symbolic link reaches the one name, and is
// fine. The file has a second name for a moment while a colleague creates it, which is waited out.
void RefuseSecondNames(const std::string& path, struct stat& file) {
    for (int attempts = 0; file.st_nlink > 1 && attempts < 100; ++attempts) {
        sqlite3_sleep(RetryMilliseconds);
        if (stat(path.c_str(), &file) != 0) return;
    }
    if (file.st_nlink <= 1) return;
    throw SqlException(HostFormatText(
        "Il file %s ha %s nomi (collegamenti fissi): aperta con due nomi, l'azienda terrebbe due registri "
        "delle modifiche e il lavoro di un utente andrebbe perso. Lasciare al file un nome solo; per "
        "raggiungerlo da un'altra cartella usare un collegamento simbolico.",
        path, static_cast<std::int64_t>(file.st_nlink)));
}

bool CanWrite(const std::string& path, const struct stat& file) {
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 && (file.st_mode & 0222) != 0;
}

// The clerk may not write the file, nor make the log and the lock file beside it. A file or folder with
// no write permission for anybody is taken as meant to be read only, also by the administrator, whom the
// system would let write it all the same.
bool MayOnlyRead(const std::string& path, const struct stat& file) {
    const std::string folder = std::filesystem::weakly_canonical(path).parent_path().string();
    struct stat place {};
    return !CanWrite(path, file) || stat(folder.c_str(), &place) != 0 || !CanWrite(folder, place);
}

// A folder where the clerk may make no file takes no index of the log either. Without a log the file
// holds the whole company, and nobody can write it meanwhile: a writer would have to make the log first.
bool NeedsNoLog(const std::string& path) {
    // SQLite keeps them beside the file that a symbolic link reaches.
    const std::filesystem::path company = std::filesystem::weakly_canonical(path);
    return faccessat(AT_FDCWD, company.parent_path().c_str(), W_OK | X_OK, AT_EACCESS) != 0 &&
           access((company.string() + "-wal").c_str(), F_OK) != 0 &&
           access((company.string() + "-shm").c_str(), F_OK) != 0;
}

// SQLite's name for a file that is opened with options: the characters of its syntax are escaped.
std::string FileUri(const std::string& path, std::string_view options) {
    std::string uri = "file:";
    for (const char character : path) {
        if (character == '%' || character == '?' || character == '#') {
            constexpr std::string_view Digits = "0123456789ABCDEF";
            const auto code = static_cast<unsigned char>(character);
            uri.append({'%', Digits[code >> 4], Digits[code & 0xF]});
        } else {
            uri += character;
        }
    }
    return uri + "?" + std::string(options);
}

class SqliteConnection final : public Connection {
public:
    explicit SqliteConnection(const std::string& path) : path_(std::filesystem::absolute(path)) {
        if (access(path_.c_str(), F_OK) != 0 && errno == ENOENT) created_ = CreateCompany(path_);
        struct stat file {};
        if (stat(path_.c_str(), &file) == 0) {
            if (const auto refusal = OtherThanAFile(path_, file)) throw SqlException(*refusal);
            RefuseSecondNames(path_, file);
            readOnly_ = MayOnlyRead(path_, file);
        }
        // SQLite takes an empty file, or one of one byte, for a new database, and would write over it.
        if (std::error_code unreadable; std::filesystem::file_size(path_, unreadable) < 2 && !unreadable)
            Check(SQLITE_NOTADB);
        if (!readOnly_) ShareCompanions(path_);
        sqlite3* handle = nullptr;
        const bool noLog = readOnly_ && NeedsNoLog(path_);
        const int openFor = readOnly_ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
        const int result =
            noLog ? sqlite3_open_v2(FileUri(path_, "immutable=1").c_str(), &handle,
                                    openFor | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr)
                  : sqlite3_open_v2(path_.c_str(), &handle, openFor | SQLITE_OPEN_NOMUTEX, nullptr);
        database_.reset(handle);
        Check(result);
        // Whatever else keeps SQLite from writing the file, it has found out.
        readOnly_ = readOnly_ || sqlite3_db_readonly(handle, "main") == 1;
        sqlite3_busy_handler(handle, WaitForTurn, nullptr);
        // Otherwise a misspelt name in double quotes is taken for a text.
        Check(sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr));
        Check(sqlite3_create_function(handle, "fold_case", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                      FoldCase, nullptr, nullptr));
        Execute("PRAGMA synchronous = FULL", {});
    }

    ~SqliteConnection() override {
        if (lockFile_ >= 0) close(lockFile_);
    }

    bool IsReadOnly() const override { return readOnly_; }

    void Abandon() noexcept override {
        if (!created_) return;
        statements_.clear();
        database_.reset();
        if (lockFile_ >= 0) close(lockFile_);
        lockFile_ = -1;
        for (const char* suffix : {"", "-wal", "-shm", "-locks"}) unlink((path_ + suffix).c_str());
    }

    void Query(const std::string& sql, Cells parameters, const RowHandler& onRow) override {
        Run(Prepared(sql), parameters, onRow);
    }

    std::int64_t Execute(const std::string& sql, Cells parameters) override {
        Run(Prepared(sql), parameters, [](Cells) {});
        return sqlite3_changes64(database_.get());
    }

    std::vector<std::string> QueryReadOnly(const std::string& sql, Cells parameters,
                                           const RowHandler& onRow) override {
        sqlite3_stmt* handle = nullptr;
        const char* rest = nullptr;
        sqlite3_set_authorizer(database_.get(), AllowOnlyReading, nullptr);
        const int result = sqlite3_prepare_v2(database_.get(), sql.c_str(), -1, &handle, &rest);
        const Statement statement(handle);
        const std::string failure = result == SQLITE_OK ? "" : Explain(result);
        sqlite3_set_authorizer(database_.get(), nullptr, nullptr);
        if (!failure.empty()) throw SqlException(failure);
        if (!handle || !Trim(rest).empty() || !sqlite3_stmt_readonly(handle)) {
            throw SqlException("È ammessa una sola interrogazione, di sola lettura.");
        }
        Run(handle, parameters, onRow);
        std::vector<std::string> names;
        for (int column = 0; column < sqlite3_column_count(handle); ++column) {
            names.emplace_back(sqlite3_column_name(handle, column));
        }
        return names;
    }

    void BeginWrite() override {
        if (!inWalMode_) EnterWalMode();
        Execute("BEGIN IMMEDIATE", {});
    }

    void Commit() override { Execute("COMMIT", {}); }

    // Each read outside a transaction takes and gives back a lock of the log's index, which costs two
    // calls to the system; in one that reads only, the reads share them.
    void BeginReading() override {
        if (!inWalMode_ || !sqlite3_get_autocommit(database_.get())) return;
        Execute("BEGIN", {});
        reading_ = true;
    }

    void EndReading() noexcept override {
        if (!std::exchange(reading_, false)) return;
        if (sqlite3_exec(database_.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }

    void Rollback() noexcept override {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }

    bool TryLock(std::int64_t lock) override {
        if (lockFile_ < 0) lockFile_ = OpenLockFile();
        if (lockFile_ >= 0 && SetLock(lock, 1, F_WRLCK)) return true;
        if (lockFile_ >= 0 && (errno == EAGAIN || errno == EACCES)) return false;
        throw SqlException(std::string("Impossibile bloccare il record: ") + std::strerror(errno));
    }

    void Unlock(std::int64_t lock) noexcept override { SetLock(lock, 1, F_UNLCK); }

    // One call for each run of locks with no other held lock among their bytes: most often one for the lot.
    void UnlockEach(std::span<const std::int64_t> locks,
                    const std::set<std::int64_t>& held) noexcept override {
        std::vector<std::int64_t> sorted;
        try {
            sorted.assign(locks.begin(), locks.end());
        } catch (const std::bad_alloc&) {
            for (const std::int64_t lock : locks) Unlock(lock);
            return;
        }
        std::ranges::sort(sorted);
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        for (std::size_t first = 0; first < sorted.size();) {
            std::size_t last = first;
            while (last + 1 < sorted.size() && HeldAbove(held, sorted[last]) == sorted[last + 1]) ++last;
            SetLock(sorted[first], sorted[last] - sorted[first] + 1, F_UNLCK);
            first = last + 1;
        }
    }

    std::vector<std::string> TableNames() override {
        return QueryTexts(*this, "SELECT name FROM sqlite_master WHERE type = 'table'", {});
    }

    std::vector<std::string> ColumnNames(const std::string& table) override {
        const Cell name = table;
        return QueryTexts(*this, "SELECT name FROM pragma_table_info(?) ORDER BY cid", {&name, 1});
    }

    std::string ColumnType(DataType type) const override {
        switch (type) {
            case DataType::String:
            case DataType::Date:
                return "TEXT";
            case DataType::Integer:
            case DataType::Long:
            case DataType::Bool:
            case DataType::Enum:
                return "INTEGER";
            default:
                return "REAL";
        }
    }

    std::string TableOptions() const override { return "WITHOUT ROWID"; }

    std::string LikeCondition(const std::string& column) const override {
        return "fold_case(" + column + ") LIKE fold_case(?) ESCAPE '\\'";
    }

private:
    std::string Explain(int result) const {
        const char* engineText = database_ ? sqlite3_errmsg(database_.get()) : sqlite3_errstr(result);
        switch (result) {
            case SQLITE_BUSY:
                return velonte::Explain(Trouble::Busy, engineText);
            case SQLITE_FULL:
                return velonte::Explain(Trouble::FullDisk, engineText);
            case SQLITE_READONLY:
                return velonte::Explain(Trouble::ReadOnly, engineText);
            case SQLITE_PERM:
                return velonte::Explain(Trouble::NoPermission, engineText);
            case SQLITE_AUTH:
                // Refused by the check of an outside query, the one place that asks for it.
                return "È ammessa una sola interrogazione, di sola lettura. (" + std::string(engineText) +
                       ")";
            case SQLITE_NOTADB:
                return "Il file " + path_ + " non è il database di un'azienda.";
            case SQLITE_CANTOPEN:
                return "Impossibile aprire il file " + path_ + ".";
            default:
                return std::string("Errore del database: ") + engineText;
        }
    }

    void Check(int result) const {
        if (result != SQLITE_OK && result != SQLITE_DONE) throw SqlException(Explain(result));
    }

    // Most statements are texts of the schema, the same strings every time and a kilobyte or two long:
    // the one last prepared from a string is found again by the string's address, and its text compared,
    // before the whole text is hashed.
    sqlite3_stmt* Prepared(const std::string& sql) {
        Recent& recent = recent_[std::hash<const void*>{}(&sql) % recent_.size()];
        if (recent.sql == &sql && recent.statement && recent.text == sql) return recent.statement;
        auto known = statements_.find(sql);
        if (known == statements_.end()) {
            if (statements_.size() >= MostCachedStatements) {
                statements_.clear();
                recent_ = {};
            }
            sqlite3_stmt* handle = nullptr;
            Check(sqlite3_prepare_v3(database_.get(), sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &handle,
                                     nullptr));
            known = statements_.emplace(sql, Statement(handle)).first;
        }
        recent = {&sql, known->first, known->second.get()};
        return known->second.get();
    }

    void Run(sqlite3_stmt* statement, Cells parameters, const RowHandler& onRow) {
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> rewind(statement, sqlite3_reset);
        int position = 0;
        for (const Cell& parameter : parameters) Check(Bind(statement, ++position, parameter));
        int result = 0;
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            row_.resize(static_cast<std::size_t>(sqlite3_column_count(statement)));
            int column = 0;
            for (Cell& cell : row_) cell = CellOf(sqlite3_column_value(statement, column++));
            onRow(row_);
        }
        Check(result);
    }

    // Left until the first write, so that a file which turns out not to be ours is not converted. SQLite
    // does not always wait for its turn here.
    void EnterWalMode() {
        int result = SQLITE_OK;
        int attempts = 0;
        do {
            result = sqlite3_exec(database_.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        } while (result == SQLITE_BUSY && WaitForTurn(nullptr, attempts++));
        Check(result);
        inWalMode_ = true;
    }

    int OpenLockFile() const {
        const std::string company = std::filesystem::weakly_canonical(path_).string();
        struct stat shared {};
        if (stat(company.c_str(), &shared) != 0) return -1;
        const int file =
            open((company + "-locks").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, shared.st_mode & 0666);
        if (file >= 0) ShareAsTheCompany(file, shared);
        return file;
    }

    // The lowest held lock above this one.
    static std::optional<std::int64_t> HeldAbove(const std::set<std::int64_t>& held, std::int64_t lock) {
        const auto above = held.upper_bound(lock);
        return above == held.end() ? std::nullopt : std::optional(*above);
    }

    // Each lock is one byte of the lock file, held by this open file and not by the whole process.
    bool SetLock(std::int64_t first, std::int64_t bytes, short type) const {
        const flock range{.l_type = type, .l_whence = SEEK_SET, .l_start = first, .l_len = bytes};
        return fcntl(lockFile_, F_OFD_SETLK, &range) == 0;
    }

    std::string path_;
    std::unique_ptr<sqlite3, Release> database_;
    std::unordered_map<std::string, Statement> statements_;
    struct Recent {
        const std::string* sql = nullptr;
        std::string_view text;  // the key in statements_
        sqlite3_stmt* statement = nullptr;
    };
    std::array<Recent, 64> recent_{};
    std::vector<Cell> row_;
    int lockFile_ = -1;
    bool inWalMode_ = false;
    bool reading_ = false;
    // This connection made the file, which was not there before.
    bool created_ = false;
    bool readOnly_ = false;
};

}  // namespace

std::unique_ptr<Connection> OpenSqlite(const std::string& path) {
    if (path.empty()) throw SqlException("Manca il nome del database.");
    // The settings hold for the process, and only before SQLite's first use: a later call changes nothing.
    // A savepoint keeps the first state of each page it changes in a journal of its own, which outlives
    // no transaction. Past 64 KiB SQLite would move it into a temporary file, so that every savepoint of
    // a large document opened, wrote and removed one. Nothing reads SQLite's count of the memory it
    // holds, which would take a lock of the whole process at each of its allocations.
    static const bool configured = [] {
        sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, -1);
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    std::ignore = configured;
    return std::make_unique<SqliteConnection>(path);
}

}  // namespace velonte
