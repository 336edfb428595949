#include <set>

#include "addon/resources/cancellation_dialogs.h"
#include "addon/resources/driver_pay_dialogs.h"
#include "addon/tables/dispatch_list.h"
#include "addon/tables/dispatch_row.h"
#include "addon/tables/numbering.h"
#include "addon/tables/waybill.h"
#include "host/database/cursor.h"
#include "host/database/rows.h"
#include "host/erp/fiscal_counters.h"
#include "host/erp/invoices.h"
#include "host/erp/journal.h"
#include "host/erp/movements.h"
#include "host/erp/open_items.h"
#include "tests/support/books_are_whole.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

namespace invoicing = ids::driver_invoicing;
namespace commissions = ids::driver_commissions;
namespace invoiceCancellation = ids::purchase_invoice_cancellation;
namespace commissionCancellation = ids::commission_cancellation;

using testing::ElementsAreArray;

// A month of two drivers of the sample company, paid, cancelled and paid again.
//   AU01, agent A01, supplier F001, no fixed amount: 0,30 a km, 10% of the freight, 1,50 a pickup, 2 a
//   delivery
//     2005/1 of 02/03, 1000 to 1100 km, delivery 12 (freight 100) and pickup 13 (freight 40):
//            30 + 14 + 2 + 1,50 = 47,50
//     2005/2 of 09/03, 300 to 360 km, delivery 14 (freight 50): 18 + 5 + 2 = 25,00
//   AU02, agent A02, supplier F002, fixed amount 50: 0,35 a km, 8%, 1,80 a pickup, 2,20 a delivery
//     2005/3 of 04/03, 200 to 260 km, delivery 15 (freight 50): 21 + 4 + 2,20 = 27,20
// F001's invoice: 72,50 and 22% of it, 15,95: 88,45. F002's: 50 + 27,20 = 77,20 and 16,98: 94,18.
class DriverPayStory : public Office {
protected:
    DriverPayStory() {
        Waybill(12, false, 100);
        Waybill(13, true, 40);
        Waybill(14, false, 50);
        Waybill(15, false, 50);
        List(1, MakeDate(2005, 3, 2), "AU01", 1000, 1100, {{12, false}, {13, true}});
        List(2, MakeDate(2005, 3, 9), "AU01", 300, 360, {{14, false}});
        List(3, MakeDate(2005, 3, 4), "AU02", 200, 260, {{15, false}});
        auto lists = WithKey<TOrbIdentificatori>(2005, TipoId::SeriesDispatchList);
        lists.UltimoNumero = 3;
        Insert(lists);
    }

    static void Waybill(int number, bool pickup, double freight) {
        auto waybill = WithKey<TOrbBollette>(2005, number, pickup);
        waybill.Data = MakeDate(2005, 3, 1);
        waybill.CodiceCliente = "C001";
        waybill.Nolo = freight;
        waybill.Divisa = "EUR";
        waybill.NumeroColli = 1;
        waybill.Peso = 1;
        Insert(waybill);
    }
    static void List(int number, Date date, std::string_view driver, double kmAtStart, double kmAtEnd,
                     const std::vector<std::pair<int, bool>>& waybills) {
        auto list = WithKey<TOrbDistinte>(2005, number);
        list.Data = date;
        list.CodiceAutista = driver;
        list.KmIniziali = kmAtStart;
        list.KmFinali = kmAtEnd;
        Insert(list);
        int position = 0;
        for (const auto& [waybill, pickup] : waybills) {
            auto row = WithKey<TOrbDistinteRighe>(2005, number, ++position);
            row.AnnoBolletta = 2005;
            row.IdBolletta = waybill;
            row.Ritiro = pickup;
            Insert(row);
        }
    }

    template <class Row>
    static std::vector<Row> All() {
        Row row;
        return ReadAll(TableCursor(row).OrderByKey(Direction::Ascending), row);
    }
    // The documents that rows of that table belong to, as their field names them. The table is named, as a
    // field of a base would name the base's.
    template <class Row>
    static std::set<int> Owners(LongValue Row::*owner) {
        std::set<int> owners;
        for (const Row& row : All<Row>()) {
            if (row.*owner != 0) owners.insert(row.*owner);
        }
        return owners;
    }
    template <class Document>
    static std::set<int> Ids() {
        std::set<int> ids;
        for (const Document& document : All<Document>()) ids.insert(document.Id);
        return ids;
    }

