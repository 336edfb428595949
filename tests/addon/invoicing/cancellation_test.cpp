/*
 * Tests the runs that cancel sales invoices, purchase invoices and agents' commissions. A run
 * takes the selected documents from the highest number down, deletes each and clears its mark from
 * the waybills or dispatch lists it covered, so that they are due again. The first suite puts all
 * three runs through the same five tests, with the table of forms and counters as parameter; the
 * fixtures after it cover what is particular to each kind. The documents must exist before the
 * form runs, and their ids are kept so that the tests can tell which ones are left.
 */
#include "addon/resources/cancellation_dialogs.h"
#include "addon/resources/confirm_operations_dialog.h"
#include "addon/resources/waybill_dialog.h"
#include "addon/tables/dispatch_list.h"
#include "addon/waybills/waybill_document.h"
#include "host/erp/adm_fault.h"
#include "host/erp/journal.h"
#include "host/erp/movements.h"
#include "host/erp/open_items.h"
#include "tests/addon/invoicing/invoicing_office.h"
#include "tests/support/books_are_whole.h"

namespace velonte {
namespace {

namespace sales = ids::invoice_cancellation;
namespace purchases = ids::purchase_invoice_cancellation;
namespace commissions = ids::commission_cancellation;

using testing::ElementsAreArray;

// The subject decides how the documents are made, where the rows keep their mark and which record
// shows that a document still exists.
enum class Subject { Invoices, PurchaseInvoices, Commissions };

// What differs between the three forms: the command that opens the form, the host object that
// deletes its documents, and the ids of the two controls that count documents cancelled and rows
// reopened.
struct Cancelling {
    Subject subject;
    std::string_view command;
    AdmObjectId object;
    int cancelled;
    int reopened;
};

// Later fixtures pick an entry by index, 0 for invoices and 1 for purchase invoices, so the order
// must stay as it is.
const Cancelling Cancellations[] = {
    {Subject::Invoices, "RunFormAnnullaFattura", AdmObjectId::SalesDocument, sales::TotaleFattureAnnullate,
     sales::TotaleBolletteRiaperte},
    {Subject::PurchaseInvoices, "RunFormAnnullaFatturaPassiva", AdmObjectId::PurchaseDocument,
     purchases::TotaleFattureAnnullate, purchases::TotaleDistinteRiaperte},
    {Subject::Commissions, "RunFormAnnullaProvvigioni", AdmObjectId::AgentMovement,
     commissions::TotaleMovimentiAnnullati, commissions::TotaleDistinteRiaperte},
};

// Three documents, made in the order of their numbers, and five rows: the first three are the first
// document's, the fourth the second's, the fifth the third's. The waybills are 16 to 20 of 2005, the
// dispatch lists 1 to 5.
class Cancellation : public InvoicingOffice {
protected:
    // The checks that end a test early work by returning, which a constructor does not allow; kept
    // in this void function, they can be reached from the fixtures' constructors.
    void MakeDocuments(Subject subject) {
        if (subject == Subject::Invoices) {
            Load(ThreeCustomers);
            // Sales invoices come from the billing run itself, which also marks the waybills, so
            // no rows are made by hand here.
            Invoicing().Set(Stampate, false).Run();
            for (const InvoiceRecord& invoice : Invoices()) documents_.push_back(invoice.Id);
            ASSERT_EQ(documents_.size(), 3);
            return;
        }
        // Document n is worth 100 times n or is dated n March 2005. The tests on the commission
        // period rely on those dates.
        for (int number = 1; number <= 3; ++number) {
            documents_.push_back(subject == Subject::PurchaseInvoices
                                     ? MakePurchaseInvoice(100. * number)
                                     : MakeMovement(MakeDate(2005, 3, number)));
        }
        // Entry list - 1 gives the index of the document: lists 1 to 3 belong to the first, list 4
        // to the second and list 5 to the third.
        const int owners[] = {0, 0, 0, 1, 2};
        for (int list = 1; list <= 5; ++list) {
            const int document = documents_[static_cast<std::size_t>(owners[list - 1])];
            MakeList(list, subject == Subject::PurchaseInvoices ? document : 0,
                     subject == Subject::Commissions ? document : 0);
        }
    }

