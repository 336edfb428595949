/*
 * Saves a small set of sales and purchase documents, runs the VAT date update form over them and
 * checks which ones moved. The fixture's constructor saves the documents and opens the form, so a
 * test only sets fields, runs and compares. A run is judged by its message boxes, by the form's
 * count and last invoice, and by the dates read back from the saved records. The rule that
 * proposes the form's dates is also tested by itself, without any documents.
 */
#include "addon/batches/vat_period.h"
#include "addon/resources/vat_date_dialog.h"
#include "host/erp/adm_fault.h"
#include "host/erp/invoices.h"
#include "host/erp/journal.h"
#include "tests/support/books_are_whole.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

using namespace ids::vat_date;

// March's invoices on its first and last day and a credit note between them, with an invoice on either side
// of the month and a supplier's invoice within it. Each one is issued and posted.
class VatDateUpdate : public Office {
protected:
    // Numbered in the order of their dates, as a register is.
    VatDateUpdate() {
        february = Sale(MakeDate(2005, 2, 28));
        firstOfMarch = Sale(MakeDate(2005, 3, 1));
        creditNote = Sale(MakeDate(2005, 3, 10), InvoiceKind::CreditNote);
        lastOfMarch = Sale(MakeDate(2005, 3, 31));
        april = Sale(MakeDate(2005, 4, 1));
        purchase = Purchase(MakeDate(2005, 3, 5));
        clerk.Open("RunFormAggiornaDataIVA");
    }

    // Invoices and credit notes differ only in kind and date, so a run that treats them
    // differently does so for one of those two.
    int Sale(Date date, InvoiceKind kind = InvoiceKind::SalesInvoice) {
        auto sale = HostStartDocument<ADMDocVenObj>(messages);
        sale->ApplyCustomer("C001");
        sale->GetHeader().Kind = kind;
        sale->GetHeader().Date = date;
        sale->AddPricedLine("NOLO", 100, "22");
        return Saved(*sale);
    }

    int Purchase(Date date) {
        auto purchase = HostStartDocument<ADMDocAcqObj>(messages);
        purchase->ApplySupplier("F001");
        purchase->GetHeader().Date = date;
        purchase->GetHeader().Number = "77";
        purchase->AddPricedLine("COMPENSO", 50, "22");
        return Saved(*purchase);
    }

    // A failed save is reported with the collected messages but does not stop the test:
    // ASSERT_TRUE returns without a value, which a function returning an id cannot do.
    int Saved(InvoiceObject& invoice) {
        invoice.SetSaveOptions({});
        EXPECT_TRUE(invoice.SaveDocument()) << messages.Text();
        return invoice.GetHeader().Id;
    }

    // The competence dates of the invoice and of its journal entry, which must agree.
    static std::string VatDateOf(int invoiceId) {
        const InvoiceRecord invoice = Find<InvoiceRecord>(invoiceId).value();
        const JournalEntryRecord entry = Find<JournalEntryRecord>(invoice.EntryId).value();
        // Because the check sits here, each call of VatDates() also compares all six invoices with
        // their journal entries.
        EXPECT_EQ(entry.VatDate, invoice.VatDate) << invoice.Number.Get();
        return invoice.VatDate.FormatText();
    }

    // The order is that of the expected lists in the tests, not of the dates: first March's three
    // sales documents, which a run may move, then the three it must leave alone.
    std::vector<std::string> VatDates() const {
        std::vector<std::string> dates;
        for (const int invoice : {firstOfMarch, creditNote, lastOfMarch, february, april, purchase})
            dates.push_back(VatDateOf(invoice));
        return dates;
    }

    static std::string NumberOf(int invoiceId) { return Find<InvoiceRecord>(invoiceId)->Number.Get(); }

    MessageCollector messages;
    // Ids of the saved documents, assigned in the constructor body.
    int firstOfMarch, creditNote, lastOfMarch, february, april, purchase;
};

