#pragma once

#include "host/forms/bindings.h"

namespace velonte {

// What a grid knows of its rows.
class AbstractRows : public AbstractSlave {
public:
    virtual int RowCount() const = 0;
    virtual SqlRecord& RowAt(int index) = 0;

    // -1 when there are no rows.
    int CurrentIndex() const { return std::min(current_, RowCount() - 1); }
    void SelectRow(int index);

    // The new row becomes the current one.
    void InsertRow(int index);
    void DeleteRow(int index);

    // Whether the clerk may add rows, put one between two others, and delete them.
    virtual bool CanAddRows() const { return true; }
    virtual bool CanInsertRows() const { return CanAddRows(); }
    virtual bool CanDeleteRows() const { return true; }
    // Throws Error, saying why, when the clerk tries to add, insert or delete a row while the rows are
    // to stay as they are for a reason of the record's own.
    virtual void RefuseChangingRows() const {}

protected:
    // That column holds each row's position, from 1, and the rows are read in its order.
    void NumberRowsBy(const DataValue& prototypeColumn) {
        lineColumn_ = &Prototype().ColumnOf(prototypeColumn);
    }

    // Runs while the row at the index is still there, just before it goes.
    virtual void BeforeDelete(int /*index*/) {}
    // These run after the rows from the index on have been renumbered.
    virtual void RenumberAfterInsert(int /*index*/) {}
    virtual void RenumberAfterDelete(int /*index*/) {}
    virtual void OnCurrentRowChanged() {}

    SqlRecord& MakeRow(int index);
    void OrderRows(TableCursor& query, SqlRecord& row) const;
    void ResetCurrentRow() { current_ = 0; }

private:
    virtual void EmplaceRow(int index) = 0;
    virtual void EraseRow(int index) = 0;
    virtual void InitialiseRow(int index) = 0;
    void RenumberFrom(int index);

    const Column* lineColumn_ = nullptr;
    int current_ = 0;
};

// The detail rows of a master, kept in memory until the form is saved. Adding or deleting a row
// invalidates references to the others.
template <class Row>
class DBTSlaveBuffered : public AbstractRows {
public:
    std::span<Row> Rows() { return rows_; }
    std::span<const Row> Rows() const { return rows_; }
    // The rows as they were read.
    std::span<const Row> StoredRows() const { return stored_; }

    // Null when there are no rows.
    Row* CurrentRow() { return rows_.empty() ? nullptr : &rows_[static_cast<std::size_t>(CurrentIndex())]; }

    // Appends a row with the master's key and its line number. The current row stays where it is.
    Row& AddRow() { return static_cast<Row&>(MakeRow(RowCount())); }

    void RemoveAllRows() { KeepFirstRows(0); }
    void KeepFirstRows(int count) { rows_.resize(static_cast<std::size_t>(std::min(count, RowCount()))); }

    int RowCount() const override { return static_cast<int>(rows_.size()); }
    Row& RowAt(int index) override { return rows_.at(static_cast<std::size_t>(index)); }
    Row& Prototype() override { return prototype_; }

protected:
    // Fills the local columns of a row that has been read.
    virtual void PrepareRow(Row& /*row*/) {}
    virtual void InitNewRow(Row& /*row*/) {}
    // The cells that the clerk may not type: of each stored row when an edit begins, and of each new row.
    virtual void LockRowFieldsForEdit(Row& /*row*/) {}
    virtual void LockFieldsForNewRows(Row& /*row*/) {}
    virtual std::optional<RowError> CheckRow(const Row& /*row*/) { return std::nullopt; }
    // What must hold between the rows, once each of them has passed CheckRow.
    virtual std::optional<RowError> CheckRowsTogether() { return std::nullopt; }

private:
    void Load() override {
        Empty();
        Row row;
        TableCursor query(row);
        OrderRows(query.WhereKeyOf(MasterRecord()), row);
        stored_ = ReadAll(query, row);
        rows_ = stored_;
        for (Row& loaded : rows_) PrepareRow(loaded);
    }

    void Empty() override {
        rows_.clear();
        stored_.clear();
        ResetCurrentRow();
    }

    void LockForEdit() override {
        for (Row& row : rows_) LockRowFieldsForEdit(row);
    }

    std::optional<RowError> Check() override {
        for (const Row& row : rows_) {
            if (auto error = CheckRow(row)) return error;
        }
        return CheckRowsTogether();
    }

    void Write() override {
        std::vector<SqlRecord*> rows;
        std::vector<const SqlRecord*> stored;
        for (Row& row : rows_) rows.push_back(&row);
        for (const Row& row : stored_) stored.push_back(&row);
        WriteDifferences(rows, stored);
    }

    Checkpoint MakeCheckpoint() override {
        return [this, before = rows_] { rows_ = std::vector<Row>(before); };
    }

    // Assigning a record leaves its locks behind, so rows that shift are constructed anew.
    void Rearrange(int index, std::size_t added, std::size_t removed) {
        const std::vector<Row> tail(rows_.begin() + index + static_cast<int>(removed), rows_.end());
        KeepFirstRows(index);
        rows_.resize(rows_.size() + added);
        for (const Row& row : tail) rows_.push_back(row);
    }

    void EmplaceRow(int index) override { Rearrange(index, 1, 0); }
    void EraseRow(int index) override { Rearrange(index, 0, 1); }

    void InitialiseRow(int index) override {
        InitNewRow(RowAt(index));
        LockFieldsForNewRows(RowAt(index));
    }

    Row prototype_;
    std::vector<Row> rows_;
    std::vector<Row> stored_;
};

}  // namespace velonte