    // Makes the invoice through the host's document object in a transaction of its own, committed
    // before the id is returned. A function that returns a value cannot use ASSERT, hence the
    // EXPECT checks, which show the host's messages on failure.
    static int MakePurchaseInvoice(double amount) {
        Transaction transaction;
        MessageCollector messages;
        const auto invoice = HostStartDocument<ADMDocAcqObj>(messages);
        EXPECT_TRUE(invoice) << messages.Text();
        invoice->ApplySupplier("F001");
        invoice->AddPricedLine("", amount, "22");
        EXPECT_TRUE(invoice->SaveDocument()) << messages.Text();
        transaction.Commit();
        return invoice->GetHeader().Id;
    }

    // Makes a movement for agent A01 with a single commission of 25; the date is what the period
    // of the form selects by.
    static int MakeMovement(Date date) {
        Transaction transaction;
        MessageCollector messages;
        const auto movement = HostStartDocument<ADMMovimentiAgentiObj>(messages);
        EXPECT_TRUE(movement) << messages.Text();
        movement->GetHeader().Date = date;
        movement->ApplyAgent(Find<AgentRecord>("A01").value());
        movement->AddCommission(DateValue(date), 25, false);
        EXPECT_TRUE(movement->SaveDocument()) << messages.Text();
        transaction.Commit();
        return movement->GetHeader().Id;
    }

    // A list carries two separate marks, one for the purchase invoice and one for the commission,
    // and 0 means not yet covered.
    static void MakeList(int number, int invoice, int movement) {
        TOrbDistinte list;
        list.Anno = 2005;
        list.IdDistinta = number;
        list.Data = MakeDate(2005, 3, number);
        list.CodiceAutista = "AUT1";
        list.IdFattura = invoice;
        list.IdMovAgente = movement;
        Insert(list);
    }

    // The form as it opens, with every document in its selection.
    Clerk& Open(const Cancelling& cancelling) {
        // Commissions need no bounds here: their form opens on 1 to 15 March, which takes in the
        // movements of the 1st, 2nd and 3rd.
        clerk.Open(cancelling.command);
        if (cancelling.subject == Subject::Invoices)
            clerk.Set(sales::DallaFattura, "1").Set(sales::AllaFattura, "3");
        if (cancelling.subject == Subject::PurchaseInvoices)
            clerk.Set(purchases::DallaFattura, "1").Set(purchases::AllaFattura, "3");
        return clerk;
    }

    // For each row, the number of the document that marks it, or 0.
    std::vector<int> Marks(Subject subject) const {
        std::vector<int> marks;
        // Turns an id into its place among the documents, counted from 1. An id that is none of
        // them gives -1, so a wrong mark is not taken for a row that is due.
        const auto numberOf = [&](int id) {
            const auto found = std::ranges::find(documents_, id);
            return id == 0                     ? 0
                   : found == documents_.end() ? -1
                                               : static_cast<int>(found - documents_.begin()) + 1;
        };
        for (int row = 1; row <= 5; ++row) {
            if (subject == Subject::Invoices) {
                // Rows 1 to 5 stand for waybills 16 to 20.
                marks.push_back(numberOf(InvoiceOf(15 + row)));
            } else {
                const TOrbDistinte list = Find<TOrbDistinte>(2005, row).value();
                marks.push_back(
                    numberOf(subject == Subject::Commissions ? list.IdMovAgente : list.IdFattura));
            }
        }
        return marks;
    }

