#include "addon/resources/cancellation_dialogs.h"
#include "addon/resources/driver_pay_dialogs.h"
#include "addon/tables/dispatch_list.h"
#include "addon/tables/dispatch_row.h"
#include "addon/tables/numbering.h"
#include "host/erp/adm_fault.h"
#include "host/erp/fiscal_counters.h"
#include "host/erp/forms/record_form.h"
#include "host/erp/journal.h"
#include "host/erp/open_items.h"
#include "host/forms/toolbar.h"
#include "tests/addon/invoicing/invoicing_office.h"
#include "tests/support/books_are_whole.h"

namespace velonte {
namespace {

namespace drivers = ids::driver_invoicing;
namespace cancellation = ids::invoice_cancellation;

using testing::ElementsAreArray;

// One delivery of C001: 100,00 of freight at 22 % and 2,00 of stamp duty, which bears no VAT.
constexpr const char* OneWaybill = R"(
[VlnBollette]
Anno | IdBolletta | Data       | Numero | Porto  | Bollettario | SegueFattura | Emessa | CodiceCliente | CodiceIVA | Divisa | DestRagSoc       | DestCitta | Nolo | Bollo | CodiceIVABollo
2005 | 1          | 2005-03-02 | 000001 | FRANCO | B1          | 1            | 1      | C001          | 22        | EUR    | Ferramenta Rossi | Monza     | 100  | 2     | E15
)";

class PostingAfterwards : public InvoicingOffice {
protected:
    // The series that gave the first number of the year to a row that the test writes.
    static void FirstOf(TipoId series) {
        auto counter = WithKey<TOrbIdentificatori>(2005, series);
        counter.UltimoNumero = 1;
        Insert(counter);
    }

    const int posted = FieldIdOf<InvoiceRecord>("Posted");
    const int issued = FieldIdOf<InvoiceRecord>("Issued");

    // Unticking the trial leaves "Emesse" and "Contabilizzate" unticked, so the real run that follows
    // saves an invoice that is in the register but not in the books.
    InvoiceRecord LeaveUnposted() {
        Load(OneWaybill);
        FirstOf(TipoId::SeriesDeliveryWaybill);
        FiscalSeries::OfReceiptBook("B1", 2005).Take(DateValue(MakeDate(2005, 3, 2)));
        Invoicing().Set(Stampate, false);
        RunTrial();
        clerk.Set(FatturazioneDiProva, false);
        EXPECT_FALSE(clerk.Flag(Emesse));
        EXPECT_FALSE(clerk.Flag(Contabilizzate));
        clerk.Run();
        EXPECT_THAT(clerk.Boxes(), IsEmpty());
        InvoiceRecord left = OnlyInvoice();
        EXPECT_EQ(left.Number, "000001");
        EXPECT_TRUE(left.Stored);
        EXPECT_FALSE(left.Issued);
        EXPECT_FALSE(left.Posted);
        EXPECT_EQ(left.Totals.Total, 124);
        EXPECT_EQ(InvoiceOf(1), left.Id);
        EXPECT_THAT(Posting(left), IsEmpty());
        return left;
    }

    static InvoiceRecord OnlyInvoice() {
        const auto invoices = Invoices();
        EXPECT_EQ(invoices.size(), 1);
        return invoices.empty() ? InvoiceRecord() : invoices[0];
    }