    // Each invoice as its number, date, supplier, supplier's number and total, then its lines.
    static std::vector<std::string> InvoicesAsWritten() {
        std::vector<std::string> written;
        for (const InvoiceRecord& invoice : All<InvoiceRecord>()) {
            written.push_back(HostFormatText("%s %s %s n.%s %s", invoice.Number, invoice.Date, invoice.Party,
                                             invoice.SupplierNumber, invoice.Totals.Total));
            for (const InvoiceLineRecord& line : DetailsOf<InvoiceLineRecord>(invoice)) {
                written.push_back(line.Kind == LineKind::Description
                                      ? line.Description.Get()
                                      : HostFormatText("  %s %s", line.Description, line.Amount));
            }
        }
        return written;
    }
    // Each movement as its year, number, agent, date and total, then its lines.
    static std::vector<std::string> MovementsAsWritten() {
        std::vector<std::string> written;
        for (const AgentMovementRecord& movement : All<AgentMovementRecord>()) {
            written.push_back(HostFormatText("%s/%s %s %s %s", movement.Year, movement.Number, movement.Agent,
                                             movement.Date, movement.Total));
            for (const AgentMovementLineRecord& line : DetailsOf<AgentMovementLineRecord>(movement))
                written.push_back(HostFormatText("  %s %s", line.Date, line.Commission));
        }
        return written;
    }

    // The party of the document that paid each list, or "" while it is due.
    template <class Document>
    static std::vector<std::string> PaidBy(LongValue TOrbDistinte::*mark, StringValue Document::*party) {
        std::vector<std::string> paidBy;
        for (const TOrbDistinte& list : All<TOrbDistinte>()) {
            const auto document =
                list.*mark == 0 ? std::nullopt : Find<Document>(static_cast<int>(list.*mark));
            paidBy.push_back(document ? ((*document).*party).Get() : list.*mark == 0 ? "" : "gone");
        }
        return paidBy;
    }

    // Every list is on one invoice that is there, every invoice pays lists, and nothing of an invoice
    // outlives it: lines, VAT summary, instalments, entry and open item.
    static void ExpectInvoiceBooksAgree() {
        const std::set<int> invoices = Ids<InvoiceRecord>();
        EXPECT_EQ(Owners<TOrbDistinte>(&TOrbDistinte::IdFattura), invoices);
        EXPECT_EQ(Owners<InvoiceLineRecord>(&InvoiceLineRecord::Id), invoices);
        EXPECT_EQ(Owners<InvoiceVatRecord>(&InvoiceVatRecord::Id), invoices);
        EXPECT_EQ(Owners<InvoiceInstalmentRecord>(&InvoiceInstalmentRecord::Id), invoices);
        EXPECT_THAT(Owners<JournalEntryRecord>(&JournalEntryRecord::InvoiceId), IsEmpty()) << "not posted";
        for (const int owner : Owners<OpenItemRecord>(&OpenItemRecord::InvoiceId))
            EXPECT_TRUE(invoices.contains(owner));
    }
    static void ExpectMovementBooksAgree() {
        const std::set<int> movements = Ids<AgentMovementRecord>();
        EXPECT_EQ(Owners<TOrbDistinte>(&TOrbDistinte::IdMovAgente), movements);
        EXPECT_EQ(Owners<AgentMovementLineRecord>(&AgentMovementLineRecord::Id), movements);
    }

    // Unposted, for a posted invoice is no longer cancelled.
    Clerk& Invoice() {
        return clerk.Open("RunFormFatturazioneDistinte")
            .Set(invoicing::Contabilizzate, false)
            .Set(invoicing::Stampate, false)
            .Run();
    }
};

TEST_F(DriverPayStory, CancelledInvoicesComeBackTheSameUnderTheSameNumbers) {
    Invoice();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    const std::vector<std::string> invoices = InvoicesAsWritten();
    EXPECT_THAT(invoices, ElementsAre("000001 15/03/2005 F001 n.1 88,45",  //
                                      "Dist.2005/1 del 02/03/2005", "  Compenso autista 47,50",
                                      "Dist.2005/2 del 09/03/2005", "  Compenso autista 25,00",
                                      "000002 15/03/2005 F002 n.1 94,18",  //
                                      "  Importo fisso autista 50,00", "Dist.2005/3 del 04/03/2005",
                                      "  Compenso autista 27,20"));
    EXPECT_THAT(PaidBy(&TOrbDistinte::IdFattura, &InvoiceRecord::Party), ElementsAre("F001", "F001", "F002"));
    ExpectInvoiceBooksAgree();
    const InvoiceRecord first = All<InvoiceRecord>().at(0);
    clerk.Close();

    clerk.Open("RunFormAnnullaFatturaPassiva")
        .Set(invoiceCancellation::DallaFattura, "1")
        .Set(invoiceCancellation::AllaFattura, "2")
        .Run();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.Number(invoiceCancellation::TotaleFattureAnnullate), 2);
    EXPECT_EQ(clerk.Number(invoiceCancellation::TotaleDistinteRiaperte), 3);
    EXPECT_THAT(InvoicesAsWritten(), IsEmpty());
    EXPECT_THAT(PaidBy(&TOrbDistinte::IdFattura, &InvoiceRecord::Party), ElementsAre("", "", ""));
    ExpectInvoiceBooksAgree();
    EXPECT_EQ(FiscalSeries::OfVatRegister(first.Register.Get(), 2005).Propose(), first.Number.Get());
    clerk.Close();

    Invoice();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_THAT(InvoicesAsWritten(), ElementsAreArray(invoices));
    EXPECT_THAT(PaidBy(&TOrbDistinte::IdFattura, &InvoiceRecord::Party), ElementsAre("F001", "F001", "F002"));
    ExpectInvoiceBooksAgree();
}

