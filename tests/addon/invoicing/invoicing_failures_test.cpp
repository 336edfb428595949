/*
 * Puts obstacles in the way of an invoicing run (a save or a start that fails, a locked waybill, a
 * stop, a competing run) and checks that finished work stays while the rest is still due. The
 * fixture loads its rows before it opens the form; a test then sets up its obstacle, runs, and
 * compares the waybills' stamps with the saved invoices, the message boxes and the form's
 * counters. The last test does without the fixture, because it needs a second process on the same
 * database.
 */
#include <thread>

#include "host/database/record_lock.h"
#include "host/erp/adm_fault.h"
#include "tests/addon/invoicing/invoicing_office.h"
#include "tests/support/child_process.h"

namespace velonte {
namespace {

class InvoicingFailure : public InvoicingOffice {
protected:
    InvoicingFailure() {
        Load(ThreeCustomers);
        Invoicing();
    }

    // Every waybill is either on a saved invoice or still due.
    static void ExpectBilled(const std::map<int, std::string>& customerOf) {
        // Keyed by id, so that a waybill stamped with an invoice that was not saved makes at()
        // throw and the test fail.
        std::map<int, std::string> invoiced;
        for (const InvoiceRecord& invoice : Invoices()) invoiced[invoice.Id] = invoice.Party;
        for (int waybill = 16; waybill <= 20; ++waybill) {
            const int invoice = InvoiceOf(waybill);
            // A waybill left out of the map is expected to be still due.
            const auto expected = customerOf.find(waybill);
            EXPECT_EQ(invoice == 0 ? "" : invoiced.at(invoice),
                      expected == customerOf.end() ? "" : expected->second)
                << waybill;
        }
    }
};

TEST_F(InvoicingFailure, AnInvoiceThatCannotBeSavedTakesItsStampsAlongIsNotPrintedAndIsNotCounted) {
    // The 1 lets one save through: C001's invoice is stored and C002's fails.
    const AdmFault secondFails(AdmObjectId::SalesDocument, AdmStep::Save, 1);
    clerk.Run();
    ASSERT_EQ(Invoices().size(), 1);
    // Waybill 19 has lost the stamp of its failed invoice, and 20 shows that the run does not go
    // on to C003.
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
    // Waybill 17 is the second of C001's three, so the run meets the lock with an invoice already
    // begun.
    const auto colleague = RecordLock::TryAcquire(WithKey<TOrbBollette>(2005, 17, false));
    ASSERT_TRUE(colleague);
    clerk.Set(Stampate, false).Run();
    ExpectBilled({{16, "C001"}});
    EXPECT_THAT(clerk.Boxes(),
                ElementsAre(HasSubstr("La bolletta 2005/17 del 05/03/2005 è bloccata da un altro utente")));
    EXPECT_EQ(clerk.Number(TotaleBolletteFatturate), 1);
    ASSERT_EQ(Invoices().size(), 1);
    // The freight of waybill 16 alone; with 17 it would be 120.
    EXPECT_EQ(Invoices()[0].Totals.Taxable, 100);
}

// The form shows the run's progress twice as an invoice starts and once for each waybill, so the fourth
// refresh comes while the second waybill is being billed.
TEST_F(InvoicingFailure, StopEndsTheRunBeforeTheNextWaybillAndSavesTheInvoiceSoFar) {
    clerk.Set(Stampate, false).Run(4);
    // Waybill 17 is finished although the stop came during it; 18, of the same invoice, is not
    // begun.
    ExpectBilled({{16, "C001"}, {17, "C001"}});
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.Number(TotaleFattureGenerate), 1);
    EXPECT_EQ(clerk.Number(TotaleBolletteFatturate), 2);
    EXPECT_EQ(clerk.Text(NumeroBolletta), "2005/17");
}

// A colleague's run billed C001's first waybill and C002's only one after this run had selected them, and
// saves while this run waits to write its first invoice.
TEST(TwoRuns, AWaybillThatAnotherRunBilledMeanwhileIsPassedOverAndNoInvoiceIsMadeWithoutOne) {
    ScratchDatabase scratch;
    ScratchFolder folder;
    const StartOptions options{
        .database = scratch.Location(), .ifEmpty = Company::Sample, .workingDate = MakeDate(2005, 3, 15)};
    {
        Clerk setUp(options);
        LoadDataFile(folder.Write("rows", ThreeCustomers), SchemaOf<TOrbBollette>(), MakeDate(2005, 3, 15));
    }
    ChildProcess colleague([&] {
        Database database(OpenConnection(scratch.Location()));
        ChildProcess::Pause();
        Transaction transaction;
        for (const int number : {16, 19}) {
            TOrbBollette waybill = Find<TOrbBollette>(2005, number, false).value();
            const TOrbBollette asRead = waybill;
            waybill.IdFattura = 999;
            Update(waybill, asRead);
        }
        // Both stamps are written but not yet committed, which is the state the other run has to
        // meet.
        ChildProcess::Pause();
        transaction.Commit();
    });
    ASSERT_TRUE(colleague.WaitForPause());
    Clerk clerk(options);
    clerk.Open("RunFormFatturazioneBollette").Set(Stampate, false);
    colleague.Resume();
    ASSERT_TRUE(colleague.WaitForPause());

    // clerk.Run() keeps this thread busy, so another one has to let the colleague commit. The
    // delay gives the run time to select its waybills first.
    std::thread saves([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        colleague.Resume();
    });
    clerk.Run();
    // Joined before the next assertion, which may leave the test: destroying a thread that is
    // still joinable ends the program.
    saves.join();
    ASSERT_TRUE(colleague.Succeeds());

    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    InvoiceRecord invoice;
    const auto invoices = ReadAll(TableCursor(invoice).OrderByKey(Direction::Ascending), invoice);
    ASSERT_EQ(invoices.size(), 2);
    EXPECT_EQ(invoices[0].Party, "C001");
    EXPECT_EQ(invoices[1].Party, "C003");
    EXPECT_EQ(invoices[1].Number, "000002") << "no number went to an invoice without waybills";
    const std::pair<int, int> billed[] = {
        {16, 999}, {17, invoices[0].Id}, {18, invoices[0].Id}, {19, 999}, {20, invoices[1].Id}};
    for (const auto& [waybill, by] : billed) {
        EXPECT_EQ(Find<TOrbBollette>(2005, waybill, false)->IdFattura, by) << waybill;
    }
    // Waybills 17 and 18 give 20 + 30; the 100 of waybill 16 is on the colleague's invoice.
    EXPECT_EQ(invoices[0].Totals.Taxable, 50);
}

}  // namespace
}  // namespace velonte
