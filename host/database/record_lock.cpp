/*
 * Turns a table name and a key into a number and holds that number as a lock on the database
 * connection. RecordLock holds one lock, RecordLocks a growing list. Both first look in the
 * heldLocks_ of the Database, which they share, and enter there what the connection grants. The
 * destructors take it out again.
 */
#include "host/database/record_lock.h"

#include <set>
#include <utility>

namespace velonte {
namespace {

// FNV-1a, which every build of the program computes alike. The result is a valid file position.
std::int64_t LockId(const TableSchema& table, Cells key) {
    std::uint64_t hash = 0xCBF29CE484222325;
    const auto mix = [&](std::string_view text) {
        for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001B3;
        // Ends each text as a zero byte would, so that the keys "ab", "c" and "a", "bc" give
        // different numbers.
        hash *= 0x100000001B3;
    };
    mix(table.name);
    for (const Cell& cell : key) {
        if (const auto* text = std::get_if<std::string_view>(&cell)) mix(*text);
        if (const auto* whole = std::get_if<std::int64_t>(&cell)) mix(std::to_string(*whole));
    }
    // Leaves 62 bits, never negative, with the two bits shifted out folded back in: 7 becomes 1 ^
    // 3 = 2.
    return static_cast<std::int64_t>(hash >> 2 ^ (hash & 3));
}

std::int64_t LockId(const SqlRecord& record) { return LockId(record.Schema(), record.KeyCells()); }

}  // namespace

std::optional<RecordLock> RecordLock::TryAcquire(const SqlRecord& record) {
    Database& database = Database::Current();
    const std::int64_t id = LockId(record);
    // The SQLite connection grants a lock again to the session that has it, so only heldLocks_ can
    // refuse a second form of the same program.
    if (database.heldLocks_.contains(id) || !database.connection_->TryLock(id)) return std::nullopt;
    database.heldLocks_.insert(id);
    return RecordLock(database, id);
}

std::string RecordLock::GetLockMessage() { return "Il record è in modifica presso un altro utente."; }

RecordLock::RecordLock(RecordLock&& other) noexcept
    : database_(std::exchange(other.database_, nullptr)), id_(other.id_) {}

RecordLock& RecordLock::operator=(RecordLock&& other) noexcept {
    // The lock held so far passes to `other`, whose destructor gives it back.
    std::swap(database_, other.database_);
    std::swap(id_, other.id_);
    return *this;
}

RecordLock::~RecordLock() {
    if (!database_) return;
    database_->connection_->Unlock(id_);
    database_->heldLocks_.erase(id_);
}

// Goes past heldLocks_, where this lock's own id stands and would be refused.
bool RecordLock::Confirm() const { return database_->connection_->TryLock(id_); }

bool RecordLocks::TryAdd(const SqlRecord& record) {
    const std::int64_t id = LockId(record);
    if (database_.heldLocks_.contains(id) || !database_.connection_->TryLock(id)) return false;
    database_.heldLocks_.insert(id);
    ids_.push_back(id);
    return true;
}

std::size_t RecordLocks::TryAddEach(const TableSchema& table, const std::vector<std::vector<Cell>>& keys) {
    // A lock that the session holds is refused as by TryAdd, and so is one that comes twice.
    std::vector<std::int64_t> wanted;
    wanted.reserve(keys.size());
    std::set<std::int64_t> asked;
    for (const std::vector<Cell>& key : keys) {
        const std::int64_t id = LockId(table, key);
        if (database_.heldLocks_.contains(id) || !asked.insert(id).second) break;
        wanted.push_back(id);
    }
    const std::size_t taken = database_.connection_->TryLockEach(wanted);
    for (std::size_t lock = 0; lock < taken; ++lock) {
        database_.heldLocks_.insert(wanted[lock]);
        ids_.push_back(wanted[lock]);
    }
    return taken;
}

RecordLocks::~RecordLocks() {
    if (ids_.empty()) return;
    // heldLocks_ still has these ids here: SQLite's UnlockEach joins neighbours into one call only
    // when it finds the next id there.
    database_.connection_->UnlockEach(ids_, database_.heldLocks_);
    for (const std::int64_t id : ids_) database_.heldLocks_.erase(id);
}

}  // namespace velonte
