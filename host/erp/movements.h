#pragma once

#include "host/erp/adm_object.h"

// Stock movements and agents' movements. Both start with the working date.
namespace velonte {

struct StockMovementRecord : MovementRecord {
    static constexpr std::string_view TableName = "StockMovements";
    StockMovementRecord() { BindColumns(*this); }
    void Describe(Columns& columns);

    StringValue Reason;
    StringValue Storage;
    // May be blank.
    StringValue Customer;
    // Of the document that the goods travel with.
    StringValue DocumentNumber;
    DateValue DocumentDate;
    StringValue Reference;
    StringValue Description;
};

struct StockMovementLineRecord : DocumentLineRecord {
    static constexpr std::string_view TableName = "StockMovementLines";
    StockMovementLineRecord() { BindColumns(*this); }
    void Describe(Columns& columns);

    DateValue Date;
    StringValue Item;
    StringValue UnitOfMeasure;
    QuantityValue Quantity;
    QuantityValue Weight;
    QuantityValue Volume;
    StringValue ParcelLabel;
    StringValue Reference;
};

// A save is refused for an unknown customer.
class ADMMovimentiMagazzinoObj : public AdmDocument<StockMovementRecord, StockMovementLineRecord> {
public:
    static constexpr AdmObjectId ObjectId = AdmObjectId::StockMovement;
    ADMMovimentiMagazzinoObj() : AdmDocument(ObjectId) {}

private:
    void OnNew() override;
    void BeforeWrite() override;
};

// Its amounts are in the company's currency.
struct AgentMovementRecord : MovementRecord {
    static constexpr std::string_view TableName = "AgentMovements";
    AgentMovementRecord() { BindColumns(*this); }
    void Describe(Columns& columns);

    StringValue Agent;
    StringValue AgentName;
    StringValue Supplier;
    BoolValue IsEmployee;
    // The sum of the lines' commissions, worked out by the save.
    MoneyValue Total;
};

struct AgentMovementLineRecord : DocumentLineRecord {
    static constexpr std::string_view TableName = "AgentMovementLines";
    AgentMovementLineRecord() { BindColumns(*this); }
    void Describe(Columns& columns);

    StringValue Agent;
    DateValue Date;
    DateValue AccrualDate;
    // The work is on a purchase invoice too.
    BoolValue Invoiced;
    MoneyValue Base;
    MoneyValue Commission;
};

// A save is refused for an unknown agent.
class ADMMovimentiAgentiObj : public AdmDocument<AgentMovementRecord, AgentMovementLineRecord> {
public:
    static constexpr AdmObjectId ObjectId = AdmObjectId::AgentMovement;
    ADMMovimentiAgentiObj() : AdmDocument(ObjectId) {}

    // Fills the header's four fields of the agent.
    void ApplyAgent(const AgentRecord& agent);

    // A line for the header's agent that accrues on its own date and whose base is its commission.
    AgentMovementLineRecord& AddCommission(const DateValue& date, double amount, bool invoiced);

private:
    void OnNew() override;
    void BeforeWrite() override;
};

}  // namespace velonte
