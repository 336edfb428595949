#pragma once

#include <functional>

#include "host/database/cursor.h"

// A binding ties a document to the rows of one table. The master holds the form's record; a slave holds
// the rows of another table whose key starts with columns named as the master's key.
namespace velonte {

class AbstractMaster;

// Called, it puts the values in memory back as they were when it was made.
using Checkpoint = std::function<void()>;

// What stands in the way of a save, and the field to take the clerk to.
struct RowError {
    std::string text;
    const DataValue* field;
};

// What a text typed into a search field finds, as a pattern for TableCursor::WhereLike: the values that
// begin with it, whatever the case; a * in it stands for any text.
std::string SearchPattern(std::string_view typed);
// The text to find, as typed. Throws Error when it holds a control character: a Tab or a NUL that came
// with a paste would otherwise be taken for no text at all, and find every record.
std::string_view RefuseControlCharacters(std::string_view typed);

class AbstractSlave {
public:
    virtual ~AbstractSlave() = default;
    AbstractSlave(const AbstractSlave&) = delete;
    AbstractSlave& operator=(const AbstractSlave&) = delete;

    // A record of the table: the one that searches are typed into, if any are.
    virtual SqlRecord& Prototype() = 0;

protected:
    AbstractSlave() = default;

    // The header that the rows belong to.
    const SqlRecord& MasterRecord() const { return *master_; }

    // Takes the rows' key from the master, and writes only what differs from the stored rows.
    void WriteDifferences(const std::vector<SqlRecord*>& rows,
                          const std::vector<const SqlRecord*>& stored) const;

    // Marks the columns that the form can be searched by.
    virtual void SetFindableFields() {}

private:
    friend class AbstractMaster;

    virtual void Load() = 0;
    virtual void Empty() = 0;
    virtual void LockForEdit() {}
    virtual std::optional<RowError> Check() { return std::nullopt; }
    virtual void Write() = 0;
    virtual Checkpoint MakeCheckpoint() = 0;

    const SqlRecord* master_ = nullptr;
};

// The document calls these as it browses, edits and saves; a form overrides only the hooks.
class AbstractMaster {
public:
    virtual ~AbstractMaster() = default;
    AbstractMaster(const AbstractMaster&) = delete;
    AbstractMaster& operator=(const AbstractMaster&) = delete;

    // The slave must live as long as the master.
    void AttachSlave(AbstractSlave& slave);

    virtual SqlRecord& GetRecord() = 0;

    // The record as it was last read; null while there is none, or a new one is being entered.
    const SqlRecord* AsRead() const { return asRead_.get(); }

    // The key and the columns of a new record that the clerk may not type. By default, none.
    virtual void LockFieldsForNew() {}
    // The same for a stored record. By default, the key.
    virtual void LockFieldsForEdit();

    // The first row in that direction of the key that follows `after`, or of all, among those that the
    // form browses.
    std::unique_ptr<SqlRecord> Seek(Direction direction, const SqlRecord* after);
    // How many rows the form browses.
    std::size_t CountBrowsed();
    void Show(std::unique_ptr<SqlRecord> row);
    // Shows the stored row with the key of that one. False, and nothing changes, when it is gone.
    bool Reread(const SqlRecord& row);
    void Empty();

    void BeginNew();
    void BeginEdit();
    std::optional<RowError> CheckRows();
    // Throws Error for an incomplete or duplicate key.
    void Write();
    void DeleteStored();
    Checkpoint MakeCheckpoint();

    void BeginFind();
    // From now on only the rows that hold what these fields hold now are browsed: a text finds those
    // that begin with it, whatever the case, and a * in it stands for any text.
    void SetSearch(const std::vector<const DataValue*>& fields);
    bool HasSearch() const { return !search_.empty(); }

protected:
    AbstractMaster() = default;

    virtual void SetFindableFields() {}
    virtual void InitNewRecord() {}
    // By default, no key column but a yes/no is blank.
    virtual bool IsKeyComplete();

private:
    struct Criterion {
        const TableSchema* table;
        const Column* column;
        std::unique_ptr<DataValue> sought;
    };

    virtual void RestrictBrowsing(TableCursor& query, SqlRecord& row) = 0;
    // The conditions of the rows that the form browses.
    void Browse(TableCursor& query, SqlRecord& row);
    bool ApplySearch(TableCursor& query, SqlRecord& row) const;

    std::vector<AbstractSlave*> slaves_;
    std::unique_ptr<SqlRecord> asRead_;
    std::vector<Criterion> search_;
};

template <class Row>
class DBTMaster : public AbstractMaster {
public:
    Row Record;

    SqlRecord& GetRecord() override { return Record; }

protected:
    // Adds the conditions, on the columns of `row`, for the records that the form browses and finds.
    virtual void DefineFindQuery(TableCursor& /*query*/, Row& /*row*/) {}

private:
    void RestrictBrowsing(TableCursor& query, SqlRecord& row) override {
        DefineFindQuery(query, static_cast<Row&>(row));
    }
};

// At most one row for each master.
template <class Row>
class DBTSlave : public AbstractSlave {
public:
    Row Record;

    SqlRecord& Prototype() override { return Record; }

protected:
    // An empty record is not stored.
    virtual bool IsRecordEmpty() const { return false; }

private:
    void Load() override {
        Empty();
        Record.CopyKeyFrom(MasterRecord());
        if (Read(Record)) stored_ = Record;
    }

    void Empty() override {
        Record.Clear();
        Record.ReleaseFields();
        stored_.reset();
    }

    void Write() override {
        WriteDifferences(std::vector<SqlRecord*>(IsRecordEmpty() ? 0 : 1, &Record),
                         std::vector<const SqlRecord*>(stored_ ? 1 : 0, stored_ ? &*stored_ : nullptr));
    }

    Checkpoint MakeCheckpoint() override {
        return [this, before = Record] { Record = before; };
    }

    std::optional<Row> stored_;
};

}  // namespace velonte
