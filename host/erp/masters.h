#pragma once

#include "host/forms/hot_key_link.h"

// The masters that are a code, a description and little else, with their lookups.
namespace velonte {

// The data file with the rows that a new company starts with.
inline constexpr std::string_view StartingData = "ini/default/company.ini";

inline constexpr int CodeLength = 8;
inline constexpr int AccountLength = 16;
inline constexpr int ItemLength = 21;
inline constexpr int JobOrderLength = 10;
inline constexpr int PartyLength = 12;
inline constexpr int VatCodeLength = 4;
inline constexpr int DescriptionLength = 64;

// Each master also names, as `RunForm`, the command that opens its form.
struct MasterRecord : SqlRecord {
    // The caption names the rows for the clerk, in the plural: "codici IVA".
    void Describe(Columns& columns, std::string_view caption, int codeLength = CodeLength);

    StringValue Code;
    StringValue Description;
};

template <class Master>
class MasterLink : public Lookup<Master> {
public:
    MasterLink() : Lookup<Master>(Master::RunForm, &Master::Code, &Master::Description) {}
};

// Keeps the row last asked for.
template <class Master>
struct MasterReader {
    // A code that names no row leaves the record empty.
    bool Find(std::string_view code) {
        Record = velonte::Find<Master>(code).value_or(Master());
        return !Record.Code.IsBlank();
    }

    Master Record;
};

struct ItemRecord : MasterRecord {
    static constexpr std::string_view TableName = "Items";
    static constexpr std::string_view RunForm = "RunFormArticoli";
    ItemRecord() { BindColumns(*this); }
    void Describe(Columns& columns);

    StringValue UnitOfMeasure;
    // Goods that are kept in stock, not a service.
    BoolValue IsStock;
    StringValue JobOrder;
    StringValue CostCentre;
};
using ItemLink = MasterLink<ItemRecord>;
using ItemCodeLink = ItemLink;

class ItemChecker {
public:
    bool Exists(std::string_view code) { return item_.Find(code); }
    // Whether the item last found is kept in stock.
    bool ItemFlag() const { return item_.Record.IsStock; }

private:
    MasterReader<ItemRecord> item_;
};

struct VatCodeRecord : MasterRecord {
    static constexpr std::string_view TableName = "VatCodes";
    static constexpr std::string_view RunForm = "RunFormCodiciIVA";
    VatCodeRecord() { BindColumns(*this); }
    void Describe(Columns& columns);

    // What an invoice must say about the code, such as the law that excludes it.
    StringValue LegalText;
    PercentValue Rate;
    // Outside the scope of VAT, whatever the rate.
    BoolValue Excluded;
};
using VatCodeLink = MasterLink<VatCodeRecord>;
using VatCodeReader = MasterReader<VatCodeRecord>;

struct AccountRecord : MasterRecord {
    static constexpr std::string_view TableName = "Accounts";
    static constexpr std::string_view RunForm = "RunFormConti";
    AccountRecord() { BindColumns(*this); }
    void Describe(Columns& columns) { MasterRecord::Describe(columns, "conti", AccountLength); }
};
using AccountLink = MasterLink<AccountRecord>;

// The accounts to which an invoice is posted.
struct AccountingTemplateRecord : MasterRecord {
    static constexpr std::string_view TableName = "AccountingTemplates";
    static constexpr std::string_view RunForm = "RunFormModelliContabili";
    AccountingTemplateRecord() { BindColumns(*this); }
    void Describe(Columns& columns);

