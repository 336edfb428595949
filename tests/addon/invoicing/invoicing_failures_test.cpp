#include "host/database/record_lock.h"
#include "host/erp/adm_fault.h"
#include "tests/addon/invoicing/invoicing_office.h"

namespace velonte {
namespace {

// Three customers: C001 with two waybills, C002 and C003 with one each, so three invoices.
constexpr const char* ThreeCustomers = R"(
[VlnBollette]
Anno | IdBolletta | Data       | Numero | Porto  | Bollettario | SegueFattura | Emessa | CodiceCliente | CodiceIVA | Divisa | Nolo
2005 | 16         | 2005-03-04 | 000016 | FRANCO | B1          | 1            | 1      | C001          | 22        | EUR    | 100
2005 | 17         | 2005-03-05 | 000017 | FRANCO | B1          | 1            | 1      | C001          | 22        | EUR    | 20
2005 | 18         | 2005-03-05 | 000018 | FRANCO | B1          | 1            | 1      | C001          | 22        | EUR    | 30
2005 | 19         | 2005-03-06 | 000019 | FRANCO | B1          | 1            | 1      | C002          | 22        | EUR    | 40
2005 | 20         | 2005-03-07 | 000020 | FRANCO | B1          | 1            | 1      | C003          | 22        | EUR    | 50
)";

class InvoicingFailure : public InvoicingOffice {
protected:
    InvoicingFailure() {
        Load(ThreeCustomers);
        Invoicing();
    }

    // Every waybill is either on a saved invoice or still due.
    static void ExpectBilled(const std::map<int, std::string>& customerOf) {
        std::map<int, std::string> invoiced;
        for (const InvoiceRecord& invoice : Invoices()) invoiced[invoice.Id] = invoice.Party;
        for (int waybill = 16; waybill <= 20; ++waybill) {
            const int invoice = InvoiceOf(waybill);
            const auto expected = customerOf.find(waybill);
            EXPECT_EQ(invoice == 0 ? "" : invoiced.at(invoice),
                      expected == customerOf.end() ? "" : expected->second)
                << waybill;
        }
    }
};

TEST_F(InvoicingFailure, AnInvoiceThatCannotBeSavedTakesItsStampsAlongIsNotPrintedAndIsNotCounted) {
    const AdmFault secondFails(AdmObjectId::SalesDocument, AdmStep::Save, 1);
    clerk.Run();
    ASSERT_EQ(Invoices().size(), 1);
    ExpectBilled({{16, "C001"}, {17, "C001"}, {18, "C001"}});
    const auto printed = clerk.Printed();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_THAT(printed[0].html, HasSubstr("Officine Brambati"));
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("Errore fatale")));
    EXPECT_EQ(clerk.Number(TotaleFattureGenerate), 1);
    EXPECT_EQ(clerk.Number(TotaleBolletteFatturate), 3);
}

TEST_F(InvoicingFailure, AnInvoiceThatCannotBeStartedEndsTheRun) {
    const AdmFault secondFails(AdmObjectId::SalesDocument, AdmStep::Start, 1);
    clerk.Set(Stampate, false).Run();
    ExpectBilled({{16, "C001"}, {17, "C001"}, {18, "C001"}});
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("Errore fatale")));
}

TEST_F(InvoicingFailure, AWaybillLockedByAColleagueEndsTheRunAndTheInvoiceBeforeItIsSaved) {
    const auto colleague = RecordLock::TryAcquire(WithKey<TOrbBollette>(2005, 17, false));
    ASSERT_TRUE(colleague);
    clerk.Set(Stampate, false).Run();
    ExpectBilled({{16, "C001"}});
    EXPECT_THAT(clerk.Boxes(),
                ElementsAre(HasSubstr("La bolletta 2005/17 del 05/03/2005 è bloccata da un altro utente")));
    EXPECT_EQ(clerk.Number(TotaleBolletteFatturate), 1);
    ASSERT_EQ(Invoices().size(), 1);
    EXPECT_EQ(Invoices()[0].Totals.Taxable, 100);
}

// The form shows the run's progress twice as an invoice starts and once for each waybill, so the fourth
// refresh comes while the second waybill is being billed.
TEST_F(InvoicingFailure, StopEndsTheRunBeforeTheNextWaybillAndSavesTheInvoiceSoFar) {
    clerk.Set(Stampate, false).Run(4);
    ExpectBilled({{16, "C001"}, {17, "C001"}});
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.Number(TotaleFattureGenerate), 1);
    EXPECT_EQ(clerk.Number(TotaleBolletteFatturate), 2);
    EXPECT_EQ(clerk.Text(NumeroBolletta), "2005/17");
}

}  // namespace
}  // namespace velonte
