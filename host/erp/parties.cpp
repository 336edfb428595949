/*
 * Defines customers and suppliers with their branches and document notes, finds them by code, and
 * feeds the lookups that pick one. Both kinds of party share a table, so a search needs the kind
 * as well as the code. FindCustomer and FindSupplier return nothing for an unknown code and leave
 * a blank account alone; PartyAccountFinder also fills in that account, and RequireParty builds on
 * it but throws when there is no party.
 */
#include "host/erp/parties.h"

#include "host/erp/core_application.h"
#include "host/erp/currencies.h"
#include "host/erp/masters.h"
#include "host/values/format.h"

namespace velonte {
namespace {

// The kind is part of the key, so a customer and a supplier may have the same code. Branches and
// notes start their keys with the same two columns, which is what lets them belong to a party by
// Kind and Code; keep the three tables alike.
void DescribePartyKey(Columns& columns, const EnumValue& kind, const StringValue& code) {
    columns.Key("Kind", kind);
    columns.Key("Code", code, PartyLength).Code();
}

// The comma goes in with the town, so a party without one shows its bare name.
std::string NameAndTown(const PostalAddress& party) {
    return party.Town.IsBlank() ? party.Name.Get() : party.Name.Get() + ", " + party.Town.Get();
}

}  // namespace

void PaymentTerms::DescribeTerms(Columns& columns) {
    columns.Stored("Payment", Payment);
    columns.Stored("Instalments", Instalments);
    columns.Stored("PaymentDays", PaymentDays);
}

void CustomerSupplierRecord::Describe(Columns& columns) {
    DescribePartyKey(columns, Kind, Code);
    DescribeAddress(columns);
    columns.Stored("VatNumber", VatNumber, VatNumberLength).Code();
    columns.Stored("VatCode", VatCode, VatCodeLength).Code();
    columns.Stored("Currency", Currency, CodeLength).Code();
    columns.Stored("Account", Account, AccountLength).Code();
    DescribeTerms(columns);
    columns.Stored("HasAlternativeVat", HasAlternativeVat);
    columns.Stored("AlternativeVatCode", AlternativeVatCode, VatCodeLength).Code();
    columns.Stored("AlternativeVatUntil", AlternativeVatUntil);
    columns.Names<VatCodeRecord>(VatCode);
    columns.Names<CurrencyRecord>(Currency);
    columns.Names<AccountRecord>(Account);
    columns.Names<VatCodeRecord>(AlternativeVatCode);
    columns.Caption("clienti e fornitori");
    columns.DefaultRows(StartingData);
}

// The last day counts: with an end date of 30 June, a document of 30 June still uses the
// alternative code and one of 1 July does not. Without the flag the end date has no effect.
bool CustomerSupplierRecord::UsesAlternativeVatOn(const DateValue& date) const {
    return HasAlternativeVat && date <= AlternativeVatUntil;
}

std::optional<CustomerRecord> FindCustomer(std::string_view code) {
    return Find<CustomerRecord>(PartyKind::Customer, code);
}

// An empty code is not looked up at all. It ends in the company's currency, and so does a code
// that names no customer.
std::string CustomerCurrency(std::string_view code) {
    const auto customer = code.empty() ? std::nullopt : FindCustomer(code);
    return CurrencyOrCompanys(customer ? customer->Currency.Get() : std::string(CompanyCurrency));
}

std::optional<CustomerSupplierRecord> FindSupplier(std::string_view code) {
    return Find<CustomerSupplierRecord>(PartyKind::Supplier, code);
}

// The company's general account for customers or suppliers stands in for a blank one in the
// returned record alone; nothing is written back to the party's row. The company is read just when
// it is needed.
std::optional<CustomerSupplierRecord> PartyAccountFinder::Find(PartyKind kind, std::string_view code) {
    // The qualification is needed because inside this class a plain Find would mean the member
    // itself, which hides the free template.
    auto party = velonte::Find<CustomerSupplierRecord>(kind, code);
    if (party && party->Account.IsBlank()) {
        const CompanyRecord company = CoreApplication::GetCompany();
        party->Account = kind == PartyKind::Customer ? company.CustomersAccount : company.SuppliersAccount;
    }
    return party;
}

// Use this where a missing party must stop the work, as in a document's BeforeWrite. An unknown
// customer C01 gives the message "Il cliente 'C01' non esiste."
CustomerSupplierRecord RequireParty(PartyKind kind, std::string_view code) {
    const auto party = PartyAccountFinder::Find(kind, code);
    if (party) return *party;
    throw Error(HostFormatText("Il %s '%s' non esiste.",
                               kind == PartyKind::Customer ? "cliente" : "fornitore", code));
}

void CustomerBranchRecord::Describe(Columns& columns) {
    DescribePartyKey(columns, Kind, Code);
    // A branch code has to be unique within its party alone, so two customers may each have a
    // branch 01.
    columns.Key("Branch", Branch, CodeLength).Code();
    DescribeAddress(columns);
    columns.BelongsTo<CustomerSupplierRecord>(Kind, Code);
    columns.Caption("sedi");
}

void CustomerDocumentRecord::Describe(Columns& columns) {
    DescribePartyKey(columns, Kind, Code);
    // The line number in the key lets one party have several notes.
    columns.Key("Line", Line);
    columns.Stored("Text", Text, 128);
    columns.Stored("Printed", Printed);
    columns.BelongsTo<CustomerSupplierRecord>(Kind, Code);
    columns.Caption("note per i documenti");
}

// No form is given to the base class, because it depends on the kind and RunForm answers for it
// below.
CustomerSupplierLink::CustomerSupplierLink(PartyKind kind)
    : Lookup({}, &CustomerSupplierRecord::Code, &CustomerSupplierRecord::Name), kind_(kind) {}

std::string_view CustomerSupplierLink::RunForm() const {
    return Kind() == PartyKind::Customer ? RunFormClienti : RunFormFornitori;
}

// Without this condition a lookup of customers would offer suppliers too, as they are rows of the
// same table.
void CustomerSupplierLink::DefineQuery(TableCursor& query) { query.Where(Record.Kind, Kind()); }

std::string CustomerSupplierLink::Summary() { return NameAndTown(Record); }

std::vector<const DataValue*> CustomerSupplierLink::SummaryColumns() { return {&Record.Name, &Record.Town}; }

CustomerBranchLink::CustomerBranchLink()
    : Lookup(RunFormClienti, &CustomerBranchRecord::Branch, &CustomerBranchRecord::Name) {}

// The branch code alone could match rows of several customers, so customer_ must hold the right
// code before the query is defined.
void CustomerBranchLink::DefineQuery(TableCursor& query) {
    query.Where(Record.Kind, PartyKind::Customer).Where(Record.Code, customer_);
}

std::string CustomerBranchLink::Summary() { return NameAndTown(Record); }

std::vector<const DataValue*> CustomerBranchLink::SummaryColumns() { return {&Record.Name, &Record.Town}; }

}  // namespace velonte