// The VAT date is the last day of the quarter after the one holding the working date. For 20
// January 2005, in the first quarter, that is 30 June; for 15 November it falls in the next year,
// on 31 March 2006.
TEST(ProposedVatPeriod, IsTheWorkingMonthAndTheEndOfTheQuarterAfterIt) {
    struct Case {
        Date workingDate, from, to, vatDate;
    };
    // The cases include the first and last day of a month, a quarter that crosses into the next
    // year and a February of 29 days.
    for (const Case& proposed : {
             Case{MakeDate(2005, 1, 20), MakeDate(2005, 1, 1), MakeDate(2005, 1, 31), MakeDate(2005, 6, 30)},
             Case{MakeDate(2005, 3, 15), MakeDate(2005, 3, 1), MakeDate(2005, 3, 31), MakeDate(2005, 6, 30)},
             Case{MakeDate(2005, 4, 2), MakeDate(2005, 4, 1), MakeDate(2005, 4, 30), MakeDate(2005, 9, 30)},
             Case{MakeDate(2005, 7, 31), MakeDate(2005, 7, 1), MakeDate(2005, 7, 31), MakeDate(2005, 12, 31)},
             Case{MakeDate(2005, 11, 15), MakeDate(2005, 11, 1), MakeDate(2005, 11, 30),
                  MakeDate(2006, 3, 31)},
             Case{MakeDate(2005, 12, 1), MakeDate(2005, 12, 1), MakeDate(2005, 12, 31),
                  MakeDate(2006, 3, 31)},
             Case{MakeDate(2004, 2, 28), MakeDate(2004, 2, 1), MakeDate(2004, 2, 29), MakeDate(2004, 6, 30)},
         }) {
        SCOPED_TRACE(FormatDate(proposed.workingDate));
        const VatPeriod period = ProposedVatPeriod(proposed.workingDate);
        EXPECT_EQ(period.from, proposed.from);
        EXPECT_EQ(period.to, proposed.to);
        EXPECT_EQ(period.vatDate, proposed.vatDate);
    }
}

TEST_F(VatDateUpdate, MovesTheCustomersInvoicesOfTheMonthAndWithTheBoxTheirCreditNotes) {
    // The form's fields hold ISO dates, while VatDates() gives day/month/year.
    EXPECT_EQ(clerk.Text(DallaData), "2005-03-01");
    EXPECT_EQ(clerk.Text(AllaData), "2005-03-31");
    EXPECT_EQ(clerk.Text(DataCompIVA), "2005-06-30");
    EXPECT_FALSE(clerk.Flag(AncheNoteCredito));

    clerk.Run();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    // A document that was not moved still has its own date as VAT date, as the credit note does
    // here with 10/03/2005.
    EXPECT_THAT(VatDates(), ElementsAre("30/06/2005", "10/03/2005", "30/06/2005", "28/02/2005", "01/04/2005",
                                        "05/03/2005"));
    EXPECT_EQ(clerk.Number(TotaleFattureAggiornate), 2);
    EXPECT_EQ(clerk.Text(NumeroFattura), NumberOf(lastOfMarch));
    EXPECT_EQ(clerk.Text(DataFattura), "2005-03-31");

    // A new date makes all three documents change again. The count covers this run only: 3, not 5.
    clerk.Set(AncheNoteCredito, true).Set(DataCompIVA, "2005-07-31").Run();
    EXPECT_THAT(VatDates(), ElementsAre("31/07/2005", "31/07/2005", "31/07/2005", "28/02/2005", "01/04/2005",
                                        "05/03/2005"));
    EXPECT_EQ(clerk.Number(TotaleFattureAggiornate), 3);
}

