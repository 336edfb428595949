/*
 * Saves invoices through the document objects and checks what reaches the tables: the invoice with
 * its VAT summary, the journal entry and the open item. Tests build on one draft sale, vary or
 * spoil it, save it, and then read the rows back through the ids that the stored invoice holds.
 * The objects report to the fixture's shared message collector, and the working date set by the
 * fixture gives the documents their date. Expected amounts are worked out by hand from the draft
 * sale, so a change to its lines alters the totals throughout.
 */
#include "host/erp/invoices.h"

#include "host/erp/adm_fault.h"
#include "host/erp/fiscal_counters.h"
#include "host/erp/journal.h"
#include "host/erp/open_items.h"
#include "tests/host/erp/sample_company.h"

namespace velonte {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Invoices : public SampleCompany {
protected:
    // 100.00 and -10.25 at 22 %, 33.33 at 10 %, and a stamp duty of 2.00, for a customer who pays in two.
    std::unique_ptr<ADMDocVenObj> StartSale() {
        auto sale = HostStartDocument<ADMDocVenObj>(messages);
        sale->ApplyCustomer("C004");
        sale->AddDescriptionLine("B.C.2005/1");
        sale->AddPricedLine("NOLO", 100, "22");
        sale->AddPricedLine("ADDGEST", -10.25, "22");
        // AddPricedLine returns the new line, so the quantity can still be set on it: 3 at 11.11
        // make the 33.33.
        sale->AddPricedLine("", 11.11, "10").Quantity = 3;
        sale->AddReference("Ordine", "77", DateValue(MakeDate(2005, 3, 1)));
        sale->GetTotals().StampDuty = 2;
        // The duty carries a VAT code of its own, and so ends up as a separate row of the VAT
        // summary, with no tax.
        sale->GetTotals().StampDutyVatCode = "E15";
        // With the default options the invoice is issued and posted, and its number is taken from
        // the series. Tests that need otherwise set the options again before saving.
        sale->SetSaveOptions({});
        return sale;
    }

    // A sale passed as a temporary or with std::move is converted to a pointer to the base class,
    // and that temporary owns it. The document is therefore gone when the call ends, and the
    // caller's pointer is empty. The record returned is read back from the table, not copied from
    // the document.
    InvoiceRecord Save(const std::unique_ptr<InvoiceObject>& invoice) {
        EXPECT_TRUE(invoice->SaveDocument()) << messages.Text();
        return Find<InvoiceRecord>(invoice->GetHeader().Id).value();
    }

    InvoiceRecord SaveNumbered(const char* number) {
        auto sale = StartSale();
        sale->GetHeader().Number = number;
        return Save(std::move(sale));
    }

    bool DeleteSale(const InvoiceRecord& invoice) {
        return HostDeleteDocument<ADMDocVenObj>(invoice.Id, messages);
    }

