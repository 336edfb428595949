/*
 * Carries a form's records between the database and memory, for browsing, searching, editing and
 * saving. Show sets both the master's record and asRead_, the copy as stored, and then has the
 * slaves load by the master's key. Write goes by that copy: with asRead_ set it updates, without
 * it inserts, and the slaves follow. SetSearch keeps criteria that Browse later turns into
 * conditions, so Seek and CountBrowsed go over the same rows.
 */
#include "host/forms/bindings.h"

#include <algorithm>
#include <map>

#include "host/database/references.h"
#include "host/forms/strings.h"

namespace velonte {

// EscapeLike runs first, so that only the % signs put in afterwards act as wildcards: ab*c becomes
// ab%c%, ab* becomes ab%, and an empty text becomes %, which matches any text.
std::string SearchPattern(std::string_view typed) {
    std::string pattern = EscapeLike(typed);
    std::ranges::replace(pattern, '*', '%');
    if (!typed.ends_with('*')) pattern += '%';
    return pattern;
}

std::string_view RefuseControlCharacters(std::string_view typed) {
    // The cast keeps bytes from 0x80 up, as in accented UTF-8 letters, from counting as negative
    // and so as control characters.
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7f'; };
    if (std::ranges::any_of(typed, isControl)) {
        throw Error(
            "Il testo da cercare contiene un carattere di controllo, come un Tab: scrivere solo "
            "lettere, cifre e segni.");
    }
    return typed;
}

void AbstractSlave::WriteDifferences(const std::vector<SqlRecord*>& rows,
                                     const std::vector<const SqlRecord*>& stored) const {
    // Stored rows wait here by key until a row in memory claims them. With 1, 2 and 3 stored, and
    // 1, a changed 3 and a new 4 in memory, 1 is left alone, 3 updated, 4 inserted, and 2 is left
    // over for deletion. A second row with the same key finds nothing to claim and goes to Insert.
    std::map<std::vector<Cell>, const SqlRecord*> unmatched;
    for (const SqlRecord* row : stored) unmatched.emplace(row->KeyCells(), row);

    for (SqlRecord* row : rows) {
        row->CopyKeyFrom(*master_);
        const auto match = unmatched.extract(row->KeyCells());
        if (!match) {
            Insert(*row);
        } else if (!row->Holds(*match.mapped())) {
            Update(*row, *match.mapped());
        }
    }
    // A row taken out of the grid is deleted, unless others name it, as a record would be.
    for (const auto& [key, row] : unmatched) {
        const auto namings = RowsNaming(*row);
        if (!namings.empty()) {
            throw Error(HostFormatText("La riga %s non può essere tolta: la usano %s.", row->KeyText(),
                                       DescribeNamings(namings)));
        }
        Delete(*row);
    }
}

void AbstractMaster::AttachSlave(AbstractSlave& slave) {
    slave.master_ = &GetRecord();
    slaves_.push_back(&slave);
}

void AbstractMaster::LockFieldsForEdit() {
    for (const Column& column : GetRecord().Schema().Key()) GetRecord().Value(column).SetReadOnly();
}

bool AbstractMaster::IsKeyComplete() {
    return std::ranges::none_of(GetRecord().Schema().Key(), [this](const Column& column) {
        return column.type != DataType::Bool && GetRecord().Value(column).IsBlank();
    });
}

void AbstractMaster::Browse(TableCursor& query, SqlRecord& row) {
    RestrictBrowsing(query, row);
    ApplySearch(query, row);
    for (AbstractSlave* slave : slaves_) {
        TableCursor details(slave->Prototype());
        if (ApplySearch(details, slave->Prototype())) query.WhereDetail(details);
    }
}

std::unique_ptr<SqlRecord> AbstractMaster::Seek(Direction direction, const SqlRecord* after) {
    // The conditions refer to this new row's columns and the result is read into it, so the record
    // on screen stays as it is.
    auto row = GetRecord().Schema().create();
    TableCursor query(*row);
    Browse(query, *row);
    if (after) query.StartAfter(*after, direction);
    return query.OrderByKey(direction).ReadFirst() ? std::move(row) : nullptr;
}

std::size_t AbstractMaster::CountBrowsed() {
    auto row = GetRecord().Schema().create();
    TableCursor query(*row);
    Browse(query, *row);
    // The key alone, row by row: the rows found are not held.
    std::size_t count = 0;
    query.Select(std::vector<const DataValue*>{}).Each([&](Cells) { ++count; });
    return count;
}

bool AbstractMaster::ApplySearch(TableCursor& query, SqlRecord& row) const {
    bool applied = false;
    for (const Criterion& criterion : search_) {
        if (criterion.table != &row.Schema()) continue;
        applied = true;
        const DataValue& column = row.Value(*criterion.column);
        if (criterion.column->type == DataType::String) {
            query.WhereLike(column, SearchPattern(criterion.sought->FormatText()));
        } else {
            query.Where(column, *criterion.sought);
        }
    }
    return applied;
}

void AbstractMaster::SetSearch(const std::vector<const DataValue*>& fields) {
    search_.clear();
    std::vector<SqlRecord*> records{&GetRecord()};
    for (AbstractSlave* slave : slaves_) records.push_back(&slave->Prototype());
    for (const SqlRecord* record : records) {
        for (const Column& column : record->Schema().Stored()) {
            const DataValue& value = record->Value(column);
            // Fields are matched by address, so they must be values of the master's record or of a
            // slave's prototype; others are ignored. The clone keeps the sought value when the
            // fields are later emptied.
            if (std::ranges::find(fields, &value) != fields.end()) {
                search_.push_back({&record->Schema(), &column, value.Clone()});
            }
        }
    }
}

void AbstractMaster::Show(std::unique_ptr<SqlRecord> row) {
    asRead_ = std::move(row);
    GetRecord().CopyFrom(*asRead_);
    GetRecord().ReleaseFields();
    for (AbstractSlave* slave : slaves_) slave->Load();
}

bool AbstractMaster::Reread(const SqlRecord& row) {
    auto stored = row.Schema().create();
    stored->CopyKeyFrom(row);
    if (!Read(*stored)) return false;
    Show(std::move(stored));
    return true;
}

void AbstractMaster::Empty() {
    asRead_.reset();
    GetRecord().Clear();
    GetRecord().ReleaseFields();
    for (AbstractSlave* slave : slaves_) slave->Empty();
}

// The order matters: Empty clears the values and releases the fields, so defaults and locks set
// before it would be lost.
void AbstractMaster::BeginNew() {
    Empty();
    InitNewRecord();
    LockFieldsForNew();
}

void AbstractMaster::BeginEdit() {
    LockFieldsForEdit();
    for (AbstractSlave* slave : slaves_) slave->LockForEdit();
}

void AbstractMaster::BeginFind() {
    Empty();
    search_.clear();
    SetFindableFields();
    for (AbstractSlave* slave : slaves_) slave->SetFindableFields();
}

std::optional<RowError> AbstractMaster::CheckRows() {
    for (AbstractSlave* slave : slaves_) {
        if (auto error = slave->Check()) return error;
    }
    return std::nullopt;
}

void AbstractMaster::Write() {
    if (!IsKeyComplete())
        throw Error("La chiave del record è incompleta: compilare i campi che lo identificano.");
    if (asRead_) {
        Update(GetRecord(), *asRead_);
    } else {
        Insert(GetRecord());
    }
    for (AbstractSlave* slave : slaves_) slave->Write();
}

// Needs a record that was read, so asRead_ must not be null. It deletes by the stored key,
// whatever the fields hold now, and the details before their header.
void AbstractMaster::DeleteStored() {
    for (AbstractSlave* slave : slaves_) TableCursor(slave->Prototype()).WhereKeyOf(*asRead_).DeleteAll();
    Delete(*asRead_);
}

Checkpoint AbstractMaster::MakeCheckpoint() {
    std::vector<Checkpoint> details;
    for (AbstractSlave* slave : slaves_) details.push_back(slave->MakeCheckpoint());
    // Shared, because a std::function must be copyable and a unique_ptr is not. The checkpoint
    // holds this, so it must not outlive the master; asRead_ is not restored.
    return [this, before = std::shared_ptr(GetRecord().Clone()), details = std::move(details)] {
        GetRecord().CopyFrom(*before);
        for (const Checkpoint& restore : details) restore();
    };
}

}  // namespace velonte