// The purchase register ACQ has no holes: F001's invoice 000001 stays while F002's 000002 is there, and
// the box says where to start.
TEST_F(DriverPayStory, OnlyTheLastPurchaseInvoiceOfTheRegisterIsCancelled) {
    Invoice();
    ASSERT_THAT(clerk.Boxes(), IsEmpty());
    clerk.Close();

    clerk.Open("RunFormAnnullaFatturaPassiva")
        .Set(invoiceCancellation::DallaFattura, "1")
        .Set(invoiceCancellation::AllaFattura, "1")
        .Run();
    EXPECT_THAT(
        clerk.Boxes(),
        ElementsAre("Il documento 000001 non può essere eliminato: il registro IVA ACQ del 2005 ha già "
                    "dato il numero 000002. Annullare prima i documenti dal 000002 in poi."));
    EXPECT_EQ(clerk.Number(invoiceCancellation::TotaleFattureAnnullate), 0);
    EXPECT_EQ(clerk.Number(invoiceCancellation::TotaleDistinteRiaperte), 0);
    EXPECT_THAT(PaidBy(&TOrbDistinte::IdFattura, &InvoiceRecord::Party), ElementsAre("F001", "F001", "F002"));
    ExpectInvoiceBooksAgree();
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// A colleague at work on 20 March pays AU01. The clerk, still on the 15th, pays the drivers: F002's
// invoice of the 15th would come after F001's of the 20th, so the run says so and makes nothing.
TEST_F(DriverPayStory, ADriversRunDatedBeforeTheRegistersLastInvoiceIsRefusedBeforeItMakesAny) {
    Clerk twentieth(On(MakeDate(2005, 3, 20)));
    twentieth.Open("RunFormFatturazioneDistinte")
        .Set(invoicing::Contabilizzate, false)
        .Set(invoicing::Stampate, false)
        .Set(invoicing::SelezioneAutisti, true)
        .Set(invoicing::AutistaDa, "AU01")
        .Set(invoicing::AutistaA, "AU01")
        .Run();
    ASSERT_THAT(twentieth.Boxes(), IsEmpty());
    ASSERT_THAT(PaidBy(&TOrbDistinte::IdFattura, &InvoiceRecord::Party), ElementsAre("F001", "F001", ""));

    Invoice();
    EXPECT_THAT(clerk.Boxes(),
                ElementsAre("Un documento del 15/03/2005 non può avere un numero del registro IVA "
                            "ACQ del 2005: l'ultimo, 000001, è del 20/03/2005."));
    EXPECT_EQ(clerk.Number(invoicing::TotaleFattureGenerate), 0);
    EXPECT_THAT(PaidBy(&TOrbDistinte::IdFattura, &InvoiceRecord::Party), ElementsAre("F001", "F001", ""));
    EXPECT_EQ(All<InvoiceRecord>().size(), 1);
    ExpectInvoiceBooksAgree();
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

TEST_F(DriverPayStory, CancelledCommissionsComeBackTheSame) {
    clerk.Open("RunFormProvvigioniAutisti").Run();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    const std::vector<std::string> movements = MovementsAsWritten();
    EXPECT_THAT(movements,
                ElementsAre("2005/1 A01 02/03/2005 72,50", "  02/03/2005 47,50", "  09/03/2005 25,00",
                            "2005/2 A02 04/03/2005 77,20", "  04/03/2005 50,00", "  04/03/2005 27,20"));
    EXPECT_THAT(PaidBy(&TOrbDistinte::IdMovAgente, &AgentMovementRecord::Agent),
                ElementsAre("A01", "A01", "A02"));
    ExpectMovementBooksAgree();
    clerk.Close();

    clerk.Open("RunFormAnnullaProvvigioni").Run();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.Number(commissionCancellation::TotaleMovimentiAnnullati), 2);
    EXPECT_EQ(clerk.Number(commissionCancellation::TotaleDistinteRiaperte), 3);
    EXPECT_THAT(MovementsAsWritten(), IsEmpty());
    EXPECT_THAT(PaidBy(&TOrbDistinte::IdMovAgente, &AgentMovementRecord::Agent), ElementsAre("", "", ""));
    ExpectMovementBooksAgree();
    clerk.Close();

    clerk.Open("RunFormProvvigioniAutisti").Run();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_THAT(MovementsAsWritten(), ElementsAreArray(movements));
    EXPECT_THAT(PaidBy(&TOrbDistinte::IdMovAgente, &AgentMovementRecord::Agent),
                ElementsAre("A01", "A01", "A02"));
    ExpectMovementBooksAgree();
}

}  // namespace
}  // namespace velonte