    // Proposing takes no number, so this can be asked repeatedly. The year stays 2005 even after a
    // test moves the working date.
    static std::string NextNumber() { return FiscalSeries::OfVatRegister("VEN", 2005).Propose(); }
};

std::vector<std::string> EntryOf(const InvoiceRecord& invoice) {
    // The currency amount comes before the company's amount. The two are equal in euro and differ
    // for a foreign invoice.
    return Rows<JournalLineRecord>(invoice.EntryId, &JournalLineRecord::Account,
                                   &JournalLineRecord::DebitOrCredit, &JournalLineRecord::CurrencyAmount,
                                   &JournalLineRecord::Amount);
}

std::vector<std::string> VatSummaryOf(const InvoiceRecord& invoice) {
    using Row = InvoiceVatRecord;
    return Rows<Row>(invoice.Id, &Row::VatCode, &Row::Taxable, &Row::Tax, &Row::Total, &Row::CompanyTotal);
}

TEST_F(Invoices, APostedSaleHasItsTotalsEntryAndOpenItem) {
    const InvoiceRecord invoice = Save(StartSale());

    EXPECT_EQ(invoice.Caption(), "000001 del 15/03/2005");
    EXPECT_EQ(invoice.Name, "Pastificio Zanarelli S.r.l.");
    EXPECT_EQ(invoice.VatDate, invoice.Date);
    EXPECT_THAT(
        Rows<InvoiceLineRecord>(invoice.Id, &InvoiceLineRecord::Description, &InvoiceLineRecord::Amount),
        ElementsAre("B.C.2005/1 0,00", "Nolo 100,00", "Addizionale di gestione -10,25", " 33,33"));
    // 22 % of 89.75 is 19.745.
    EXPECT_THAT(
        VatSummaryOf(invoice),
        ElementsAre("10 33,33 3,33 36,66 36,66", "22 89,75 19,75 109,50 109,50", "E15 2,00 0,00 2,00 2,00"));
    // 33.33 + 89.75 is 123.08. The stamp duty is left out of the taxable amount and joins the
    // total: 123.08 + 23.08 + 2.00 = 148.16.
    EXPECT_EQ(invoice.Totals.Taxable, 123.08);
    EXPECT_EQ(invoice.Totals.Tax, 23.08);
    EXPECT_EQ(invoice.Totals.Total, 148.16);
    EXPECT_THAT(EntryOf(invoice), ElementsAre("CLIENTI Dare 148,16 148,16", "RICAVI Avere 123,08 123,08",
                                              "IVAVENDITE Avere 23,08 23,08", "BOLLI Avere 2,00 2,00"));
    using Row = OpenItemRowRecord;
    // Half of 148.16 falls due on each date, 30 and 60 days after 15 March.
    EXPECT_THAT(Rows<Row>(invoice.OpenItemId, &Row::Date, &Row::DebitOrCredit, &Row::Amount),
                ElementsAre("14/04/2005 Dare 74,08", "14/05/2005 Dare 74,08"));
}

TEST_F(Invoices, AForeignSaleBalancesInBothCurrencies) {
    auto sale = StartSale();
    sale->ApplyCurrency("USD");
    sale->GetHeader().Instalments = 3;
    const InvoiceRecord invoice = Save(std::move(sale));

    // At 1.25 dollars to the euro.
    EXPECT_THAT(VatSummaryOf(invoice), ElementsAre("10 33,33 3,33 36,66 29,32", "22 89,75 19,75 109,50 87,60",
                                                   "E15 2,00 0,00 2,00 1,60"));
    // Company amounts are sums of converted parts, not conversions of a sum. At 10 %, 33.33 gives
    // 26.66 and 3.33 gives 2.66, hence 29.32, where 36.66 converted whole would give 29.33. The
    // customer's 118.52 is likewise 98.46 + 18.46 + 1.60, while 148.16 / 1.25 would round to
    // 118.53 and leave the entry a cent out.
    EXPECT_THAT(EntryOf(invoice), ElementsAre("CLIENTI Dare 148,16 118,52", "RICAVI Avere 123,08 98,46",
                                              "IVAVENDITE Avere 23,08 18,46", "BOLLI Avere 2,00 1,60"));
    EXPECT_EQ(invoice.Totals.CompanyStampDuty, 1.60);
    // A third of 148.16 is 49.386..., cut to 49.38. The last instalment takes what is left, 148.16
    // - 98.76 = 49.40, so that the three add up to the total.
    EXPECT_THAT(Rows<OpenItemRowRecord>(invoice.OpenItemId, &OpenItemRowRecord::Amount),
                ElementsAre("49,38", "49,38", "49,40"));
}

TEST_F(Invoices, ACreditNoteAndAPurchaseCreditTheParty) {
    auto note = StartSale();
    note->GetHeader().Kind = InvoiceKind::CreditNote;
    const InvoiceRecord creditNote = Save(std::move(note));
    // A credit note keeps its amounts positive and changes side. Only the balance of its open item
    // turns negative.
    EXPECT_EQ(EntryOf(creditNote).front(), "CLIENTI Avere 148,16 148,16");
    EXPECT_EQ(Find<OpenItemRecord>(creditNote.OpenItemId)->Balance, -148.16);

    auto purchase = HostStartDocument<ADMDocAcqObj>(messages);
    purchase->ApplySupplier("F001");
    purchase->AddPricedLine("COMPENSO", 50, "22");
    purchase->SetSaveOptions({});
    const InvoiceRecord invoice = Save(std::move(purchase));
    // The credit note has already been numbered among the sales, so a purchase that starts at
    // 000001 shows that it counts in another series.
    EXPECT_EQ(invoice.Number, "000001");
    EXPECT_EQ(invoice.OpenItemId, 0);
    EXPECT_THAT(EntryOf(invoice), ElementsAre("FORNITORI Avere 61,00 61,00", "COSTI Dare 50,00 50,00",
                                              "IVAACQUISTI Dare 11,00 11,00"));
    // The id exists but belongs to a purchase, and the sales object refuses to delete it.
    EXPECT_FALSE(DeleteSale(invoice));
}

TEST_F(Invoices, OnlyAnIssuedInvoiceIsPosted) {
    auto sale = StartSale();
    sale->SetSaveOptions({.issued = false});
    const InvoiceRecord invoice = Save(std::move(sale));
    EXPECT_FALSE(invoice.Posted);
    EXPECT_EQ(invoice.EntryId, 0);
}

TEST_F(Invoices, SavingAndDeletingLeavesNothingBehind) {
    // The first day starts with no invoice stored, the second with the one kept at the end of the
    // first. Deleting must therefore bring the counter back both to its starting state and to a
    // state left by an earlier sale.
    for (const int day : {15, 16}) {
        SetWorkingDate(MakeDate(2005, 3, day));
        const auto before = Contents();
        const std::string number = NextNumber();
        for (const bool stored : {false, true}) {
            auto sale = StartSale();
            sale->SetSaveOptions({.stored = stored});
            const InvoiceRecord invoice = Save(std::move(sale));
            // With stored off the invoice is still written, but the series goes on proposing the
            // same number.
            EXPECT_EQ(NextNumber() != number, stored);
            EXPECT_TRUE(DeleteSale(invoice));
            EXPECT_EQ(Contents(), before);
        }
        Save(StartSale());
    }
}

TEST_F(Invoices, ANumberTypedByHandNeverBlocksTheSeries) {
    // Numbers 2 and 3 typed ahead leave the proposal at 000001. Once that is taken, the series
    // steps over both and proposes 000004.
    SaveNumbered("000002");
    const InvoiceRecord third = SaveNumbered("000003");
    EXPECT_EQ(NextNumber(), "000001");
    const InvoiceRecord first = Save(StartSale());
    EXPECT_EQ(NextNumber(), "000004");

    // A register has no holes: its numbers go from the last down.
    EXPECT_FALSE(DeleteSale(first));
    EXPECT_THAT(messages.Text(), HasSubstr("ha già dato i numeri da 000002 a 000003"));
    EXPECT_EQ(NextNumber(), "000004");
    EXPECT_TRUE(DeleteSale(third));
    EXPECT_EQ(NextNumber(), "000003");

    // Numbers are unique within a year, so 000002 can be used again in 2006 while the one of 2005
    // is still there.
    SetWorkingDate(MakeDate(2006, 1, 2));
    EXPECT_EQ(SaveNumbered("000002").Year, 2006);
}

TEST_F(Invoices, ARefusedSaveNamesTheCodeAndWritesNothing) {
    // Occupies the number that the duplicate case below types again.
    SaveNumbered("000009");
    // Each case pairs a text that the refusal must contain with the one change that spoils an
    // otherwise valid sale. The changes themselves go through quietly; it is the save that
    // refuses.
    const std::pair<const char*, std::function<void(ADMDocVenObj&)>> cases[] = {
        {"'C999'", [](auto& sale) { sale.ApplyCustomer("C999"); }},
        {"'99'", [](auto& sale) { sale.AddPricedLine("NOLO", 1, "99"); }},
        {"Manca il codice IVA", [](auto& sale) { sale.GetTotals().StampDutyVatCode = ""; }},
        {"'000009'", [](auto& sale) { sale.GetHeader().Number = "000009"; }},
        {"'CHF'", [](auto& sale) { sale.ApplyCurrency("CHF"); }},
        {"'NESSUNO'", [](auto& sale) { sale.ApplyAccountingTemplate("NESSUNO"); }},
        {"14/03/2005", [](auto& sale) { sale.GetHeader().VatDate = DateValue(MakeDate(2005, 3, 14)); }},
        {"Il conto", [](auto& sale) { sale.ApplyAccountingTemplate("INCASSO"); }},
    };
    const auto before = Contents();
    for (const auto& [named, spoil] : cases) {
        // Without this, a text left by an earlier case could satisfy the check of a later one.
        messages.Clear();
        const auto sale = StartSale();
        spoil(*sale);
        EXPECT_FALSE(sale->SaveDocument()) << named;
        EXPECT_THAT(messages.Text(), HasSubstr(named));
        EXPECT_EQ(Contents(), before) << named;
    }
}

TEST_F(Invoices, ALateFailureUndoesItsOwnWorkAndNotTheCallers) {
    // The saves below run inside this outer transaction. A failing one has to undo its own writes
    // and leave the transaction fit to be committed with the kept invoice in it.
    Transaction callers;
    const InvoiceRecord kept = Save(StartSale());
    const auto before = Contents();
    auto sale = StartSale();
    {
        // The faults last as long as this block, so the save at the end of the test goes through.
        const AdmFault save(AdmObjectId::SalesDocument, AdmStep::Save);
        const AdmFault deletion(AdmObjectId::SalesDocument, AdmStep::Delete);
        EXPECT_FALSE(sale->SaveDocument());
        EXPECT_FALSE(DeleteSale(kept));
    }
    callers.Commit();
    EXPECT_EQ(messages.Messages().size(), 2);
    EXPECT_EQ(Contents(), before);
    // The same document can be saved after its failure, with its totals unchanged.
    EXPECT_EQ(Save(std::move(sale)).Totals.Total, 148.16);
}

TEST_F(Invoices, AChangedInvoiceIsPostedAfresh) {
    const InvoiceRecord before = Save(StartSale());
    auto sale = HostLoadDocument<ADMDocVenObj>(before.Id, messages);
    sale->AddPricedLine("NOLO", 10, "10");
    const InvoiceRecord after = Save(std::move(sale));
    EXPECT_EQ(DetailsOf<InvoiceLineRecord>(after).size(), 5);
    // The new line adds 10.00 and 1.00 of tax to the 148.16.
    EXPECT_EQ(EntryOf(after).front(), "CLIENTI Dare 159,16 159,16");
    // The record read before the change still holds the id of the first entry, whose lines are
    // gone: the new entry has another id.
    EXPECT_THAT(EntryOf(before), IsEmpty());

    // A code outside the scope of VAT bears none, whatever its rate: of 33,33 at 10 % nothing is due, and
    // the tax is the 19,75 of the 22 % alone.
    Change(WithKey<VatCodeRecord>("10"), [](VatCodeRecord& vat) { vat.Excluded = true; });
    const InvoiceRecord excluded = Save(StartSale());
    EXPECT_EQ(VatSummaryOf(excluded).front(), "10 33,33 0,00 33,33 33,33");
    EXPECT_EQ(excluded.Totals.Tax, 19.75);
    // 123.08 + 19.75 + 2.00. The excluded 33.33 stays in the taxable amount and loses just its
    // tax.
    EXPECT_EQ(excluded.Totals.Total, 144.83);
}

TEST_F(Invoices, APaymentClosesItsInstalmentAndKeepsTheInvoice) {
    const InvoiceRecord invoice = Save(StartSale());
    const auto item = HostLoadDocument<ADMPartiteAttiveObj>(invoice.OpenItemId, messages);
    using Row = OpenItemRowRecord;
    // Rows count from 0, so index 1 puts the payment between the two instalments, next to the one
    // it pays.
    Row& payment = item->InsertRow(1);
    payment.Instalment = 1;
    payment.Kind = OpenItemRowKind::Payment;
    payment.DebitOrCredit = Side::Credit;
    payment.Amount = 74.08;
    ASSERT_TRUE(item->SaveDocument());
    // The instalment is marked closed, the payment row is not.
    EXPECT_THAT(Rows<Row>(invoice.OpenItemId, &Row::Instalment, &Row::Kind, &Row::Closed),
                ElementsAre("1 Rata Sì", "1 Pagamento No", "2 Rata No"));
    EXPECT_EQ(Find<OpenItemRecord>(invoice.OpenItemId)->Balance, 74.08);

    const auto before = Contents();
    EXPECT_FALSE(DeleteSale(invoice));
    EXPECT_THAT(messages.Text(), HasSubstr("000001 del 15/03/2005 ha già dei pagamenti"));
    EXPECT_EQ(Contents(), before);
}

// Cash collected on two days pays the first instalment in two parts, each after those before it.
TEST_F(Invoices, PaymentsOnTwoDaysCloseTheInstalmentTogether) {
    const InvoiceRecord invoice = Save(StartSale());
    for (const double amount : {30.0, 44.08}) {
        // Loaded again for each payment, so that the second one builds on the rows as the first
        // save stored them.
        const auto item = HostLoadDocument<ADMPartiteAttiveObj>(invoice.OpenItemId, messages);
        // Before the second instalment, which is always the last row.
        OpenItemRowRecord& payment = item->InsertRow(item->GetLastRowIndex());
        payment.Instalment = 1;
        payment.Kind = OpenItemRowKind::Payment;
        payment.DebitOrCredit = Side::Credit;
        payment.Amount = amount;
        ASSERT_TRUE(item->SaveDocument()) << messages.Text();
    }
    using Row = OpenItemRowRecord;
    EXPECT_THAT(Rows<Row>(invoice.OpenItemId, &Row::Line, &Row::Instalment, &Row::Amount, &Row::Closed),
                ElementsAre("1 1 74,08 Sì", "2 1 30,00 No", "3 1 44,08 No", "4 2 74,08 No"));
    EXPECT_EQ(Find<OpenItemRecord>(invoice.OpenItemId)->Balance, 74.08);
}

TEST_F(Invoices, TheVatDateOfAnEntryCanMoveButNotGo) {
    const InvoiceRecord invoice = Save(StartSale());
    const auto entry = HostLoadDocument<ADMDocPrimaNotaEmessoObj>(invoice.EntryId, messages);
    entry->GetHeader().VatDate = MakeDate(2005, 6, 30);
    EXPECT_TRUE(entry->SaveDocument());
    // The same loaded entry is saved twice: moving the date is accepted and carried over to the
    // invoice, clearing it is refused. The checks below read the tables again to show that the
    // moved date outlived the refusal.
    entry->GetHeader().VatDate.Clear();
    EXPECT_FALSE(entry->SaveDocument());

    EXPECT_THAT(messages.Text(), HasSubstr("competenza IVA del documento '000001'"));
    EXPECT_EQ(Find<JournalEntryRecord>(invoice.EntryId)->VatDate, MakeDate(2005, 6, 30));
    EXPECT_EQ(Find<InvoiceRecord>(invoice.Id)->VatDate, MakeDate(2005, 6, 30));
}

}  // namespace
}  // namespace velonte
