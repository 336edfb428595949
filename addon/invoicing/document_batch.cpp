#include "addon/invoicing/document_batch.h"

#include <algorithm>
#include <cstring>

#include "host/database/record_lock.h"
#include "host/database/rows.h"

namespace velonte {

SelectedRows::SelectedRows(const SqlRecord& record, const std::vector<const DataValue*>& kept)
    : schema_(&record.Schema()) {
    for (const Column& column : record.Schema().Key()) columns_.push_back(&column);
    for (const DataValue* value : kept) {
        const Column* column = &record.ColumnOf(*value);
        if (std::ranges::find(columns_, column) == columns_.end()) columns_.push_back(column);
    }
}

void SelectedRows::Add(const SqlRecord& row) {
    for (const Column* column : columns_) values_.emplace_back(row.Value(*column));
    ++rows_;
}

void SelectedRows::Add(Cells row) {
    if (row.size() != columns_.size()) throw std::logic_error("not the kept columns of " + schema_->name);
    for (const Cell& cell : row) values_.emplace_back(cell);
    ++rows_;
}

std::unique_ptr<SqlRecord> SelectedRows::Row(std::size_t index) const {
    auto row = schema_->create();
    Fill(index, *row);
    return row;
}

void SelectedRows::Fill(std::size_t index, SqlRecord& row) const {
    for (const Column& column : std::span(schema_->columns).subspan(schema_->storedCount))
        row.Value(column).Clear();
    const std::size_t first = index * columns_.size();
    for (std::size_t i = 0; i < columns_.size(); ++i)
        row.Value(*columns_[i]).FromCell(values_[first + i].ToCell());
}

std::vector<Cell> SelectedRows::KeyOf(std::size_t index) const {
    const std::size_t first = index * columns_.size();
    std::vector<Cell> key;
    for (std::size_t i = 0; i < schema_->keyCount; ++i) key.push_back(values_[first + i].ToCell());
    return key;
}

void DocumentBatch::Run(const SelectedRows& rows) {
    rows_ = &rows;
    std::size_t next = 0;
    while (next < rows.size() && MakeDocument(rows, next)) {
    }
    rows_ = nullptr;
}

bool DocumentBatch::MayGoOn() const {
    return !form_.Messages.HasErrors() && !form_.Progress.IsStopRequested();
}

bool DocumentBatch::ReadAgain(SqlRecord& row) {
    const TableSchema& table = row.Schema();
    bool found = false;
    // Straight from the table: the row is read once in its document, and the transaction's copy of it
    // would only be dropped at its stamp.
    Database::Current().Query(table.selectByKey, row.KeyCells(), [&](Cells cells) {
        KeepAsRead(cells);
        for (std::size_t i = table.keyCount; i < cells.size(); ++i)
            row.Value(table.columns[i]).FromCell(cells[i]);
        found = true;
    });
    return found;
}

void DocumentBatch::KeepAsRead(Cells cells) {
    std::size_t bytes = 0;
    for (const Cell& cell : cells) {
        if (const auto* text = std::get_if<std::string_view>(&cell)) bytes += text->size();
    }
    // Made to size first: the cells point into it.
    asReadTexts_.resize(bytes);
    asRead_.assign(cells.begin(), cells.end());
    char* next = asReadTexts_.data();
    for (Cell& cell : asRead_) {
        auto* text = std::get_if<std::string_view>(&cell);
        if (!text) continue;
        if (!text->empty()) std::memcpy(next, text->data(), text->size());
        *text = std::string_view(next, text->size());
        next += text->size();
    }
}

bool DocumentBatch::MakeDocument(const SelectedRows& rows, std::size_t& next) {
    // One record for all the rows of the document: a whole record costs more to make than to fill again.
    const std::unique_ptr<SqlRecord> selected = rows.Row(next);
    std::vector<std::string> documentKey;
    std::vector<std::string> rowKey;
    DocumentKeyOf(*selected, documentKey);
    const auto isOfDocument = [&](const SqlRecord& row) {
        DocumentKeyOf(row, rowKey);
        return rowKey == documentKey;
    };
    // The rows of the document as selected, whose locks are taken together, in their order, up to the
    // first that somebody else holds: on a database server one round trip for them all, where each row
    // alone takes one.
    std::vector<std::vector<Cell>> keys;
    for (std::size_t ahead = next; ahead < rows.size(); ++ahead) {
        rows.Fill(ahead, *selected);
        if (!isOfDocument(*selected)) break;
        keys.push_back(rows.KeyOf(ahead));
    }
    const std::size_t first = next;
    documentEnd_ = first + keys.size();
    std::size_t locked = 0;
    RecordLocks locks;
    // A document and the stamps of its rows are stored together or not at all.
    Transaction transaction(Transaction::Inside::GoBackWithIt);
    bool started = false;
    bool goesOn = true;
    try {
        locked = locks.TryAddEach(selected->Schema(), keys);
        for (; next < documentEnd_; ++next) {
            SqlRecord& row = *selected;
            rows.Fill(next, row);
            if (!MayGoOn()) {
                goesOn = false;
                break;
            }
            if (next - first >= locked) {
                form_.Messages.AddMessage(RecordLock::GetLockMessage());
                ReportLocked(row);
                goesOn = false;
                break;
            }
            transaction.Begin();
            if (!ReadAgain(row) || !IsDue(row) || !isOfDocument(row)) continue;
            if (!started && !(started = StartDocument(row))) return false;
            form_.Progress.Advance();
            current_ = next;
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