    // What the books hold for the invoice: each journal entry that posts it with its lines, and each open
    // item with its rows. Empty for an invoice that is not posted.
    static std::vector<std::string> Posting(const InvoiceRecord& invoice) {
        std::vector<std::string> shown;
        JournalEntryRecord entry;
        TableCursor entries(entry);
        entries.Where(entry.InvoiceId, invoice.Id);
        for (const JournalEntryRecord& found : ReadAll(entries, entry)) {
            shown.push_back(HostFormatText("prima nota %s, %s, %s, IVA %s, n. %s, %s", found.Template,
                                           found.PostingDate, found.DocumentDate, found.VatDate,
                                           found.DocumentNumber, found.Party));
            for (const JournalLineRecord& line : DetailsOf<JournalLineRecord>(found)) {
                shown.push_back(HostFormatText("  %s %s %s %s %s %s %s", line.Reason, line.Date, line.Account,
                                               line.Party, line.DebitOrCredit, line.Amount, line.Text));
            }
        }
        OpenItemRecord item;
        TableCursor items(item);
        items.Where(item.InvoiceId, invoice.Id);
        for (const OpenItemRecord& found : ReadAll(items, item)) {
            shown.push_back(HostFormatText("partita n. %s del %s, %s, %s %s", found.DocumentNumber,
                                           found.DocumentDate, found.Party, found.Currency, found.Total));
            for (const OpenItemRowRecord& row : DetailsOf<OpenItemRowRecord>(found)) {
                shown.push_back(HostFormatText("  rata %s %s %s %s %s", row.Instalment, row.Date,
                                               row.DebitOrCredit, row.Amount, row.Text));
            }
        }
        return shown;
    }
};

// 100,00 + 22,00 of VAT + 2,00 of stamp duty = 124,00, owed by C001 in one instalment 30 days after the
// invoice of 15 March: on 14 April.
const std::vector<std::string> SalePosting = {
    "prima nota FATVEN, 15/03/2005, 15/03/2005, IVA 15/03/2005, n. 000001, C001",
    "  FATVEN 15/03/2005 CLIENTI C001 Dare 124,00 Fattura 000001 del 15/03/2005",
    "  FATVEN 15/03/2005 RICAVI  Avere 100,00 Fattura 000001 del 15/03/2005",
    "  FATVEN 15/03/2005 IVAVENDITE  Avere 22,00 Fattura 000001 del 15/03/2005",
    "  FATVEN 15/03/2005 BOLLI  Avere 2,00 Fattura 000001 del 15/03/2005",
    "partita n. 000001 del 15/03/2005, C001, EUR 124,00",
    "  rata 1 14/04/2005 Dare 124,00 Fattura 000001 del 15/03/2005",
};

// A colleague posts the invoice that the run left unposted at the end of the month, on the invoice's own
// dates, and the books then hold what a run that posted it at once holds.
TEST_F(PostingAfterwards, ASaleThatARealRunAfterATrialLeftUnpostedIsPostedAsTheRunPostsIt) {
    const InvoiceRecord left = LeaveUnposted();
    clerk.Open(RunFormFattureVendita);

    StartOptions monthEnd = options;
    monthEnd.workingDate = MakeDate(2005, 3, 31);
    Clerk colleague(monthEnd);
    colleague.Open(RunFormFattureVendita);
    EXPECT_EQ(colleague.Text(FieldIdOf<InvoiceRecord>("Number")), "000001");
    EXPECT_FALSE(colleague.Flag(issued));
    colleague.Edit();
    EXPECT_THROW(colleague.Set(FieldIdOf<InvoiceRecord>("Party"), "C002"), Refused);
    EXPECT_THROW(colleague.Set(issued, true), Refused);
    colleague.Set(posted, true);
    EXPECT_TRUE(colleague.Flag(issued)) << "only an issued invoice is posted";
    colleague.Set(posted, false);
    EXPECT_FALSE(colleague.Flag(issued));
    colleague.Set(posted, true).Save();
    EXPECT_THAT(colleague.Boxes(), IsEmpty());
    EXPECT_EQ(colleague.FormMode(), Mode::Browse);
    EXPECT_TRUE(colleague.Flag(posted));
    EXPECT_TRUE(colleague.Flag(issued));

    const InvoiceRecord booked = OnlyInvoice();
    EXPECT_TRUE(booked.Issued && booked.Posted);
    EXPECT_EQ(booked.Number, "000001");
    EXPECT_EQ(booked.Date, left.Date);
    EXPECT_EQ(booked.Totals.Total, 124);
    EXPECT_THAT(Described(booked),
                ElementsAre("B.C.2005/000001 del 02/03/2005", "FRANCO: Ferramenta Rossi", "Nolo 100,00 22"));
    const std::vector<std::string> afterwards = Posting(booked);
    EXPECT_THAT(afterwards, ElementsAreArray(SalePosting));
    // Posted once: a sale's posting goes only with the invoice.
    EXPECT_TRUE(colleague.IsLocked(commands::Edit));
    colleague.Close();
    // The clerk had the invoice on his screen, unposted: asking to edit it, he finds it posted.
    clerk.Edit();
    EXPECT_EQ(clerk.FormMode(), Mode::Browse);
    EXPECT_TRUE(clerk.Flag(posted));
    EXPECT_THAT(Posting(OnlyInvoice()), ElementsAreArray(afterwards));

    // Cancelled and billed again by a run that posts at once, it is the same invoice in the same books.
    clerk.Open("RunFormAnnullaFattura")
        .Set(cancellation::DallaFattura, "1")
        .Set(cancellation::AllaFattura, "1")
        .Run();
    EXPECT_THAT(Invoices(), IsEmpty());
    Invoicing().Set(Emesse, true).Set(Contabilizzate, true).Run();
    EXPECT_THAT(Posting(OnlyInvoice()), ElementsAreArray(afterwards));
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// The open item is refused once the entry is written: the invoice stays as the run left it, out of the
// books, and the clerk is told why, still at his edit.
TEST_F(PostingAfterwards, APostingThatTheBooksRefuseLeavesTheSaleAsTheRunLeftIt) {
    LeaveUnposted();
    const AdmFault openItemRefused(AdmObjectId::OpenItems, AdmStep::Save);
    clerk.Open(RunFormFattureVendita).Edit().Set(posted, true).Save();
    EXPECT_THAT(clerk.Boxes(), ElementsAre("Partita: operazione non riuscita."));
    EXPECT_EQ(clerk.FormMode(), Mode::Edit);
    const InvoiceRecord left = OnlyInvoice();
    EXPECT_FALSE(left.Issued);
    EXPECT_FALSE(left.Posted);
    EXPECT_THAT(Posting(left), IsEmpty());
    JournalEntryRecord entry;
    EXPECT_FALSE(TableCursor(entry).ReadFirst());
    clerk.Cancel();
    EXPECT_FALSE(clerk.Flag(issued));
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// The driver AU01, of agent A01 and so of supplier F001, drove list 2005/1 on 2 March: 100 km at 0,30,
// 10 % of a freight of 100,00 and one delivery at 2,00 make 42,00, and 22 % of VAT 9,24: 51,24 owed to
// the supplier.
const std::vector<std::string> PurchasePosting = {
    "prima nota FATACQ, 15/03/2005, 15/03/2005, IVA 15/03/2005, n. 000001, F001",
    "  FATACQ 15/03/2005 FORNITORI F001 Avere 51,24 Fattura di acquisto 000001 del 15/03/2005",
    "  FATACQ 15/03/2005 COSTI  Dare 42,00 Fattura di acquisto 000001 del 15/03/2005",
    "  FATACQ 15/03/2005 IVAACQUISTI  Dare 9,24 Fattura di acquisto 000001 del 15/03/2005",
};

// As the cancellation asks, the clerk undoes the posting of the driver's invoice; he then keeps the
// invoice after all, and posts it again.
TEST_F(PostingAfterwards, APurchaseInvoiceWhosePostingWasUndoneIsPostedAgainAndOnlyOnce) {
    auto waybill = WithKey<TOrbBollette>(2005, 1, false);
    waybill.Data = MakeDate(2005, 3, 1);
    waybill.CodiceCliente = "C001";
    waybill.Nolo = 100;
    Insert(waybill);
    auto list = WithKey<TOrbDistinte>(2005, 1);
    list.Data = MakeDate(2005, 3, 2);
    list.CodiceAutista = "AU01";
    list.KmIniziali = 1000;
    list.KmFinali = 1100;
    Insert(list);
    auto row = WithKey<TOrbDistinteRighe>(2005, 1, 1);
    row.AnnoBolletta = 2005;
    row.IdBolletta = 1;
    Insert(row);
    FirstOf(TipoId::SeriesDeliveryWaybill);
    FirstOf(TipoId::SeriesDispatchList);
    clerk.Open("RunFormFatturazioneDistinte").Set(drivers::Stampate, false).Run();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    const InvoiceRecord run = OnlyInvoice();
    EXPECT_EQ(Find<TOrbDistinte>(2005, 1)->IdFattura, run.Id);
    EXPECT_THAT(Posting(run), ElementsAreArray(PurchasePosting));

    clerk.Open(RunFormFattureAcquisto).Edit().Set(posted, false).Save();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_THAT(Posting(OnlyInvoice()), IsEmpty());
    EXPECT_TRUE(OnlyInvoice().Issued);

    clerk.Edit().Set(posted, true).Save();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_TRUE(clerk.Flag(posted));
    const InvoiceRecord again = OnlyInvoice();
    EXPECT_TRUE(again.Posted);
    EXPECT_NE(again.EntryId, 0);
    EXPECT_THAT(Posting(again), ElementsAreArray(PurchasePosting));

    // Ticked as it was stored, the flag posts nothing more.
    clerk.Edit().Set(posted, false).Set(posted, true).Save();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(OnlyInvoice().EntryId, again.EntryId);
    EXPECT_THAT(Posting(OnlyInvoice()), ElementsAreArray(PurchasePosting));
    EXPECT_EQ(Find<TOrbDistinte>(2005, 1)->IdFattura, run.Id);
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

}  // namespace
}  // namespace velonte
