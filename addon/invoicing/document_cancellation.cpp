/*
 * Gathers everything first, then deletes: Select and MarkedBy fetch the documents and their rows
 * up front, and Cancel takes the documents one by one, each in its own transaction. Run joins the
 * two lists through the mark that MarkOf reads off each row. The form's messages are the shared
 * state that decides whether the loop goes on.
 */
#include "addon/invoicing/document_cancellation.h"

#include <map>

#include "host/database/rows.h"

namespace velonte {

namespace {

// Well below what either database takes as the parameters of one statement.
constexpr std::size_t SliceSize = 500;

}  // namespace

// With 1200 ids the slices hold 500, 500 and 200; without ids there is no slice, so a caller that
// loops over them runs no statement.
std::vector<std::vector<Operand>> InSlices(const std::vector<Operand>& ids) {
    std::vector<std::vector<Operand>> slices;
    for (std::size_t first = 0; first < ids.size(); first += SliceSize) {
        const auto end = ids.begin() + static_cast<std::ptrdiff_t>(std::min(ids.size(), first + SliceSize));
        slices.emplace_back(ids.begin() + static_cast<std::ptrdiff_t>(first), end);
    }
    return slices;
}

void DocumentCancellation::Run() {
    if (!ObtainObject(form_.Messages)) return;
    const std::vector<DocumentToCancel> documents = Select();
    std::vector<Operand> ids;
    for (const DocumentToCancel& document : documents) ids.emplace_back(document.id);
    const std::vector<std::unique_ptr<SqlRecord>> marked = ids.empty() ? decltype(marked)() : MarkedBy(ids);
    std::map<int, std::vector<SqlRecord*>> rowsOf;
    // The map holds bare pointers into `marked`, which has to outlive the loop below.
    for (const auto& row : marked) rowsOf[MarkOf(*row)].push_back(row.get());

    form_.Progress.SetTotal(documents.size());
    for (const DocumentToCancel& document : documents) {
        if (!MayGoOn()) break;
        const std::vector<SqlRecord*>& rows = rowsOf[document.id];
        if (rows.empty() && !CancelsUnmarked()) continue;
        if (!Cancel(document, rows)) break;
    }
    form_.RefreshControls();
}

bool DocumentCancellation::MayGoOn() const {
    return !form_.Messages.HasErrors() && !form_.Progress.IsStopRequested();
}

bool DocumentCancellation::Cancel(const DocumentToCancel& document, const std::vector<SqlRecord*>& rows) {
    // The counters rise while the work is under way, so that the form shows it. Undoing the
    // transaction does not bring them back, hence these copies.
    const int documentsBefore = documentsCancelled_.Get();
    const int rowsBefore = rowsReopened_.Get();
    form_.Progress.Advance();
    ShowDocument(document);
    documentsCancelled_ += 1;
    form_.RefreshControls();

    bool cancelled = false;
    try {
        // The rows let go of the document first: a document that anything else still names stays.
        Transaction transaction;
        for (SqlRecord* row : rows) Reopen(*row, document.id);
        MessageCollector messages;
        const bool deleted = DeleteDocument(document.id, messages);
        form_.Messages.AddProblemsOf(messages);
        // A deletion that returns true but leaves an error among the messages is not committed
        // either.
        if (deleted && !form_.Messages.HasErrors()) {
            transaction.Commit();
            cancelled = true;
        }
    } catch (const Error& error) {
        form_.Messages.AddMessage(error.what());
    }
    if (!cancelled) {
        documentsCancelled_ = documentsBefore;
        rowsReopened_ = rowsBefore;
        form_.RefreshControls();
    }
    return cancelled;
}

// The row is read again inside the transaction: one that was given back meanwhile stays as it is.
void DocumentCancellation::Reopen(SqlRecord& row, int document) {
    if (!Read(row) || MarkOf(row) != document) return;
    // The copy has to be taken before Unmark changes the row: Update is given both states.
    const std::unique_ptr<SqlRecord> asRead = row.Clone();
    ShowRow(row);
    rowsReopened_ += 1;
    form_.RefreshControls();
    Unmark(row);
    Update(row, *asRead);
}

}  // namespace velonte