    // The numbers of the documents that are still there.
    std::vector<int> Remaining(Subject subject) const {
        std::vector<int> remaining;
        for (std::size_t number = 1; number <= documents_.size(); ++number) {
            const int id = documents_[number - 1];
            // Sales and purchase invoices share one record type, so two lookups serve the three
            // subjects.
            const bool there = subject == Subject::Commissions ? Find<AgentMovementRecord>(id).has_value()
                                                               : Find<InvoiceRecord>(id).has_value();
            if (there) remaining.push_back(static_cast<int>(number));
        }
        return remaining;
    }

    // The ids in order of creation. A cancellation does not shorten the list, so a deleted
    // document can still be looked up and found missing.
    std::vector<int> documents_;
};

// Runs each test once per table entry, with the documents for that entry made in the constructor.
// The wrappers without arguments hide the base methods of the same name, so they must call them
// with the class name in front.
class EachCancellation : public Cancellation, public testing::WithParamInterface<Cancelling> {
protected:
    EachCancellation() { MakeDocuments(GetParam().subject); }

    std::vector<int> Marks() const { return Cancellation::Marks(GetParam().subject); }
    std::vector<int> Remaining() const { return Cancellation::Remaining(GetParam().subject); }
    int Cancelled() { return static_cast<int>(clerk.Number(GetParam().cancelled)); }
    int Reopened() { return static_cast<int>(clerk.Number(GetParam().reopened)); }
};

TEST_P(EachCancellation, DeletesEveryDocumentOfTheSelectionAndMakesItsRowsDueAgain) {
    // The starting marks are checked first, since rows that were unmarked from the beginning would
    // pass the checks below.
    ASSERT_THAT(Marks(), ElementsAre(1, 1, 1, 2, 3));
    Open(GetParam()).Run();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_THAT(Remaining(), IsEmpty());
    EXPECT_THAT(Marks(), ElementsAre(0, 0, 0, 0, 0));
    EXPECT_EQ(Cancelled(), 3);
    EXPECT_EQ(Reopened(), 5);
}

// The highest number goes first, so the refusal strikes the second document.
TEST_P(EachCancellation, ARefusedDeletionEndsTheRunAndLeavesThatDocumentWithItsRows) {
    // The 1 lets one deletion through before the refusal. The fault is held in a named variable so
    // that it lasts through the run.
    const AdmFault secondRefused(GetParam().object, AdmStep::Delete, 1);
    Open(GetParam()).Run();
    EXPECT_EQ(clerk.Boxes().size(), 1);
    EXPECT_THAT(Remaining(), ElementsAre(1, 2));
    // List or waybill five is free again with the third document. Row four keeps its mark, so the
    // refused document has lost nothing, and the first document was not reached.
    EXPECT_THAT(Marks(), ElementsAre(1, 1, 1, 2, 0));
    EXPECT_EQ(Cancelled(), 1);
    EXPECT_EQ(Reopened(), 1);
}

TEST_P(EachCancellation, AHostWithoutTheDocumentObjectSaysSoAndNothingChanges) {
    // Here the object cannot even be created, so the run ends before the first document.
    const AdmFault noObject(GetParam().object, AdmStep::Create);
    Open(GetParam()).Run();
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("la funzione non è disponibile")));
    EXPECT_THAT(Remaining(), ElementsAre(1, 2, 3));
    EXPECT_THAT(Marks(), ElementsAre(1, 1, 1, 2, 3));
    EXPECT_EQ(Cancelled(), 0);
}

// The form is refreshed as a document starts and for each of its rows: Stop at the first refresh is
// honoured once the third document and its row are done.
TEST_P(EachCancellation, StopEndsTheRunBetweenTwoDocuments) {
    Open(GetParam()).Run(1);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_THAT(Remaining(), ElementsAre(1, 2));
    EXPECT_THAT(Marks(), ElementsAre(1, 1, 1, 2, 0));
    EXPECT_EQ(Cancelled(), 1);
    EXPECT_EQ(Reopened(), 1);
}

TEST_P(EachCancellation, ASecondRunFindsNothingAndTheCountersKeepTheFirstRunsTotals) {
    // The second run has nothing to delete; it must neither raise a message nor set the counters
    // back to 0.
    Open(GetParam()).Run().Run();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(Cancelled(), 3);
    EXPECT_EQ(Reopened(), 5);
}