// March's documents run to the 31st: no date before that may be theirs, not even one that would suit the
// first of them; the 31st itself may.
TEST_F(VatDateUpdate, ADateBeforeADocumentOfThePeriodMovesNoneOfThem) {
    const std::vector<std::string> before = VatDates();
    clerk.Set(AncheNoteCredito, true);
    // 10 January precedes all three documents, 30 March only the last. Both runs must name the
    // invoice of the 31st, the latest of the period, and leave the other two unmoved as well.
    for (const char* date : {"2005-01-10", "2005-03-30"}) {
        SCOPED_TRACE(date);
        clerk.Set(DataCompIVA, date).Run();
        EXPECT_THAT(clerk.Boxes(),
                    ElementsAre("La data di competenza IVA " + FormatDate(*ParseIsoDate(date)) +
                                " precede la data della fattura numero " + NumberOf(lastOfMarch) +
                                " del 31/03/2005: nessuna fattura è stata aggiornata."));
        EXPECT_EQ(VatDates(), before);
        EXPECT_EQ(clerk.Number(TotaleFattureAggiornate), 0);
    }

    // The invoice of the 31st already has this VAT date, so it goes into the box as 1 and the
    // other two make up the count of 2.
    clerk.Set(DataCompIVA, "2005-03-31").Run();
    EXPECT_THAT(clerk.Boxes(),
                ElementsAre("Fatture che avevano già la data di competenza IVA 31/03/2005: 1."));
    EXPECT_THAT(VatDates(), ElementsAre("31/03/2005", "31/03/2005", "31/03/2005", "28/02/2005", "01/04/2005",
                                        "05/03/2005"));
    EXPECT_EQ(clerk.Number(TotaleFattureAggiornate), 2);
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// Run again with the same date, the update finds every entry as it would leave it.
TEST_F(VatDateUpdate, OnlyWhatItChangesIsCountedAsUpdated) {
    clerk.Run();
    EXPECT_EQ(clerk.Number(TotaleFattureAggiornate), 2);
    clerk.Set(AncheNoteCredito, true).Run();
    EXPECT_THAT(clerk.Boxes(),
                ElementsAre("Fatture che avevano già la data di competenza IVA 30/06/2005: 2."));
    EXPECT_EQ(clerk.Number(TotaleFattureAggiornate), 1);
    // The field shows the last document changed, not the last one looked at: the invoice of the
    // 31st comes later but already had the date.
    EXPECT_EQ(clerk.Text(NumeroFattura), NumberOf(creditNote));

    clerk.Run();
    EXPECT_THAT(clerk.Boxes(),
                ElementsAre("Fatture che avevano già la data di competenza IVA 30/06/2005: 3."));
    EXPECT_EQ(clerk.Number(TotaleFattureAggiornate), 0);
    EXPECT_THAT(VatDates(), ElementsAre("30/06/2005", "30/06/2005", "30/06/2005", "28/02/2005", "01/04/2005",
                                        "05/03/2005"));
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

TEST_F(VatDateUpdate, APeriodWithoutInvoicesOrAnEmptyDateChangesNothing) {
    const std::vector<std::string> before = VatDates();

    clerk.Set(DallaData, "2005-05-01").Set(AllaData, "2005-05-31").Run();
    EXPECT_THAT(clerk.Boxes(), ElementsAre("Nessun documento da elaborare"));

    // March is put back so that the empty date is the only thing left to stop the run.
    clerk.Set(DallaData, "2005-03-01").Set(AllaData, "2005-03-31").Set(DataCompIVA, "").Run();
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("Indicare la data di competenza IVA")));
    EXPECT_EQ(VatDates(), before);
    EXPECT_EQ(clerk.Number(TotaleFattureAggiornate), 0);
}

TEST_F(VatDateUpdate, AnEntryThatFailsToLoadOrSaveIsReportedAndNotCounted) {
    for (const AdmStep step : {AdmStep::Load, AdmStep::Save}) {
        SCOPED_TRACE(static_cast<int>(step));
        // Lets the first entry through and fails the second. It lives for one pass of the loop, so
        // the two steps are not made to fail together.
        const AdmFault secondEntryFails(AdmObjectId::IssuedDocumentEntry, step, 1);
        // The load pass leaves the first invoice at 30 June. The save pass needs another date, or
        // that invoice would count as already updated and the total would be 0 instead of 1.
        clerk.Set(DataCompIVA, step == AdmStep::Load ? "2005-06-30" : "2005-09-30").Run();
        EXPECT_THAT(clerk.Boxes(),
                    ElementsAre("Fattura numero " + NumberOf(lastOfMarch) +
                                " del 31/03/2005 non aggiornata: Prima nota: operazione non riuscita."));
        EXPECT_EQ(VatDateOf(firstOfMarch), step == AdmStep::Load ? "30/06/2005" : "30/09/2005");
        EXPECT_EQ(VatDateOf(lastOfMarch), "31/03/2005");
        EXPECT_EQ(clerk.Number(TotaleFattureAggiornate), 1);
        EXPECT_EQ(clerk.Text(NumeroFattura), NumberOf(firstOfMarch));
    }
}

TEST_F(VatDateUpdate, WithoutTheHostsEntryObjectTheRunSaysSoAndChangesNothing) {
    const std::vector<std::string> before = VatDates();
    const AdmFault unavailable(AdmObjectId::IssuedDocumentEntry, AdmStep::Create);
    clerk.Run();
    // One box for the whole run, though March has two invoices to update.
    EXPECT_THAT(clerk.Boxes(), ElementsAre("Prima nota: la funzione non è disponibile."));
    EXPECT_EQ(VatDates(), before);
}

}  // namespace
}  // namespace velonte
