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

// Three customers: C001 with waybills 16 to 18, C002 with 19 and C003 with 20, issued deliveries of receipt
// book B1 billed later, so three invoices, numbered 000001 to 000003 in that order.
inline constexpr const char* ThreeCustomers = R"(
[VlnBollette]
Anno | IdBolletta | Data       | Numero | Porto  | Bollettario | SegueFattura | Emessa | CodiceCliente | CodiceIVA | Divisa | Nolo
2005 | 16         | 2005-03-04 | 000016 | FRANCO | B1          | 1            | 1      | C001          | 22        | EUR    | 100
2005 | 17         | 2005-03-05 | 000017 | FRANCO | B1          | 1            | 1      | C001          | 22        | EUR    | 20
2005 | 18         | 2005-03-05 | 000018 | FRANCO | B1          | 1            | 1      | C001          | 22        | EUR    | 30
2005 | 19         | 2005-03-06 | 000019 | FRANCO | B1          | 1            | 1      | C002          | 22        | EUR    | 40
2005 | 20         | 2005-03-07 | 000020 | FRANCO | B1          | 1            | 1      | C003          | 22        | EUR    | 50
)";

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