// Dropping the seven letters of RunForm leaves names such as AnnullaFattura for the tests.
INSTANTIATE_TEST_SUITE_P(Cancellations, EachCancellation, testing::ValuesIn(Cancellations),
                         [](const auto& info) { return std::string(info.param.command.substr(7)); });

class InvoiceCancellation : public Cancellation {
protected:
    InvoiceCancellation() { MakeDocuments(Subject::Invoices); }
};

TEST_F(InvoiceCancellation, TheFormShowsTheLastInvoiceAndWaybillHandled) {
    Open(Cancellations[0]).Run();
    // The invoices go from 3 down to 1, so the last one shown is 000001. Its waybills go upwards,
    // 16, 17, 18, so 18 is the last of those.
    EXPECT_EQ(clerk.Text(sales::NumeroFattura), "000001");
    EXPECT_EQ(clerk.Text(sales::DataFattura), "2005-03-15");
    EXPECT_EQ(clerk.Number(sales::NumeroBolletta), 18);
    EXPECT_EQ(clerk.Text(sales::DataBolletta), "2005-03-05");
}

TEST_F(InvoiceCancellation, InvoicingAgainGivesTheSameInvoicesUnderTheSameNumbers) {
    // Number, customer and total are copied before the cancellation; the ids are left out because
    // the new invoices are new records.
    std::vector<std::tuple<std::string, std::string, double>> before;
    for (const InvoiceRecord& invoice : Invoices())
        before.emplace_back(invoice.Number, invoice.Party, invoice.Totals.Total);
    Open(Cancellations[0]).Run();
    ASSERT_THAT(Invoices(), IsEmpty());
    Invoicing().Set(Stampate, false).Run();
    std::vector<std::tuple<std::string, std::string, double>> after;
    for (const InvoiceRecord& invoice : Invoices())
        after.emplace_back(invoice.Number, invoice.Party, invoice.Totals.Total);
    EXPECT_THAT(after, ElementsAreArray(before));
    // Equal lists could both be empty, so the expected invoices are spelled out as well.
    EXPECT_THAT(before, ElementsAre(std::tuple("000001", "C001", 183), std::tuple("000002", "C002", 48.8),
                                    std::tuple("000003", "C003", 61)));
}

TEST_F(InvoiceCancellation, OnlyTheRangeIsCancelledAndBoundsTypedInEitherOrderMatter) {
    clerk.Open("RunFormAnnullaFattura").Set(sales::DallaFattura, "3").Set(sales::AllaFattura, "3").Run();
    EXPECT_THAT(Marks(Subject::Invoices), ElementsAre(1, 1, 1, 2, 0));
    // From 2 to 1 selects nothing: the bounds are not swapped.
    clerk.Set(sales::DallaFattura, "2").Set(sales::AllaFattura, "1").Run();
    EXPECT_THAT(Remaining(Subject::Invoices), ElementsAre(1, 2));
    // Blank bounds select nothing either; they do not stand for all invoices. The counter stays at
    // the 1 of the first run.
    clerk.Set(sales::DallaFattura, "").Set(sales::AllaFattura, "").Run();
    EXPECT_THAT(Remaining(Subject::Invoices), ElementsAre(1, 2));
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.Number(sales::TotaleFattureAnnullate), 1);
}

