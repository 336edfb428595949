#pragma once

#include "host/database/record.h"
#include "host/forms/batch_document.h"

namespace velonte {

// Makes host documents out of source rows: one document for each run of consecutive rows that share a
// document key. A document and the stamps of its rows are one transaction, so that every row ends either
// on a saved document or still due, and the documents saved before a failure stay.
//
// Before each row the batch ends when the form's messages hold an error or the clerk pressed Stop. A row
// whose record lock is refused ends it too, as does a document that cannot be started or saved. The
// document being filled is saved all the same with the rows before. A row is locked from when it is read
// again, inside its document's transaction, until that transaction is over; a row that is no longer due
// then, or no longer belongs to the document, is passed over, and a document is only started for a row.
class DocumentBatch {
public:
    virtual ~DocumentBatch() = default;
    DocumentBatch(const DocumentBatch&) = delete;
    DocumentBatch& operator=(const DocumentBatch&) = delete;

    // The rows, in the order of their documents, each with at least its key and its document key.
    void Run(std::vector<std::unique_ptr<SqlRecord>> rows);

protected:
    explicit DocumentBatch(CBatchDoc& form) : form_(form) {}

    CBatchDoc& Form() const { return form_; }

    virtual std::vector<std::string> DocumentKeyOf(const SqlRecord& row) const = 0;
    // Of the row as it is read again.
    virtual bool IsDue(const SqlRecord& row) const = 0;
    // Says in the form's messages which row somebody else holds.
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
    bool MakeDocument(const std::vector<std::unique_ptr<SqlRecord>>& rows, std::size_t& next);
    bool MayGoOn() const;

    CBatchDoc& form_;
};

}  // namespace velonte
