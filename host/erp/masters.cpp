#include "host/erp/masters.h"

namespace velonte {

void MasterRecord::Describe(Columns& columns, int codeLength) {
    columns.Key("Code", Code, codeLength).Code();
    columns.Stored("Description", Description, DescriptionLength);
    columns.DefaultRows(StartingData);
}

void ItemRecord::Describe(Columns& columns) {
    MasterRecord::Describe(columns, ItemLength);
    columns.Stored("UnitOfMeasure", UnitOfMeasure, CodeLength).Code();
    columns.Stored("IsStock", IsStock);
    columns.Stored("JobOrder", JobOrder, JobOrderLength).Code();
    columns.Stored("CostCentre", CostCentre, CodeLength).Code();
}

void VatCodeRecord::Describe(Columns& columns) {
    MasterRecord::Describe(columns, VatCodeLength);
    columns.Stored("LegalText", LegalText, 128);
    columns.Stored("Rate", Rate);
    columns.Stored("Excluded", Excluded);
}

void AccountingTemplateRecord::Describe(Columns& columns) {
    MasterRecord::Describe(columns);
    columns.Stored("Reason", Reason, CodeLength).Code();
    columns.Stored("LinesAccount", LinesAccount, AccountLength).Code();
    columns.Stored("VatAccount", VatAccount, AccountLength).Code();
    columns.Stored("StampDutyAccount", StampDutyAccount, AccountLength).Code();
}

void AgentRecord::Describe(Columns& columns) {
    MasterRecord::Describe(columns);
    columns.Stored("IsEmployee", IsEmployee);
    columns.Stored("Supplier", Supplier, PartyLength).Code();
    columns.Stored("FixedAmount", FixedAmount);
}

}  // namespace velonte
