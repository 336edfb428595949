#pragma once

#include <ranges>

#include "host/erp/document_records.h"
#include "host/forms/message_collector.h"

// The objects through which host documents are made, changed and deleted:
//
//     Transaction transaction;
//     const auto invoice = HostStartDocument<ADMDocVenObj>(messages);
//     if (!invoice) return false;
//     invoice->ApplyCustomer("C001");
//     invoice->AddPricedLine("NOLO", 100, "22");
//     if (!invoice->SaveDocument()) return false;
//     StampWaybills(invoice->GetHeader().Id);
//     transaction.Commit();
//
// To change a document, put its id into the header, browse, change and save. To delete one, put its id
// into the header and delete. One object can handle one document after another, and needs no closing.
namespace velonte {

enum class AdmObjectId {
    IssuedDocumentEntry = 6001,
    StockMovement = 6003,
    OpenItems = 6005,
    PureEntry = 6007,
    SalesDocument = 6011,
    AgentMovement = 6030,
    PurchaseDocument = 6035,
};

class AdmObjectBase {
public:
    virtual ~AdmObjectBase() = default;
    AdmObjectBase(const AdmObjectBase&) = delete;
    AdmObjectBase& operator=(const AdmObjectBase&) = delete;

    // The collector must outlive its use here. The object adds nothing but the errors of its failures, so
    // a run's own collector can be attached as it is.
    void AttachMessages(MessageCollector& messages) { messages_ = &messages; }

    // Each of these four is all or nothing, and throws no Error. False means that nothing was written and
    // that an error saying why is in the attached collector.

    // Starts an empty document, whose header has its id at once. That is a write: it begins the caller's
    // Transaction, and whatever is read afterwards cannot change until that ends.
    [[nodiscard]] bool NewDocument();
    // Loads the document whose id is in the header; inside a Transaction, for update.
    [[nodiscard]] bool BrowseDocument();
    [[nodiscard]] bool SaveDocument();
    // Deletes the document whose id is in the header. It need not have been loaded.
    [[nodiscard]] bool DeleteDocument();

protected:
    AdmObjectBase(AdmObjectId id, const TableSchema& header, const TableSchema& line);

    DocumentRecord& AnyHeader() const { return static_cast<DocumentRecord&>(*header_); }
    const std::vector<std::unique_ptr<SqlRecord>>& AnyLines() const { return lines_; }
    SqlRecord& InsertAnyLine(std::size_t position);
    // The document as it is in the database; null for a new one.
    const SqlRecord* StoredHeader() const { return storedHeader_.get(); }

    // The hooks refuse by throwing Error.
    virtual void OnNew() {}
    virtual bool IsOwnKind() const { return true; }
    // Checks and completes the document, and writes what goes with it.
    virtual void BeforeWrite() = 0;
    virtual void AfterWrite() {}
    // The header is as it was stored: the first refuses the deletion, the second follows it.
    virtual void BeforeDelete() {}
    virtual void AfterDelete() {}

private:
    bool Attempt(const std::function<void()>& operation);
    bool Transact(const std::function<void()>& operation);
    void Forget();
    void ReadHeader();
    void WriteLines();
    void DeleteLines();
    // Throws while rows of other records name the document: those that go with it do not count.
    void RefuseIfNamed() const;

    AdmObjectId id_;
    const TableSchema& lineTable_;
    MessageCollector* messages_ = nullptr;
    std::unique_ptr<SqlRecord> header_;
    std::vector<std::unique_ptr<SqlRecord>> lines_;
    std::unique_ptr<SqlRecord> storedHeader_;
    // The lines as they were loaded, so that a change to the header alone rewrites none.
    std::vector<std::unique_ptr<SqlRecord>> loadedLines_;
};

// A header and its lines. A line stays at its address while others are added.
template <class Header, class Line>
class AdmDocument : public AdmObjectBase {
public:
    Header& GetHeader() const { return static_cast<Header&>(AnyHeader()); }

    // Appends a line, which has its document's id and its number already.
    Line& NewLine() { return InsertLine(AnyLines().size()); }

    auto Lines() const {
        return AnyLines() |
               std::views::transform([](const auto& line) -> Line& { return static_cast<Line&>(*line); });
    }

protected:
    explicit AdmDocument(AdmObjectId id) : AdmObjectBase(id, SchemaOf<Header>(), SchemaOf<Line>()) {}

    Line& InsertLine(std::size_t position) { return static_cast<Line&>(InsertAnyLine(position)); }
};

// When it cannot be had, says so in the collector.
bool IsAdmObjectAvailable(AdmObjectId id, MessageCollector* messages);

// Null when the object cannot be had.
template <class Object>
std::unique_ptr<Object> HostCreateAdmObject() {
    return IsAdmObjectAvailable(Object::ObjectId, nullptr) ? std::make_unique<Object>() : nullptr;
}

// The object with the collector attached, or null and an error in the collector.
template <class Object>
std::unique_ptr<Object> HostCreateAdmObject(MessageCollector& messages) {
    if (!IsAdmObjectAvailable(Object::ObjectId, &messages)) return nullptr;
    auto object = std::make_unique<Object>();
    object->AttachMessages(messages);
    return object;
}

// The same, with a new document started.
template <class Object>
std::unique_ptr<Object> HostStartDocument(MessageCollector& messages) {
    auto object = HostCreateAdmObject<Object>(messages);
    if (object && !object->NewDocument()) object.reset();
    return object;
}

// The same, with the document of that id loaded.
template <class Object>
std::unique_ptr<Object> HostLoadDocument(int id, MessageCollector& messages) {
    auto object = HostCreateAdmObject<Object>(messages);
    if (!object) return nullptr;
    object->GetHeader().Id = id;
    if (!object->BrowseDocument()) object.reset();
    return object;
}

// False, with an error in the collector, when the document is still there.
template <class Object>
[[nodiscard]] bool HostDeleteDocument(int id, MessageCollector& messages) {
    const auto object = HostCreateAdmObject<Object>(messages);
    if (!object) return false;
    object->GetHeader().Id = id;
    return object->DeleteDocument();
}

}  // namespace velonte
