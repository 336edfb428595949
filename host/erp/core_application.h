#pragma once

#include "host/erp/address.h"
#include "host/erp/masters.h"

// The company, and what holds for all of it.
namespace velonte {

// The key of a table that has one row.
inline constexpr int OnlyRow = 1;

struct CompanyRecord : SqlRecord, PostalAddress {
    static constexpr std::string_view TableName = "Company";
    CompanyRecord() { BindColumns(*this); }
    void Describe(Columns& columns);

    IntValue Id;
    StringValue VatNumber;
    // What the empty currency code stands for, and the currency of the books.
    StringValue Currency;
    // The currency that the company had before the euro.
    StringValue LegacyCurrency;
    // For a customer who has none.
    StringValue DefaultVatCode;
    StringValue SalesRegister;
    StringValue SalesTemplate;
    StringValue CustomersAccount;
    StringValue SuppliersAccount;
    BoolValue AllowStatusFieldEdit;
};

// Where a customer without a VAT code of its own finds one: `DefaultVatCode` of the first row.
using DefaultVatRecord = CompanyRecord;

struct PurchaseSettings : SqlRecord {
    static constexpr std::string_view TableName = "PurchaseSettings";
    PurchaseSettings() { BindColumns(*this); }
    void Describe(Columns& columns);

    IntValue Id;
    // For a supplier who has none.
    StringValue DefaultVatCode;
    StringValue Register;
    StringValue Template;
};

struct FinishedJobRecord : SqlRecord {
    static constexpr std::string_view TableName = "FinishedJobs";
    FinishedJobRecord() { BindColumns(*this); }
    void Describe(Columns& columns);

    StringValue Job;
    DateValue FinishedOn;
};

// Nothing here is cached: each call sees what other users have saved.
struct CoreApplication {
    // A row that is missing reads as empty.
    static CompanyRecord GetCompany();
    static PurchaseSettings GetPurchaseSettings();

    static std::string DefaultVatCode() { return GetCompany().DefaultVatCode.Get(); }
    // Whether the fields that the program keeps on a document may be corrected by hand.
    static bool AllowsStatusFieldEdit() { return GetCompany().AllowStatusFieldEdit; }

    // The amount in the target currency at the rates of that day, unrounded. The empty code is the
    // company's currency. Equal codes cost no query. Throws Error when a rate is missing.
    static double ConvertAmount(std::string_view source, double amount, const DateValue& date,
                                std::string_view target);
    static double ConvertAmount(std::string_view source, double amount, Date date, std::string_view target) {
        return ConvertAmount(source, amount, DateValue(date), target);
    }

    // Records a job that must run only once in the company's life. False when it is recorded already.
    // Call it first in the job's own Transaction, so that a job that fails stays to be done.
    [[nodiscard]] static bool ClaimOneOffJob(std::string_view job);
};

}  // namespace velonte