    StringValue Reason;
    // Takes the lines: revenue for a sale, cost for a purchase.
    StringValue LinesAccount;
    StringValue VatAccount;
    StringValue StampDutyAccount;
};
using AccountingTemplateLink = MasterLink<AccountingTemplateRecord>;

struct AccountingReasonRecord : MasterRecord {
    static constexpr std::string_view TableName = "AccountingReasons";
    static constexpr std::string_view RunForm = "RunFormCausaliContabili";
    AccountingReasonRecord() { BindColumns(*this); }
    void Describe(Columns& columns) { MasterRecord::Describe(columns, "causali contabili"); }
};
using AccountingReasonLink = MasterLink<AccountingReasonRecord>;

struct StockReasonRecord : MasterRecord {
    static constexpr std::string_view TableName = "StockReasons";
    static constexpr std::string_view RunForm = "RunFormCausaliMagazzino";
    StockReasonRecord() { BindColumns(*this); }
    void Describe(Columns& columns) { MasterRecord::Describe(columns, "causali di magazzino"); }
};
using StockReasonLink = MasterLink<StockReasonRecord>;

struct StorageRecord : MasterRecord {
    static constexpr std::string_view TableName = "Storages";
    static constexpr std::string_view RunForm = "RunFormDepositi";
    StorageRecord() { BindColumns(*this); }
    void Describe(Columns& columns) { MasterRecord::Describe(columns, "depositi"); }
};
using StorageLink = MasterLink<StorageRecord>;

struct PackagingRecord : MasterRecord {
    static constexpr std::string_view TableName = "Packagings";
    static constexpr std::string_view RunForm = "RunFormImballi";
    PackagingRecord() { BindColumns(*this); }
    void Describe(Columns& columns) { MasterRecord::Describe(columns, "imballi"); }
};
using PackagingLink = MasterLink<PackagingRecord>;

struct CarrierRecord : MasterRecord {
    static constexpr std::string_view TableName = "Carriers";
    static constexpr std::string_view RunForm = "RunFormVettori";
    CarrierRecord() { BindColumns(*this); }
    void Describe(Columns& columns) { MasterRecord::Describe(columns, "vettori"); }
};
using CarrierLink = MasterLink<CarrierRecord>;

// The description is the agent's name.
struct AgentRecord : MasterRecord {
    static constexpr std::string_view TableName = "Agents";
    static constexpr std::string_view RunForm = "RunFormAgenti";
    AgentRecord() { BindColumns(*this); }
    void Describe(Columns& columns);

    // On the payroll, so never paid by a purchase invoice.
    BoolValue IsEmployee;
    // The supplier to whom the agent's purchase invoices are made out.
    StringValue Supplier;
    // Due once with each settlement, in the company's currency.
    MoneyValue FixedAmount;
};
using AgentLink = MasterLink<AgentRecord>;

struct JobOrderRecord : MasterRecord {
    static constexpr std::string_view TableName = "JobOrders";
    static constexpr std::string_view RunForm = "RunFormCommesse";
    JobOrderRecord() { BindColumns(*this); }
    void Describe(Columns& columns) { MasterRecord::Describe(columns, "commesse", JobOrderLength); }
};
using JobOrderLink = MasterLink<JobOrderRecord>;

struct CostCentreRecord : MasterRecord {
    static constexpr std::string_view TableName = "CostCentres";
    static constexpr std::string_view RunForm = "RunFormCentriDiCosto";
    CostCentreRecord() { BindColumns(*this); }
    void Describe(Columns& columns) { MasterRecord::Describe(columns, "centri di costo"); }
};
using CostCentreLink = MasterLink<CostCentreRecord>;

struct ReceiptBookRecord : MasterRecord {
    static constexpr std::string_view TableName = "ReceiptBooks";
    static constexpr std::string_view RunForm = "RunFormBollettari";
    ReceiptBookRecord() { BindColumns(*this); }
    void Describe(Columns& columns) { MasterRecord::Describe(columns, "bollettari"); }
};
using ReceiptBookLink = MasterLink<ReceiptBookRecord>;

struct VatRegisterRecord : MasterRecord {
    static constexpr std::string_view TableName = "VatRegisters";
    static constexpr std::string_view RunForm = "RunFormRegistriIVA";
    VatRegisterRecord() { BindColumns(*this); }
    void Describe(Columns& columns) { MasterRecord::Describe(columns, "registri IVA"); }
};
using VatRegisterLink = MasterLink<VatRegisterRecord>;

}  // namespace velonte
