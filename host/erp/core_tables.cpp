/*
 * Tells the database catalog which tables make up the ERP core, under the module's name and
 * release. Each record type listed in RegisterCoreTables supplies its schema through SchemaOf, and
 * a new table has to be added to one of those lists to be registered here.
 */
#include "host/erp/core_tables.h"

#include "host/erp/core_application.h"
#include "host/erp/currencies.h"
#include "host/erp/fiscal_counters.h"
#include "host/erp/invoice_records.h"
#include "host/erp/journal.h"
#include "host/erp/movements.h"
#include "host/erp/open_items.h"

namespace velonte {
namespace {

// Makes one RegisterTable call for each type, in the order in which they are written.
template <class... Records>
void Register(DatabaseCatalog& catalog) {
    (catalog.RegisterTable(SchemaOf<Records>()), ...);
}

}  // namespace

void RegisterCoreTables(DatabaseCatalog& catalog) {
    catalog.RegisterModule({.name = "Core", .release = CoreRelease});
    Register<CompanyRecord, PurchaseSettings, FinishedJobRecord>(catalog);
    Register<CustomerSupplierRecord, CustomerBranchRecord, CustomerDocumentRecord>(catalog);
    Register<CurrencyRecord, CurrencyRateRecord>(catalog);
    Register<ReceiptBookRecord, ReceiptBookNumberRecord, VatRegisterRecord, VatRegisterNumberRecord>(catalog);
    Register<ItemRecord, VatCodeRecord, AccountRecord, AccountingTemplateRecord, AccountingReasonRecord,
             StockReasonRecord, StorageRecord, PackagingRecord, CarrierRecord, AgentRecord, JobOrderRecord,
             CostCentreRecord>(catalog);
    // DocumentSequenceRecord stands among the invoice tables, but TakeDocumentId draws the ids of
    // all document kinds from it.
    Register<DocumentSequenceRecord, InvoiceRecord, InvoiceLineRecord, InvoiceVatRecord,
             InvoiceReferenceRecord, InvoiceInstalmentRecord>(catalog);
    Register<JournalEntryRecord, JournalLineRecord, OpenItemRecord, OpenItemRowRecord>(catalog);
    Register<StockMovementRecord, StockMovementLineRecord, AgentMovementRecord, AgentMovementLineRecord>(
        catalog);
    catalog.RegisterSample("ini/sample/company.ini");
}

}  // namespace velonte
