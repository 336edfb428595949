/*
 * Carries a document's header and lines between memory and the database, and turns each Error on
 * the way into a false result and a message. The four public operations run their steps through
 * Attempt or Transact, and derived classes join in through hooks called between those steps.
 * `storedHeader_` and `loadedLines_` remember what the database holds: the first decides between
 * insert and update, the second whether the lines are written at all. Forget clears both, with the
 * lines, before another document is started, loaded or deleted.
 */
#include "host/erp/adm_object.h"

#include <algorithm>

#include "host/database/references.h"
#include "host/erp/adm_fault.h"
#include "host/values/format.h"

namespace velonte {
namespace {

DocumentLineRecord& AsLine(SqlRecord& line) { return static_cast<DocumentLineRecord&>(line); }

std::string_view NameOf(AdmObjectId id) {
    switch (id) {
        case AdmObjectId::IssuedDocumentEntry:
        case AdmObjectId::PureEntry:
            return "Prima nota";
        case AdmObjectId::StockMovement:
            return "Movimento di magazzino";
        case AdmObjectId::OpenItems:
            return "Partita";
        case AdmObjectId::SalesDocument:
            return "Documento di vendita";
        case AdmObjectId::AgentMovement:
            return "Movimento agente";
        case AdmObjectId::PurchaseDocument:
            return "Documento di acquisto";
    }
    // Reached only by a value outside the named ids, since the switch covers all seven.
    return "Documento";
}

// Throws the same Error as a real refusal, so a fault takes the same way through Attempt, with its
// message and false result.
void FailIfTold(AdmObjectId id, AdmStep step) {
    if (AdmFault::Strikes(id, step)) throw Error(HostFormatText("%s: operazione non riuscita.", NameOf(id)));
}

}  // namespace

bool IsAdmObjectAvailable(AdmObjectId id, MessageCollector* messages) {
    if (!AdmFault::Strikes(id, AdmStep::Create)) return true;
    // The collector may be null: the HostCreateAdmObject without a collector passes none, and its
    // caller sees just the null object.
    if (messages) messages->AddMessage(HostFormatText("%s: la funzione non è disponibile.", NameOf(id)));
    return false;
}

AdmObjectBase::AdmObjectBase(AdmObjectId id, const TableSchema& header, const TableSchema& line)
    : id_(id), lineTable_(line), header_(header.create()) {}

bool AdmObjectBase::NewDocument() {
    Forget();
    header_->Clear();
    return Transact([&] {
        // Taken after Clear, which would wipe it, and before OnNew, which can therefore use the
        // id.
        AnyHeader().Id = TakeDocumentId();
        OnNew();
        FailIfTold(id_, AdmStep::Start);
    });
}

bool AdmObjectBase::BrowseDocument() {
    Forget();
    return Attempt([&] {
        FailIfTold(id_, AdmStep::Load);
        // Comes before the first read, so that inside a Transaction the header and the lines are
        // both read for update.
        Database::Current().BeginWriting();
        ReadHeader();
        const auto line = lineTable_.create();
        TableCursor lines(*line);
        for (lines.WhereKeyOf(*header_); lines.Next();) {
            // The cursor reads each row into the same `line`, so every row must be cloned. It is
            // cloned twice because callers may change `lines_`, while `loadedLines_` has to stay
            // as read for WriteLines to compare.
            lines_.push_back(line->Clone());
            loadedLines_.push_back(line->Clone());
        }
        storedHeader_ = header_->Clone();
    });
}

bool AdmObjectBase::SaveDocument() {
    // Copied before the hooks run, as BeforeWrite may fill in fields of the header that a failed
    // save must not leave behind.
    const auto asGiven = header_->Clone();
    const bool saved = Transact([&] {
        if (AnyHeader().Id.IsBlank()) throw Error("Il documento non è stato iniziato.");
        BeforeWrite();
        // A stored header exists after a load or an earlier save, and the row is then updated
        // against it. After NewDocument it is null, and the row is inserted.
        storedHeader_ ? Update(*header_, *storedHeader_) : Insert(*header_);
        WriteLines();
        AfterWrite();
        FailIfTold(id_, AdmStep::Save);
    });
    if (saved) {
        storedHeader_ = header_->Clone();
        // With nothing to compare against, the next save of a document that has lines deletes and
        // inserts them again, even if they are unchanged.
        loadedLines_.clear();
    } else {
        header_->CopyFrom(*asGiven);
    }
    return saved;
}

bool AdmObjectBase::DeleteDocument() {
    Forget();
    return Transact([&] {
        // The caller has set just the id, so the rest of the header is read first for the hooks
        // and the checks. RefuseIfNamed comes after BeforeDelete, so rows that the hook has
        // removed no longer count as naming the document.
        ReadHeader();
        BeforeDelete();
        RefuseIfNamed();
        DeleteLines();
        Delete(*header_);
        AfterDelete();
        FailIfTold(id_, AdmStep::Delete);
    });
}

SqlRecord& AdmObjectBase::InsertAnyLine(std::size_t position) {
    // A position past the end appends. With three lines, position 9 becomes 3 and the new line
    // gets number 4.
    position = std::min(position, lines_.size());
    SqlRecord& line =
        **lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(position), lineTable_.create());
    // The header must have its id by now, because WriteLines does not set it again.
    AsLine(line).Id = AnyHeader().Id;
    // Numbers the new line and those after it. Inserting at position 1 of three lines makes the
    // new one number 2, and the old 2 and 3 become 3 and 4.
    for (std::size_t i = position; i < lines_.size(); ++i) {
        AsLine(*lines_[i]).Line = static_cast<std::int64_t>(i + 1);
    }
    return line;
}