// A waybill of no receipt book that an invoice billed could never be invoiced by the run again; it goes
// back to not issued.
TEST_F(InvoiceCancellation, AWaybillOfNoReceiptBookGoesBackToNotIssued) {
    const int third = documents_[2];
    // Waybill 16 loses its receipt book, gets a register and moves from the first invoice to the
    // third, which now covers 16 and 20.
    ASSERT_TRUE(Change(WithKey<TOrbBollette>(2005, 16, false), [&](TOrbBollette& waybill) {
        waybill.Bollettario.Clear();
        waybill.RegistroIVA = "VEN";
        waybill.IdFattura = third;
    }));

    // Raising the lower bound from 1 to 3 leaves the third invoice as the whole selection.
    Open(Cancellations[0]).Set(sales::DallaFattura, "3").Run();
    const TOrbBollette fiscal = Find<TOrbBollette>(2005, 16, false).value();
    EXPECT_EQ(fiscal.IdFattura, 0);
    EXPECT_FALSE(fiscal.Emessa);
    EXPECT_TRUE(fiscal.Numero.IsBlank());
    // Waybill 20 has a receipt book, so it becomes due for invoicing but stays issued and keeps
    // its number.
    const TOrbBollette receiptBook = Find<TOrbBollette>(2005, 20, false).value();
    EXPECT_TRUE(receiptBook.Emessa);
    EXPECT_EQ(receiptBook.Numero, "000020");
    EXPECT_EQ(clerk.Number(sales::TotaleBolletteRiaperte), 2);
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// A pickup is no delivery of the invoice, so the cancellation does not take it back; while it still
// names the invoice, the invoice stays, with its deliveries, and the run says why.
TEST_F(InvoiceCancellation, AnInvoiceThatARowItDoesNotReopenStillNamesStays) {
    const int third = documents_[2];
    // A pickup may share number 16 with a delivery of the same year, because the kind is part of
    // the key.
    TOrbBollette pickup;
    pickup.Anno = 2005;
    pickup.IdBolletta = 16;
    pickup.Ritiro = true;
    pickup.Data = MakeDate(2005, 3, 4);
    pickup.IdFattura = third;
    Insert(pickup);

    Open(Cancellations[0]).Set(sales::DallaFattura, "3").Run();
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("non può essere eliminato, lo usano bollette (1)")));
    EXPECT_EQ(clerk.Number(sales::TotaleFattureAnnullate), 0);
    // The delivery of the same invoice keeps its mark too: either the whole invoice is undone or
    // nothing is.
    EXPECT_EQ(Find<TOrbBollette>(2005, 20, false).value().IdFattura, third);
    EXPECT_EQ(Find<TOrbBollette>(2005, 16, true).value().IdFattura, third);
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// A fiscal delivery makes its own invoice when it is issued on its save, under the register's next number.
class FiscalDeliveryCancellation : public InvoicingOffice {
protected:
    // Carriage forward to C003: freight 100 at 22 %, issued and posted, not printed.
    void IssueFiscalDelivery() {
        namespace waybill = ids::waybill;
        clerk.Open("RunFormBolletteConsegna").New();
        clerk.Set(waybill::Porto, "ASSEGN").Set(waybill::CodiceCliente, "C003");
        // The register is written straight into the open document. The cast is to a reference, so
        // it throws if the form in front holds another kind of document.
        dynamic_cast<COrbBolletteDoc&>(HostApplication::Current().FrontForm()->GetDocument())
            .Waybill()
            .RegistroIVA = "VEN";
        clerk.Set(waybill::CodiceIVA, "22").Set(waybill::Nolo, 100.0);
        ConfirmIssue();
    }
    // Saves whatever waybill is being edited and ticks the issue without the print. Both the first
    // issue and the second one after the cancellation go through here.
    void ConfirmIssue() {
        clerk.Save();
        ASSERT_EQ(clerk.Window(), "Registrazione documento");
        clerk.Set(ids::confirm_operations::Emetti, true).Set(ids::confirm_operations::Stampa, false).Ok();
        ASSERT_THAT(clerk.Boxes(), IsEmpty());
    }

    // Reads the waybill from the database at each call, so a copy taken before the cancellation
    // does not follow it.
    static TOrbBollette Delivery() { return Find<TOrbBollette>(2005, 1, false).value(); }

