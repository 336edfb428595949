#pragma once

#include <functional>

#include "host/erp/address.h"
#include "host/erp/enumerations.h"
#include "host/erp/masters.h"

// Customers and suppliers. They share a table, and the same code may be one of each.
namespace velonte {

// The columns that say how an invoice is paid.
struct PaymentTerms {
    void DescribeTerms(Columns& columns);

    EnumOf<PaymentType> Payment;
    // 0 counts as one.
    IntValue Instalments;
    // From the invoice to the first instalment, and from each to the next.
    IntValue PaymentDays;
};

struct CustomerSupplierRecord : SqlRecord, PostalAddress, PaymentTerms {
    static constexpr std::string_view TableName = "Parties";
    CustomerSupplierRecord() { BindColumns(*this); }
    void Describe(Columns& columns);

    // Whether `AlternativeVatCode` replaces every other code on that day: up to and including its date.
    bool UsesAlternativeVatOn(const DateValue& date) const;

    EnumOf<PartyKind> Kind;
    StringValue Code;
    StringValue VatNumber;
    StringValue VatCode;
    StringValue Currency;
    // Blank for the company's account of all customers, or of all suppliers.
    StringValue Account;
    BoolValue HasAlternativeVat;
    StringValue AlternativeVatCode;
    DateValue AlternativeVatUntil;
};
using CustomerRecord = CustomerSupplierRecord;

std::optional<CustomerRecord> FindCustomer(std::string_view code);

// The currency that a customer is billed in: his own, or the company's for one who has none, for one not
// known and for no customer.
std::string CustomerCurrency(std::string_view code);
std::optional<CustomerSupplierRecord> FindSupplier(std::string_view code);

struct PartyAccountFinder {
    // The party, with the company's account in `Account` where it has none of its own.
    static std::optional<CustomerSupplierRecord> Find(PartyKind kind, std::string_view code);
};

// The same, but throws Error for an unknown party.
CustomerSupplierRecord RequireParty(PartyKind kind, std::string_view code);

// `Kind` and `Code` are the party's.
struct CustomerBranchRecord : SqlRecord, PostalAddress {
    static constexpr std::string_view TableName = "PartyBranches";
    CustomerBranchRecord() { BindColumns(*this); }
    void Describe(Columns& columns);

    EnumOf<PartyKind> Kind;
    StringValue Code;
    StringValue Branch;
};

// A note kept for a party's documents. `Kind` and `Code` are the party's.
struct CustomerDocumentRecord : SqlRecord {
    static constexpr std::string_view TableName = "PartyNotes";
    CustomerDocumentRecord() { BindColumns(*this); }
    void Describe(Columns& columns);

    EnumOf<PartyKind> Kind;
    StringValue Code;
    LongValue Line;
    StringValue Text;
    // It appears on the party's invoices.
    BoolValue Printed;
};

class CustomerSupplierLink : public Lookup<CustomerSupplierRecord> {
public:
    explicit CustomerSupplierLink(PartyKind kind = PartyKind::Customer);

    void SetPartyKind(PartyKind kind) { kind_ = kind; }
    // For a code whose kind is held beside it, as a journal line's party is: the kind is asked for at each
    // look-up and search, and wins over the one set.
    void FollowPartyKind(std::function<PartyKind()> kind) { followed_ = std::move(kind); }
    const StringValue& GetPartyName() const { return Record.Name; }

    std::string_view RunForm() const override;

private:
    void DefineQuery(TableCursor& query) override;
    std::string Summary() override;
    std::vector<const DataValue*> SummaryColumns() override;
    PartyKind Kind() const { return followed_ ? followed_() : kind_; }

    PartyKind kind_;
    std::function<PartyKind()> followed_;
};

// The branches of one customer.
class CustomerBranchLink : public Lookup<CustomerBranchRecord> {
public:
    CustomerBranchLink();

    void SetParty(std::string_view customer) { customer_ = customer; }

private:
    void DefineQuery(TableCursor& query) override;
    std::string Summary() override;
    std::vector<const DataValue*> SummaryColumns() override;

    std::string customer_;
};

inline constexpr std::string_view RunFormClienti = "RunFormClienti";
inline constexpr std::string_view RunFormFornitori = "RunFormFornitori";

}  // namespace velonte
