#pragma once

#include "host/database/database.h"
#include "host/database/record.h"

namespace velonte {

// Tells everybody else, other forms of the same user included, that a row is being worked on. It stops
// no write by itself. It is never waited for, and ends with this object or with the process.
class RecordLock {
public:
    // Nothing when somebody else holds the lock of the row with the record's key.
    static std::optional<RecordLock> TryAcquire(const SqlRecord& record);

    // What to tell the clerk then.
    static std::string GetLockMessage();

    RecordLock(RecordLock&& other) noexcept;
    RecordLock& operator=(RecordLock&& other) noexcept;
    ~RecordLock();

    // Takes the lock again if a lost connection dropped it. False when somebody else got it meanwhile.
    [[nodiscard]] bool Confirm() const;

private:
    RecordLock(Database& database, std::int64_t id) : database_(&database), id_(id) {}

    Database* database_;
    std::int64_t id_;
};

// Locks taken one after the other, all held until this ends and then given back together, in as few
// calls as the engine needs: a batch that locks each of its rows gives them back at once.
class RecordLocks {
public:
    RecordLocks() : database_(Database::Current()) {}
    ~RecordLocks();
    RecordLocks(const RecordLocks&) = delete;
    RecordLocks& operator=(const RecordLocks&) = delete;

    // False when somebody else holds the lock of the row with the record's key, as for TryAcquire.
    [[nodiscard]] bool TryAdd(const SqlRecord& record);
    // The same for rows of the table by their keys, in their order, up to the first refused, in as few
    // calls as the engine needs: how many were taken.
    [[nodiscard]] std::size_t TryAddEach(const TableSchema& table,
                                         const std::vector<std::vector<Cell>>& keys);

private:
    Database& database_;
    std::vector<std::int64_t> ids_;
};

}  // namespace velonte
