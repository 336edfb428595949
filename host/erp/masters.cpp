/*
 * Lays out the database columns of the master records that have more to say than a code and a
 * description. Each Describe hands the shared part to MasterRecord::Describe, which sets the key,
 * the caption and the starting rows, then adds its own columns and ties each code it refers to
 * with the master that the code names.
 */
#include "host/erp/masters.h"

#include "host/erp/parties.h"

namespace velonte {

// The length falls back to CodeLength, so a template's or an agent's code has 8 characters, while
// an item passes 21 and a VAT code 4. A column elsewhere that holds such a code needs the same
// length, as JobOrder has below.
void MasterRecord::Describe(Columns& columns, std::string_view caption, int codeLength) {
    columns.Key("Code", Code, codeLength).Code();
    columns.Stored("Description", Description, DescriptionLength);
    columns.Caption(caption);
    columns.DefaultRows(StartingData);
}

void ItemRecord::Describe(Columns& columns) {
    MasterRecord::Describe(columns, "articoli", ItemLength);
    columns.Stored("UnitOfMeasure", UnitOfMeasure, CodeLength).Code();
    columns.Stored("IsStock", IsStock);
    columns.Stored("JobOrder", JobOrder, JobOrderLength).Code();
    columns.Stored("CostCentre", CostCentre, CodeLength).Code();
    columns.Names<JobOrderRecord>(JobOrder);
    columns.Names<CostCentreRecord>(CostCentre);
}

void VatCodeRecord::Describe(Columns& columns) {
    MasterRecord::Describe(columns, "codici IVA", VatCodeLength);
    columns.Stored("LegalText", LegalText, 128);
    columns.Stored("Rate", Rate);
    columns.Stored("Excluded", Excluded);
}

void AccountingTemplateRecord::Describe(Columns& columns) {
    MasterRecord::Describe(columns, "modelli contabili");
    columns.Stored("Reason", Reason, CodeLength).Code();
    columns.Stored("LinesAccount", LinesAccount, AccountLength).Code();
    columns.Stored("VatAccount", VatAccount, AccountLength).Code();
    columns.Stored("StampDutyAccount", StampDutyAccount, AccountLength).Code();
    columns.Names<AccountingReasonRecord>(Reason);
    columns.Names<AccountRecord>(LinesAccount);
    columns.Names<AccountRecord>(VatAccount);
    columns.Names<AccountRecord>(StampDutyAccount);
}

void AgentRecord::Describe(Columns& columns) {
    MasterRecord::Describe(columns, "agenti");
    columns.Stored("IsEmployee", IsEmployee);
    columns.Stored("Supplier", Supplier, PartyLength).Code();
    columns.Stored("FixedAmount", FixedAmount);
    // Customers and suppliers share a table whose key is kind and code, so the code alone would
    // not tell which party is meant.
    columns.Names<CustomerSupplierRecord>(PartyKind::Supplier, Supplier);
}

}  // namespace velonte
