#include "addon/invoicing/document_batch.h"

#include "host/database/record_lock.h"
#include "host/database/rows.h"

namespace velonte {

void DocumentBatch::Run(std::vector<std::unique_ptr<SqlRecord>> rows) {
    std::size_t next = 0;
    while (next < rows.size() && MakeDocument(rows, next)) {
    }
}

bool DocumentBatch::MayGoOn() const {
    return !form_.Messages.HasErrors() && !form_.Progress.IsStopRequested();
}

bool DocumentBatch::MakeDocument(const std::vector<std::unique_ptr<SqlRecord>>& rows, std::size_t& next) {
    const std::vector<std::string> documentKey = DocumentKeyOf(*rows[next]);
    std::vector<RecordLock> locks;
    Transaction transaction;
    bool started = false;
    bool goesOn = true;
    try {
        for (; next < rows.size() && DocumentKeyOf(*rows[next]) == documentKey; ++next) {
            SqlRecord& row = *rows[next];
            if (!MayGoOn()) {
                goesOn = false;
                break;
            }
            auto lock = RecordLock::TryAcquire(row);
            if (!lock) {
                form_.Messages.AddMessage(RecordLock::GetLockMessage());
                ReportLocked(row);
                goesOn = false;
                break;
            }
            locks.push_back(std::move(*lock));
            transaction.Begin();
            if (!Read(row) || !IsDue(row) || DocumentKeyOf(row) != documentKey) continue;
            if (!started && !(started = StartDocument(row))) return false;
            form_.Progress.Advance();
            AddRow(row);
        }
        if (!started) return goesOn;
        if (!SaveDocument()) {
            goesOn = false;
        } else {
            if (!IsTrial()) transaction.Commit();
            DocumentSaved();
        }
    } catch (const Error& error) {
        form_.Messages.AddMessage(error.what());
        goesOn = false;
    }
    if (started) DocumentClosed();
    return goesOn;
}

}  // namespace velonte
