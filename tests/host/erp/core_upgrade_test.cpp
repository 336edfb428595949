#include <gmock/gmock.h>

#include <list>

#include "host/database/catalog.h"
#include "host/database/database.h"
#include "host/erp/core_tables.h"
#include "host/erp/invoice_records.h"
#include "tests/support/scratch_database.h"

namespace velonte {
namespace {

// A company of the core's first release, with an invoice of 2,00 of stamp duty, is upgraded when it is
// next opened: the invoice stays as it was, and the stamp duty in euro, which only later saves keep, is
// blank on it.
TEST(CoreUpgrade, AnInvoiceOfTheFirstReleaseIsKeptAndHasItsNewColumn) {
    ScratchDatabase scratch;
    Database database{OpenConnection(scratch.Location())};
    DatabaseCatalog current;
    RegisterCoreTables(current);

    DatabaseCatalog firstRelease;
    firstRelease.RegisterModule({.name = "Core", .release = 1});
    std::list<TableSchema> definitions;
    for (const TableSchema* table : current.Tables()) {
        TableSchema& first = definitions.emplace_back(*table);
        first.columns.resize(first.storedCount);
        std::erase_if(first.columns, [](const Column& column) { return column.since > 1; });
        first.storedCount = first.columns.size();
        first.defaultRows.clear();
        firstRelease.RegisterTable(first);
    }
    firstRelease.Install(Company::New, MakeDate(2005, 3, 15));
    database.Write(R"(INSERT INTO "Invoices" ("Id", "Number", "StampDuty") VALUES (7, '000001', 2))");

    current.Install(Company::New, MakeDate(2005, 3, 15));
    EXPECT_THAT(database.GetConnection().ColumnNames("Invoices"), testing::Contains("CompanyStampDuty"));
    EXPECT_EQ(Find<CatalogRecord>("Invoices").value().Release, CoreRelease);
    const InvoiceRecord invoice = Find<InvoiceRecord>(7).value();
    EXPECT_EQ(invoice.Number, "000001");
    EXPECT_EQ(invoice.Totals.StampDuty, 2);
    EXPECT_TRUE(invoice.Totals.CompanyStampDuty.IsBlank());
}

}  // namespace
}  // namespace velonte
