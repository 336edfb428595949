#pragma once

#include "host/database/database.h"
#include "host/database/record.h"

// Single rows, by their key.
namespace velonte {

class DuplicateKey : public Error {
public:
    explicit DuplicateKey(const SqlRecord& record);
};

// The row was deleted since it was read.
class MissingRow : public Error {
public:
    explicit MissingRow(const SqlRecord& record);
};

// Fills the stored columns from the row with the record's key. With no such row, changes nothing.
[[nodiscard]] bool Read(SqlRecord& record);

// Never overwrites: throws DuplicateKey.
void Insert(const SqlRecord& record);

// Writes the columns in which the record differs from how it was read, under the key it was read with.
// Throws MissingRow, or DuplicateKey when the key changed to that of another row.
void Update(const SqlRecord& record, const SqlRecord& asRead);

void Delete(const SqlRecord& record);

void SetKey(SqlRecord& record, std::initializer_list<Operand> key);

// A record that holds nothing but this key, given in key order.
template <class Record, class... Key>
Record WithKey(const Key&... key) {
    Record record;
    SetKey(record, {Operand(key)...});
    return record;
}

template <class Record, class... Key>
std::optional<Record> Find(const Key&... key) {
    std::optional<Record> record(std::in_place);
    SetKey(*record, {Operand(key)...});
    if (!Read(*record)) record.reset();
    return record;
}

// Reads the row with the record's key for update, lets `edit` change it, and writes what changed.
// False when there is no such row.
template <class Record, class Edit>
bool Change(Record record, Edit edit) {
    Transaction transaction;
    transaction.Begin();
    const bool found = Read(record);
    if (found) {
        const Record asRead = record;
        edit(record);
        if (!record.Holds(asRead)) Update(record, asRead);
    }
    transaction.Commit();
    return found;
}

}  // namespace velonte
