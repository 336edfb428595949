/*
 * Lays out the tables of stock movements and agents' movements, and prepares both documents for a
 * save. OnNew dates a fresh header, the caller fills in the rest, and BeforeWrite then checks the
 * customer or agent before it assigns the number. A failed check throws, so the steps after it do
 * not run.
 */
#include "host/erp/movements.h"

#include "host/erp/currencies.h"
#include "host/erp/fiscal_counters.h"
#include "host/erp/parties.h"
#include "host/forms/working_date.h"
#include "host/values/format.h"

namespace velonte {

void StockMovementRecord::Describe(Columns& columns) {
    MovementRecord::Describe(columns);
    columns.Stored("Reason", Reason, CodeLength).Code();
    columns.Stored("Storage", Storage, CodeLength).Code();
    columns.Stored("Customer", Customer, PartyLength).Code();
    columns.Stored("DocumentNumber", DocumentNumber, FiscalNumberLength);
    columns.Stored("DocumentDate", DocumentDate);
    columns.Stored("Reference", Reference, ReferenceLength);
    columns.Stored("Description", Description, DescriptionLength);
    columns.Names<StockReasonRecord>(Reason);
    columns.Names<StorageRecord>(Storage);
    columns.Names<CustomerSupplierRecord>(PartyKind::Customer, Customer);
    columns.Caption("movimenti di magazzino");
}

void StockMovementLineRecord::Describe(Columns& columns) {
    DocumentLineRecord::Describe(columns);
    columns.Stored("Date", Date);
    columns.Stored("Item", Item, ItemLength).Code();
    columns.Stored("UnitOfMeasure", UnitOfMeasure, CodeLength).Code();
    columns.Stored("Quantity", Quantity);
    columns.Stored("Weight", Weight);
    columns.Stored("Volume", Volume);
    columns.Stored("ParcelLabel", ParcelLabel, 20);
    columns.Stored("Reference", Reference, ReferenceLength);
    // A line carries its movement's id in its own Id, and that is the link to the header.
    columns.BelongsTo<StockMovementRecord>(Id);
    columns.Names<ItemRecord>(Item);
    columns.Caption("righe dei movimenti di magazzino");
}

void ADMMovimentiMagazzinoObj::OnNew() { GetHeader().Date = GetWorkingDate(); }

// The number comes last, so a movement that is refused for its customer has not been given one by
// this call.
void ADMMovimentiMagazzinoObj::BeforeWrite() {
    StockMovementRecord& movement = GetHeader();
    // A blank customer is allowed and skips the check. The record that RequireParty returns is not
    // needed here, as the call is made for the Error it throws on an unknown code.
    if (!movement.Customer.IsBlank()) RequireParty(PartyKind::Customer, movement.Customer);
    movement.AssignNumber();
}

void AgentMovementRecord::Describe(Columns& columns) {
    MovementRecord::Describe(columns);
    columns.Stored("Agent", Agent, CodeLength).Code();
    columns.Stored("AgentName", AgentName, DescriptionLength);
    columns.Stored("Supplier", Supplier, PartyLength).Code();
    columns.Stored("IsEmployee", IsEmployee);
    columns.Stored("Total", Total);
    columns.Names<AgentRecord>(Agent);
    columns.Names<CustomerSupplierRecord>(PartyKind::Supplier, Supplier);
    columns.Caption("movimenti agenti");
}

void AgentMovementLineRecord::Describe(Columns& columns) {
    DocumentLineRecord::Describe(columns);
    columns.Stored("Agent", Agent, CodeLength).Code();
    columns.Stored("Date", Date);
    columns.Stored("AccrualDate", AccrualDate);
    columns.Stored("Invoiced", Invoiced);
    columns.Stored("Base", Base);
    columns.Stored("Commission", Commission);
    columns.BelongsTo<AgentMovementRecord>(Id);
    columns.Names<AgentRecord>(Agent);
    columns.Caption("righe dei movimenti agenti");
}

// The name, supplier and employee flag are stored with the movement, so a later change to the
// agent's master leaves them as they were. Call this before AddCommission, which takes the agent's
// code from the header.
void ADMMovimentiAgentiObj::ApplyAgent(const AgentRecord& agent) {
    AgentMovementRecord& movement = GetHeader();
    movement.Agent = agent.Code;
    movement.AgentName = agent.Description;
    movement.Supplier = agent.Supplier;
    movement.IsEmployee = agent.IsEmployee;
}

// An amount of 150 gives a line with a base of 150 and a commission of 150, both dated and accrued
// on the same day. The line is returned so that a caller can still set another base or accrual
// date. The header's total does not follow until the save.
AgentMovementLineRecord& ADMMovimentiAgentiObj::AddCommission(const DateValue& date, double amount,
                                                              bool invoiced) {
    AgentMovementLineRecord& line = NewLine();
    line.Agent = GetHeader().Agent;
    line.Date = line.AccrualDate = date;
    line.Invoiced = invoiced;
    line.Base = line.Commission = amount;
    return line;
}

void ADMMovimentiAgentiObj::OnNew() { GetHeader().Date = GetWorkingDate(); }

// Whatever a caller put in Total is replaced here by the sum of the lines, and a movement without
// lines gets 0.
void ADMMovimentiAgentiObj::BeforeWrite() {
    AgentMovementRecord& movement = GetHeader();
    // Unlike the customer of a stock movement, the agent has no exemption for a blank code, which
    // is looked up like any other.
    if (!Find<AgentRecord>(movement.Agent))
        throw Error(HostFormatText("L'agente '%s' non esiste.", movement.Agent));
    double total = 0;
    for (const AgentMovementLineRecord& line : Lines()) total += line.Commission;
    // Adding doubles can leave a tiny residue, as 0.1 + 0.2 gives 0.30000000000000004, so the sum
    // is rounded once at the end. The lines themselves are left as they are.
    movement.Total = CurrencyRounder(CompanyCurrency).Round(total);
    movement.AssignNumber();
}

}  // namespace velonte
