#pragma once

#include "host/database/cursor.h"
#include "host/erp/adm_object.h"
#include "host/forms/batch_document.h"

namespace velonte {

// A host document to delete, as the selection found it.
struct DocumentToCancel {
    int id = 0;
    // What the form shows of it: its number, or the agent of a movement.
    std::string shownAs;
    DateValue date;
};

// Deletes host documents and takes their mark off the source rows they were made from (waybills,
// dispatch lists), so that the next run that makes such documents takes those rows up again. A document
// and the rows it marked are one transaction: every row ends either on a document that is still there
// or due again.
//
// Before each document the run ends when the form's messages hold an error or the clerk pressed Stop. A
// deletion that is refused ends it, with the host's reasons among the form's messages, and so does a
// host that has no object to delete with. The two counters go on from what they showed; when the run
// ends they count the documents deleted and the rows given back, nothing that was tried and undone.
class DocumentCancellation {
public:
    virtual ~DocumentCancellation() = default;
    DocumentCancellation(const DocumentCancellation&) = delete;
    DocumentCancellation& operator=(const DocumentCancellation&) = delete;

    void Run();

protected:
    DocumentCancellation(CBatchDoc& form, LongValue& documentsCancelled, LongValue& rowsReopened)
        : form_(form), documentsCancelled_(documentsCancelled), rowsReopened_(rowsReopened) {}

    // In the order of their deletion.
    virtual std::vector<DocumentToCancel> Select() const = 0;
    // The rows that any of these documents marked. The table is read once for all of them.
    virtual std::vector<std::unique_ptr<SqlRecord>> MarkedBy(const std::vector<Operand>& documents) const = 0;
    // The document that marked the row, or 0.
    virtual int MarkOf(const SqlRecord& row) const = 0;
    // Makes the row due again.
    virtual void Unmark(SqlRecord& row) const = 0;

    // The progress fields.
    virtual void ShowDocument(const DocumentToCancel& document) = 0;
    virtual void ShowRow(const SqlRecord& row) = 0;

    // A document that marked no row was not made by the module, and may be left alone.
    virtual bool CancelsUnmarked() const { return true; }

    // False, with the reason in the collector, when the host has no object to delete with.
    [[nodiscard]] virtual bool ObtainObject(MessageCollector& messages) = 0;
    // False, or an error in the collector, when the document is still there.
    [[nodiscard]] virtual bool DeleteDocument(int id, MessageCollector& messages) = 0;

private:
    bool MayGoOn() const;
    // False when the run is to end.
    bool Cancel(const DocumentToCancel& document, const std::vector<SqlRecord*>& rows);
    void Reopen(SqlRecord& row, int document);

    CBatchDoc& form_;
    LongValue& documentsCancelled_;
    LongValue& rowsReopened_;
};

// The ids as query operands, in slices short enough for one statement each.
std::vector<std::vector<Operand>> InSlices(const std::vector<Operand>& ids);

// The cancellation that deletes through that host document object the documents whose id the source rows
// carry in their column `mark`.
template <class Object, class Row>
class CancellationThrough : public DocumentCancellation {
protected:
    CancellationThrough(CBatchDoc& form, LongValue& documentsCancelled, LongValue& rowsReopened,
                        LongValue Row::*mark)
        : DocumentCancellation(form, documentsCancelled, rowsReopened), mark_(mark) {}

    // Of the rows that carry a mark, those that the documents were made from.
    virtual void Narrow(TableCursor& /*query*/, Row& /*row*/) const {}
    // What else goes with the mark.
    virtual void Reopened(Row& /*row*/) const {}
    virtual void Show(const Row& row) = 0;

private:
    std::vector<std::unique_ptr<SqlRecord>> MarkedBy(const std::vector<Operand>& documents) const override {
        std::vector<std::unique_ptr<SqlRecord>> rows;
        for (const std::vector<Operand>& slice : InSlices(documents)) {
            Row row;
            TableCursor query(row);
            query.WhereIn(row.*mark_, slice);
            Narrow(query, row);
            for (query.Run(); query.HasRow(); query.Next()) rows.push_back(row.Clone());
        }
        return rows;
    }

    int MarkOf(const SqlRecord& row) const override { return static_cast<const Row&>(row).*mark_; }

    void Unmark(SqlRecord& row) const override {
        auto& reopened = static_cast<Row&>(row);
        reopened.*mark_ = 0;
        Reopened(reopened);
    }

    void ShowRow(const SqlRecord& row) override { Show(static_cast<const Row&>(row)); }

    bool ObtainObject(MessageCollector& messages) override {
        object_ = HostCreateAdmObject<Object>(messages);
        return object_ != nullptr;
    }

    bool DeleteDocument(int id, MessageCollector& messages) override {
        object_->AttachMessages(messages);
        object_->GetHeader().Id = id;
        return object_->DeleteDocument();
    }

    LongValue Row::*mark_;
    std::unique_ptr<Object> object_;
};

}  // namespace velonte
