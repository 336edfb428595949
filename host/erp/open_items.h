#pragma once

#include "host/erp/adm_object.h"
#include "host/erp/enumerations.h"

// What a customer owes on one posted invoice, and what was paid of it, in the invoice's currency.
namespace velonte {

// Its id is the invoice's `OpenItemId`.
struct OpenItemRecord : DocumentRecord {
    static constexpr std::string_view TableName = "OpenItems";
    OpenItemRecord() { BindColumns(*this); }
    void Describe(Columns& columns);

    LongValue InvoiceId;
    StringValue DocumentNumber;
    DateValue DocumentDate;
    StringValue Party;
    StringValue Currency;
    MoneyValue Total;
    // Debits less credits, worked out by the save.
    MoneyValue Balance;
};

// The payments of an instalment follow it, under its number.
struct OpenItemRowRecord : DocumentLineRecord {
    static constexpr std::string_view TableName = "OpenItemRows";
    OpenItemRowRecord() { BindColumns(*this); }
    void Describe(Columns& columns);

    // What the row adds to the customer's debt.
    double Owed() const { return DebitOrCredit == Side::Debit ? Amount.Get() : -Amount; }

    IntValue Instalment;
    EnumOf<OpenItemRowKind> Kind;
    // When an instalment is due, or a payment was made.
    DateValue Date;
    StringValue Party;
    StringValue Currency;
    EnumOf<PaymentType> Payment;
    EnumOf<Side> DebitOrCredit;
    MoneyValue Amount;
    // The save closes an instalment that is paid in full.
    BoolValue Closed;
    StringValue Text;
    // The journal entry that posted the invoice, or the payment.
    LongValue EntryId;
};

class ADMPartiteAttiveObj : public AdmDocument<OpenItemRecord, OpenItemRowRecord> {
public:
    static constexpr AdmObjectId ObjectId = AdmObjectId::OpenItems;
    ADMPartiteAttiveObj() : AdmDocument(ObjectId) {}

    OpenItemRecord& GetMaster() const { return GetHeader(); }

    // -1 when there are no rows.
    int GetLastRowIndex() const { return static_cast<int>(Lines().size()) - 1; }
    OpenItemRowRecord& GetRow(int index) const { return Lines()[index]; }
    // The new row has the master's party and currency already.
    OpenItemRowRecord& InsertRow(int index);

private:
    void BeforeWrite() override;
};

bool HasPayments(int openItemId);

// What the item's invoice booked in the company's currency for an amount in the item's currency: at the
// rate of the invoice's entry, whatever the rate is on the day of a payment. So what a payment at another
// rate brings in more or less is the exchange difference.
double BookedInCompanyCurrency(const OpenItemRecord& item, double amount);

}  // namespace velonte