    // Both lookups know the delivery's invoice.
    Clerk& CancelFirstInvoice() {
        // Both bounds are 1, which is the number the delivery's own invoice receives.
        clerk.Open("RunFormAnnullaFattura").Set(sales::DallaFattura, "1").Set(sales::AllaFattura, "1");
        EXPECT_FALSE(clerk.IsUnknownCode(sales::DallaFattura));
        EXPECT_FALSE(clerk.IsUnknownCode(sales::AllaFattura));
        return clerk.Run();
    }
};

// Its invoice goes with the entry and the open item that its posting made, and the waybill goes back to
// not issued, so that its form issues it again under the number given back.
TEST_F(FiscalDeliveryCancellation, TheDeliverysOwnInvoiceIsCancelledAndTheWaybillIssuedAgainTakesItsNumber) {
    IssueFiscalDelivery();
    // This copy outlives the invoice and still gives the ids of its entry and open item once the
    // record is gone.
    const InvoiceRecord issued = Find<InvoiceRecord>(Delivery().IdFattura).value();
    ASSERT_EQ(issued.Number, "000001");
    // Without an entry and an open item to begin with, finding neither after the cancellation
    // would prove nothing.
    ASSERT_NE(issued.EntryId, 0);
    ASSERT_NE(issued.OpenItemId, 0);

    CancelFirstInvoice();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.Number(sales::TotaleFattureAnnullate), 1);
    EXPECT_EQ(clerk.Number(sales::TotaleBolletteRiaperte), 1);
    EXPECT_THAT(Invoices(), IsEmpty());
    EXPECT_FALSE(Find<JournalEntryRecord>(issued.EntryId.Get()).has_value());
    EXPECT_FALSE(Find<OpenItemRecord>(issued.OpenItemId.Get()).has_value());
    const TOrbBollette undone = Delivery();
    EXPECT_EQ(undone.IdFattura, 0);
    EXPECT_FALSE(undone.Emessa);
    EXPECT_TRUE(undone.Numero.IsBlank());

    // The same waybill is found and edited, not made anew, and the register gives it 000001 again.
    clerk.Open("RunFormBolletteConsegna").Find({{ids::waybill::IdBolletta, 1}}).Edit();
    ConfirmIssue();
    const TOrbBollette again = Delivery();
    EXPECT_TRUE(again.Emessa);
    EXPECT_EQ(again.Numero, "000001");
    EXPECT_EQ(Find<InvoiceRecord>(again.IdFattura).value().Number, "000001");
}

// The cash collected on delivery paid the invoice: undoing it would lose the payment.
TEST_F(FiscalDeliveryCancellation, AnInvoiceWhoseOpenItemHasAPaymentIsRefusedByNumber) {
    IssueFiscalDelivery();
    const InvoiceRecord issued = Find<InvoiceRecord>(Delivery().IdFattura).value();
    OpenItemRowRecord payment;
    // The payment hangs on the open item, not on the invoice, so the run has to look there to
    // refuse. Its 122 is the freight of 100 with 22 % tax.
    payment.Id = issued.OpenItemId;
    payment.Line = 99;
    payment.Kind = OpenItemRowKind::Payment;
    payment.Amount = 122;
    Insert(payment);

    CancelFirstInvoice();
    EXPECT_THAT(clerk.Boxes(),
                ElementsAre(HasSubstr("Il documento 000001 del 15/03/2005 ha già dei pagamenti")));
    EXPECT_EQ(clerk.Number(sales::TotaleFattureAnnullate), 0);
    EXPECT_TRUE(Find<InvoiceRecord>(issued.Id.Get()).has_value());
    // The refusal comes before anything is undone: the waybill is still issued and still names its
    // invoice.
    EXPECT_EQ(Delivery().IdFattura, issued.Id);
    EXPECT_TRUE(Delivery().Emessa);
}

class PurchaseInvoiceCancellation : public Cancellation {
protected:
    PurchaseInvoiceCancellation() { MakeDocuments(Subject::PurchaseInvoices); }
};

