/*
 * Reads the company's settings from tables of one row, converts amounts between currencies by way
 * of the euro, and records the jobs that run once. The Describe methods tie each field to its
 * column and each code to the table it names. GetCompany also serves CurrencyOrCompanys, which
 * ConvertAmount uses to resolve an empty code before it asks for rates.
 */
#include "host/erp/core_application.h"

#include "host/erp/currencies.h"
#include "host/erp/masters.h"
#include "host/forms/working_date.h"

namespace velonte {
namespace {

template <class Record>
Record ReadOnlyRow() {
    auto record = WithKey<Record>(OnlyRow);
    // The result is not needed: when there is no row, the record goes back with its key set and
    // the other fields blank.
    std::ignore = Read(record);
    return record;
}

}  // namespace

void CompanyRecord::Describe(Columns& columns) {
    columns.Key("Id", Id);
    DescribeAddress(columns);
    columns.Stored("VatNumber", VatNumber, VatNumberLength).Code();
    columns.Stored("Currency", Currency, CodeLength).Code();
    columns.Stored("LegacyCurrency", LegacyCurrency, CodeLength).Code();
    columns.Stored("DefaultVatCode", DefaultVatCode, VatCodeLength).Code();
    columns.Stored("SalesRegister", SalesRegister, CodeLength).Code();
    columns.Stored("SalesTemplate", SalesTemplate, CodeLength).Code();
    columns.Stored("CustomersAccount", CustomersAccount, AccountLength).Code();
    columns.Stored("SuppliersAccount", SuppliersAccount, AccountLength).Code();
    columns.Stored("AllowStatusFieldEdit", AllowStatusFieldEdit);
    // A code column needs its own Names line for each reference, which is why the two currency
    // columns both name CurrencyRecord.
    columns.Names<CurrencyRecord>(Currency);
    columns.Names<CurrencyRecord>(LegacyCurrency);
    columns.Names<VatCodeRecord>(DefaultVatCode);
    columns.Names<VatRegisterRecord>(SalesRegister);
    columns.Names<AccountingTemplateRecord>(SalesTemplate);
    columns.Names<AccountRecord>(CustomersAccount);
    columns.Names<AccountRecord>(SuppliersAccount);
    columns.Caption("dati dell'azienda");
    columns.DefaultRows(StartingData);
}

void PurchaseSettings::Describe(Columns& columns) {
    columns.Key("Id", Id);
    columns.Stored("DefaultVatCode", DefaultVatCode, VatCodeLength).Code();
    columns.Stored("Register", Register, CodeLength).Code();
    columns.Stored("Template", Template, CodeLength).Code();
    columns.Names<VatCodeRecord>(DefaultVatCode);
    columns.Names<VatRegisterRecord>(Register);
    columns.Names<AccountingTemplateRecord>(Template);
    columns.Caption("parametri degli acquisti");
    columns.DefaultRows(StartingData);
}

void FinishedJobRecord::Describe(Columns& columns) {
    // The job's name is the whole key, so a job can have one row at most, and a renamed job counts
    // as one that has not run.
    columns.Key("Job", Job, DescriptionLength);
    columns.Stored("FinishedOn", FinishedOn);
}

CompanyRecord CoreApplication::GetCompany() { return ReadOnlyRow<CompanyRecord>(); }

PurchaseSettings CoreApplication::GetPurchaseSettings() { return ReadOnlyRow<PurchaseSettings>(); }

double CoreApplication::ConvertAmount(std::string_view source, double amount, const DateValue& date,
                                      std::string_view target) {
    if (source == target) return amount;
    const std::string from = CurrencyOrCompanys(source);
    const std::string to = CurrencyOrCompanys(target);
    // Catches what the first comparison cannot: an empty source and the company's own code differ
    // as text but are the same currency, and need no rate.
    if (from == to) return amount;
    // Rates are units per euro, so the source divides and the target multiplies: 100 at 2 units
    // per euro is 50 euro, which at 4 units per euro is 200. UnitsPerEuro throws on a rate below
    // Epsilon, so this never divides by zero.
    const double euro = amount / UnitsPerEuro(from, date);
    return euro * UnitsPerEuro(to, date);
}

bool CoreApplication::ClaimOneOffJob(std::string_view job) {
    // Must come before the read, so that the answer "not recorded" still holds when the row is
    // inserted.
    Database::Current().BeginWriting();
    auto finished = WithKey<FinishedJobRecord>(job);
    if (Read(finished)) return false;
    // The row is written before the job does its work, so this is the working date of the claim.
    finished.FinishedOn = GetWorkingDate();
    Insert(finished);
    return true;
}

}  // namespace velonte
