#include "host/database/record_lock.h"

#include <utility>

namespace velonte {
namespace {

// FNV-1a, which every build of the program computes alike. The result is a valid file position.
std::int64_t LockId(const SqlRecord& record) {
    std::uint64_t hash = 0xCBF29CE484222325;
    const auto mix = [&](std::string_view text) {
        for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001B3;
        hash *= 0x100000001B3;
    };
    mix(record.Schema().name);
    for (const Cell& cell : record.KeyCells()) {
        if (const auto* text = std::get_if<std::string_view>(&cell)) mix(*text);
        if (const auto* whole = std::get_if<std::int64_t>(&cell)) mix(std::to_string(*whole));
    }
    return static_cast<std::int64_t>(hash >> 2 ^ (hash & 3));
}

}  // namespace

std::optional<RecordLock> RecordLock::TryAcquire(const SqlRecord& record) {
    Database& database = Database::Current();
    const std::int64_t id = LockId(record);
    if (database.heldLocks_.contains(id) || !database.connection_->TryLock(id)) return std::nullopt;
    database.heldLocks_.insert(id);
    return RecordLock(database, id);
}

std::string RecordLock::GetLockMessage() { return "Il record è in modifica presso un altro utente."; }

RecordLock::RecordLock(RecordLock&& other) noexcept
    : database_(std::exchange(other.database_, nullptr)), id_(other.id_) {}

RecordLock& RecordLock::operator=(RecordLock&& other) noexcept {
    std::swap(database_, other.database_);
    std::swap(id_, other.id_);
    return *this;
}

RecordLock::~RecordLock() {
    if (!database_) return;
    database_->connection_->Unlock(id_);
    database_->heldLocks_.erase(id_);
}

bool RecordLock::Confirm() const { return database_->connection_->TryLock(id_); }

bool RecordLocks::TryAdd(const SqlRecord& record) {
    const std::int64_t id = LockId(record);
    if (database_.heldLocks_.contains(id) || !database_.connection_->TryLock(id)) return false;
    database_.heldLocks_.insert(id);
    ids_.push_back(id);
    return true;
}

RecordLocks::~RecordLocks() {
    if (ids_.empty()) return;
    database_.connection_->UnlockEach(ids_, database_.heldLocks_);
    for (const std::int64_t id : ids_) database_.heldLocks_.erase(id);
}

}  // namespace velonte