// The clerk is told to undo the posting and to clear the flags by hand first.
TEST_F(PurchaseInvoiceCancellation, APostedOrClosedInvoiceIsNotSelected) {
    // One invoice is posted and another closed, so each state is seen to keep its document out;
    // the third has neither and is cancelled.
    ASSERT_TRUE(
        Change(WithKey<InvoiceRecord>(documents_[0]), [](InvoiceRecord& invoice) { invoice.Posted = true; }));
    ASSERT_TRUE(
        Change(WithKey<InvoiceRecord>(documents_[1]), [](InvoiceRecord& invoice) { invoice.Closed = true; }));
    Open(Cancellations[1]).Run();
    EXPECT_THAT(Remaining(Subject::PurchaseInvoices), ElementsAre(1, 2));
    EXPECT_THAT(Marks(Subject::PurchaseInvoices), ElementsAre(1, 1, 1, 2, 0));
}

TEST_F(PurchaseInvoiceCancellation, TheNumbersComeBackAndAListKeepsItsCommission) {
    // List 1 belongs to the first purchase invoice and now carries a commission mark as well. The
    // cancellation may clear just its own.
    ASSERT_TRUE(Change(WithKey<TOrbDistinte>(2005, 1), [](TOrbDistinte& list) { list.IdMovAgente = 77; }));
    Open(Cancellations[1]).Run();
    EXPECT_EQ(Find<TOrbDistinte>(2005, 1).value().IdMovAgente, 77);
    // With all three invoices gone the numbering starts over, so the next one made is 000001 and
    // not 000004.
    documents_ = {MakePurchaseInvoice(10)};
    EXPECT_EQ(Find<InvoiceRecord>(documents_[0]).value().Number, "000001");
}

class CommissionCancellation : public Cancellation {
protected:
    CommissionCancellation() { MakeDocuments(Subject::Commissions); }
};

TEST_F(CommissionCancellation, ThePeriodOpensOnTheWorkingMonthAndIncludesBothEnds) {
    clerk.Open("RunFormAnnullaProvvigioni");
    // The period opens on the first of the month and ends on the working date.
    EXPECT_EQ(clerk.Text(commissions::DallaData), "2005-03-01");
    EXPECT_EQ(clerk.Text(commissions::AllaData), "2005-03-15");
    // A period of one day finds the movement of that day, so both bounds count as inside.
    clerk.Set(commissions::DallaData, MakeDate(2005, 3, 2))
        .Set(commissions::AllaData, MakeDate(2005, 3, 2))
        .Run();
    EXPECT_THAT(Remaining(Subject::Commissions), ElementsAre(1, 3));
    // With the dates the wrong way round nothing is selected, and the movements of the 1st and the
    // 3rd stay.
    clerk.Set(commissions::DallaData, MakeDate(2005, 3, 3))
        .Set(commissions::AllaData, MakeDate(2005, 3, 1))
        .Run();
    EXPECT_THAT(Remaining(Subject::Commissions), ElementsAre(1, 3));
}

TEST_F(CommissionCancellation, AMovementThatNoListRefersToIsLeftAloneAndNotCounted) {
    // Its date lies within the period the form opens on, so it is the missing list, not the date,
    // that keeps it out.
    const int byHand = MakeMovement(MakeDate(2005, 3, 10));
    clerk.Open("RunFormAnnullaProvvigioni").Run();
    EXPECT_TRUE(Find<AgentMovementRecord>(byHand).has_value());
    EXPECT_THAT(Remaining(Subject::Commissions), IsEmpty());
    EXPECT_EQ(clerk.Number(commissions::TotaleMovimentiAnnullati), 3);
    EXPECT_EQ(clerk.Text(commissions::CodiceAgente), "A01");
    EXPECT_EQ(clerk.Text(commissions::DataMovimento), "2005-03-01");
    // The first movement is handled last and its lists go upwards, so the form ends on list 3.
    EXPECT_EQ(clerk.Number(commissions::NumeroDistinta), 3);
}

}  // namespace
}  // namespace velonte