bool AdmObjectBase::Transact(const std::function<void()>& operation) {
    return Attempt([&] {
        Transaction transaction;
        transaction.Begin();
        // An Error thrown here skips Commit and destroys the transaction on its way out, before
        // Attempt catches it and reports.
        operation();
        transaction.Commit();
    });
}

// Only Error becomes false; any other exception passes through to the caller. With no collector
// attached the text is dropped, but the result is still false.
bool AdmObjectBase::Attempt(const std::function<void()>& operation) {
    try {
        operation();
        return true;
    } catch (const Error& error) {
        if (messages_) messages_->AddMessage(error.what());
        return false;
    }
}

void AdmObjectBase::Forget() {
    lines_.clear();
    loadedLines_.clear();
    storedHeader_.reset();
}

void AdmObjectBase::ReadHeader() {
    // A row that exists but is refused by IsOwnKind is reported as not existing, so an object
    // cannot open a document of another kind by its id.
    if (Read(*header_) && IsOwnKind()) return;
    throw Error(
        HostFormatText("%s: il documento con identificativo %s non esiste.", NameOf(id_), AnyHeader().Id));
}

void AdmObjectBase::WriteLines() {
    const auto same = [](const auto& line, const auto& loaded) { return line->Holds(*loaded); };
    // Equal means the same number of lines with the same contents in the same order. Otherwise all
    // are rewritten: three loaded lines and one added give one deletion of the three and four
    // insertions.
    if (std::ranges::equal(lines_, loadedLines_, same)) return;
    // A document never stored has no rows to delete.
    if (storedHeader_) DeleteLines();
    for (const auto& line : lines_) Insert(*line);
}

void AdmObjectBase::RefuseIfNamed() const {
    const auto namings = RowsNaming(*header_);
    if (namings.empty()) return;
    throw Error(HostFormatText("%s: il documento non può essere eliminato, lo usano %s.", NameOf(id_),
                               DescribeNamings(namings)));
}

void AdmObjectBase::DeleteLines() {
    const auto line = lineTable_.create();
    // Selects the rows by the header's key and deletes them in the database; `lines_` in memory
    // stays, so that WriteLines can insert from it afterwards.
    TableCursor(*line).WhereKeyOf(*header_).DeleteAll();
}

}  // namespace velonte
