#pragma once

#include <deque>

#include "host/database/record.h"
#include "host/forms/batch_document.h"

namespace velonte {

// The rows that a batch goes through, in the order of their documents. Of each it keeps only its key and
// the columns that the batch looks at before it reads the row again, so that a large selection stays
// small: a whole record is several kilobytes.
class SelectedRows {
public:
    // The kept columns are members of the record.
    SelectedRows(const SqlRecord& record, const std::vector<const DataValue*>& kept);

    // Keeps the row that a record of the same table holds now.
    void Add(const SqlRecord& row);
    // Keeps a row as a cursor on the table gives it when it selects the kept columns: the key first.
    void Add(Cells row);
    std::size_t size() const { return rows_; }
    bool empty() const { return rows_ == 0; }

    // A record of the table with nothing but the kept columns of that row.
    std::unique_ptr<SqlRecord> Row(std::size_t index) const;
    // The same in a record of the table made before: its other stored columns are left as they were,
    // for the row to be read again whole before any of them counts, and its local ones are cleared.
    void Fill(std::size_t index, SqlRecord& row) const;
    // The row's key, as the cells of its key columns in their order.
    std::vector<Cell> KeyOf(std::size_t index) const;

private:
    const TableSchema* schema_;
    std::vector<const Column*> columns_;
    // Each row's values, one after the other, in the order of the columns: in pieces, so that a large
    // selection is not copied whole each time it outgrows its room.
    std::deque<Operand> values_;
    std::size_t rows_ = 0;
};

// Makes host documents out of source rows: one document for each run of consecutive rows that share a
// document key. A document and the stamps of its rows are one transaction, so that every row ends either
// on a saved document or still due, and the documents saved before a failure stay.
//
// Before each row the batch ends when the form's messages hold an error or the clerk pressed Stop. A row
// whose record lock is refused ends it too, as does a document that cannot be started or saved. The
// document being filled is saved all the same with the rows before. The rows of a document as selected are
// locked together before the first is read again, in their order up to the first refused, until the
// document's transaction is over; a row that is no longer due when read again, or no longer belongs to the
// document, is passed over, and a document is only started for a row.
class DocumentBatch {
public:
    virtual ~DocumentBatch() = default;
    DocumentBatch(const DocumentBatch&) = delete;
    DocumentBatch& operator=(const DocumentBatch&) = delete;

    // Each row keeps at least the columns of its document key and those that `ReportLocked` names.
    void Run(const SelectedRows& rows);

protected:
    explicit DocumentBatch(CBatchDoc& form) : form_(form) {}

    CBatchDoc& Form() const { return form_; }
    // While the batch runs: its rows, and the index of the one being added or last added.
    const SelectedRows& Rows() const { return *rows_; }
    std::size_t CurrentRow() const { return current_; }
    // The index after the last row selected for the document being made.
    std::size_t DocumentEnd() const { return documentEnd_; }
    // The stored cells of the row being added, exactly as they were read again in its transaction.
    Cells RowAsRead() const { return asRead_; }

    // What the rows of one document share, of the row as selected and again as it is read: into `key`,
    // whose texts are made anew in place.
    virtual void DocumentKeyOf(const SqlRecord& row, std::vector<std::string>& key) const = 0;
    // Of the row as it is read again.
    virtual bool IsDue(const SqlRecord& row) const = 0;
    // Says in the form's messages which row somebody else holds: a row as selected.
    virtual void ReportLocked(const SqlRecord& row) = 0;

    // These three run inside the document's transaction. A failure says why in the form's messages.
    [[nodiscard]] virtual bool StartDocument(const SqlRecord& first) = 0;
    virtual void AddRow(SqlRecord& row) = 0;
    [[nodiscard]] virtual bool SaveDocument() = 0;

    // A trial keeps nothing: its documents are saved and then rolled back.
    virtual bool IsTrial() const = 0;
    // After the commit, or for a trial inside the transaction that is then rolled back, so that the
    // document can be printed while it exists.
    virtual void DocumentSaved() {}
    // After each document that was started, whatever became of it.
    virtual void DocumentClosed() {}

private:
    // False when the batch is to end.
    bool MakeDocument(const SelectedRows& rows, std::size_t& next);
    bool MayGoOn() const;
    // As Read, keeping the cells too, and leaving no copy of the row with the transaction.
    bool ReadAgain(SqlRecord& row);
    void KeepAsRead(Cells cells);

    CBatchDoc& form_;
    const SelectedRows* rows_ = nullptr;
    std::size_t current_ = 0;
    std::size_t documentEnd_ = 0;
    // The row's cells, their texts in one buffer that the next row reuses.
    std::vector<Cell> asRead_;
    std::string asReadTexts_;
};

}  // namespace velonte
