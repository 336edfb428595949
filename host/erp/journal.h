#pragma once

#include "host/erp/adm_object.h"
#include "host/erp/enumerations.h"

namespace velonte {

class CurrencyContext;

Side Opposite(Side side);

struct JournalEntryRecord : DocumentRecord {
    static constexpr std::string_view TableName = "JournalEntries";
    JournalEntryRecord() { BindColumns(*this); }
    void Describe(Columns& columns);

    EnumOf<EntryKind> Kind;
    EnumOf<EntryStatus> Status;
    StringValue Template;
    DateValue PostingDate;
    DateValue DocumentDate;
    // The VAT competence date.
    DateValue VatDate;
    StringValue DocumentNumber;
    // Blank for an entry that is kept in the company's currency alone.
    StringValue Currency;

    // Of the invoice that the entry posts; a pure entry has none.
    EnumOf<EntryDocument> DocumentType{EntryDocument::None};
    LongValue InvoiceId;
    EnumOf<PartyKind> PartyType;
    StringValue Party;
};

struct JournalLineRecord : DocumentLineRecord {
    static constexpr std::string_view TableName = "JournalLines";
    JournalLineRecord() { BindColumns(*this); }
    void Describe(Columns& columns);

    // A negative amount becomes a positive one on the other side.
    void MakePositive();

    StringValue Reason;
    DateValue Date;
    StringValue Account;
    // Only on a line of a customer's or supplier's account.
    EnumOf<PartyKind> PartyType;
    StringValue Party;
    EnumOf<Side> DebitOrCredit;
    StringValue Currency;
    // In the company's currency.
    MoneyValue Amount;
    // In the entry's currency; 0 when that is blank.
    MoneyValue CurrencyAmount;
    StringValue Text;
};

// An entry starts final, with the working date for all its three dates.
//
// A save is refused for an unknown account or party, and when debits and credits differ in the entry's own
// currency. It rounds every line's amounts to the decimals of their currencies, and puts any difference
// that this leaves on the largest line.
class JournalEntryObject : public AdmDocument<JournalEntryRecord, JournalLineRecord> {
public:
    // A line with the header's posting date and currency, so set those first. The value is in that
    // currency, and both amounts are filled from it. Throws Error when the rate is missing.
    JournalLineRecord& AddLine(std::string_view account, Side side, double value);

protected:
    JournalEntryObject(AdmObjectId id, EntryKind kind) : AdmDocument(id), kind_(kind) {}

    void BeforeWrite() override;

private:
    void OnNew() override;
    bool IsOwnKind() const override { return GetHeader().Kind == kind_; }

    double Imbalance(MoneyValue JournalLineRecord::*amount) const;
    // Each line's amount to the currency's decimals; any difference that this leaves goes on the largest.
    void RoundAmounts(MoneyValue JournalLineRecord::*amount, const CurrencyContext& currency);

    EntryKind kind_;
};

class ADMDocPrimaNotaPuroObj : public JournalEntryObject {
public:
    static constexpr AdmObjectId ObjectId = AdmObjectId::PureEntry;
    ADMDocPrimaNotaPuroObj() : JournalEntryObject(ObjectId, EntryKind::Pure) {}
};

// The entry of a sales invoice, or with the other kind of a purchase invoice. A save is also refused without
// a VAT competence date, and a changed one goes to the invoice too.
class ADMDocPrimaNotaEmessoObj : public JournalEntryObject {
public:
    static constexpr AdmObjectId ObjectId = AdmObjectId::IssuedDocumentEntry;
    explicit ADMDocPrimaNotaEmessoObj(EntryKind kind = EntryKind::IssuedDocument)
        : JournalEntryObject(ObjectId, kind) {}

private:
    void BeforeWrite() override;
};

}  // namespace velonte
