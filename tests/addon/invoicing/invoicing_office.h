#pragma once

#include "addon/resources/invoicing_dialog.h"
#include "addon/tables/contract.h"
#include "addon/tables/numbering.h"
#include "addon/tables/waybill.h"
#include "addon/tables/waybill_charge.h"
#include "host/database/data_file.h"
#include "host/erp/fiscal_counters.h"
#include "host/erp/invoices.h"
#include "tests/support/office.h"

namespace velonte {

using namespace ids::invoicing;

// The sample company, with waybills that the tests give as a data file gives rows. Until a test says
// otherwise they are issued deliveries of March 2005 on receipt book B1, billed later.
class InvoicingOffice : public Office {
protected:
    void Load(const std::string& rows) {
        const std::string path = folder.Write("rows", rows);
        for (const TableSchema* table :
             {&SchemaOf<CustomerRecord>(), &SchemaOf<CustomerDocumentRecord>(), &SchemaOf<TOrbContratti>(),
              &SchemaOf<TOrbBollette>(), &SchemaOf<TOrbBolletteSpese>(), &SchemaOf<TOrbIdentificatori>(),
              &SchemaOf<ReceiptBookNumberRecord>()}) {
            LoadDataFile(path, *table, MakeDate(2005, 3, 15));
        }
    }

    // The form as it opens; a trial run is answered Yes.
    Clerk& Invoicing() { return clerk.Open("RunFormFatturazioneBollette"); }
    Clerk& RunTrial() {
        clerk.Set(FatturazioneDiProva, true).Run();
        EXPECT_THAT(clerk.Question(), HasSubstr("fatturazione di prova"));
        return clerk.Yes();
    }

    static std::vector<InvoiceRecord> Invoices() {
        InvoiceRecord invoice;
        return ReadAll(TableCursor(invoice).OrderByKey(Direction::Ascending), invoice);
    }
    static std::vector<InvoiceLineRecord> LinesOf(const InvoiceRecord& invoice) {
        return DetailsOf<InvoiceLineRecord>(invoice);
    }
    // The descriptions of the invoice's lines, with the amount of each priced one.
    static std::vector<std::string> Described(const InvoiceRecord& invoice) {
        std::vector<std::string> described;
        for (const InvoiceLineRecord& line : LinesOf(invoice)) {
            described.push_back(
                line.Kind == LineKind::Description
                    ? line.Description.Get()
                    : HostFormatText("%s %s %s", line.Description, line.Amount, line.VatCode));
        }
        return described;
    }

    // The invoice that bills the delivery waybill of 2005 with that number, or 0.
    static int InvoiceOf(int waybill) { return Find<TOrbBollette>(2005, waybill, false).value().IdFattura; }

    ScratchFolder folder;
};

}  // namespace velonte
