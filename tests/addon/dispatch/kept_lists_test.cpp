#include "addon/resources/cancellation_dialogs.h"
#include "addon/resources/driver_pay_dialogs.h"
#include "addon/tables/dispatch_row.h"
#include "host/erp/invoice_records.h"
#include "host/erp/movements.h"
#include "tests/addon/dispatch/dispatch_office.h"
#include "tests/support/all_rows.h"
#include "tests/support/books_are_whole.h"

namespace velonte {
namespace {

namespace invoicing = ids::driver_invoicing;
namespace commissions = ids::driver_commissions;

// Two lists of March that went out and came back, ready for the drivers' pay:
//   2005/1 of 02/03, AU01 (agent A01, supplier F001), 1000 to 1100 km, delivery 12 and pickup 16:
//          100 km at 0,30, 2 a delivery, 1,50 a pickup: 33,50
//   2005/2 of 09/03, AU02 (agent A02, supplier F002, fixed 50), 200 to 260 km, delivery 14 and pickup
//          17: 60 km at 0,35, 2,20 a delivery, 1,80 a pickup: 25,00 and the fixed 50
// Delivery 13 waits for a list.
class KeptLists : public DispatchOffice {
protected:
    KeptLists() {
        Put(Pickup(16, "L01"));
        Put(Pickup(17, "L02"));
        List(MakeDate(2005, 3, 2), "AU01", 1000, 1100, {12, 16});
        List(MakeDate(2005, 3, 9), "AU02", 200, 260, {14, 17});
    }

    // The next list, with the delivery and then the pickup of those numbers, as its save leaves it.
    static void List(Date date, std::string_view driver, double kmAtStart, double kmAtEnd,
                     std::pair<int, int> waybills) {
        const int number = TakeNumber(2005, TipoId::SeriesDispatchList, date);
        auto list = WithKey<TOrbDistinte>(2005, number);
        list.Data = date;
        list.TargaAutomezzo = "FA123BC";
        list.CodiceAutista = driver;
        list.KmIniziali = kmAtStart;
        list.KmFinali = kmAtEnd;
        Insert(list);
        int position = 0;
        for (const auto& [waybill, pickup] :
             {std::pair(waybills.first, false), std::pair(waybills.second, true)}) {
            auto row = WithKey<TOrbDistinteRighe>(2005, number, ++position);
            row.AnnoBolletta = 2005;
            row.IdBolletta = waybill;
            row.Ritiro = pickup;
            Insert(row);
            Change(WithKey<TOrbBollette>(2005, waybill, pickup), [&](TOrbBollette& stored) {
                stored.AnnoDistinta = 2005;
                stored.IdDistinta = number;
            });
        }
    }

    // Unposted and unprinted, as the cancellation asks; only the lists from `first` to `last`.
    void InvoiceDrivers(int first, int last) {
        clerk.Open("RunFormFatturazioneDistinte")
            .Set(invoicing::Contabilizzate, false)
            .Set(invoicing::Stampate, false)
            .Set(invoicing::SelezioneDistinte, true)
            .Set(invoicing::DistintaDa, first)
            .Set(invoicing::DistintaA, last)
            .Run();
    }
    void PayCommissions(int first, int last) {
        clerk.Open("RunFormProvvigioniAutisti")
            .Set(commissions::SelezioneDistinte, true)
            .Set(commissions::DistintaDa, first)
            .Set(commissions::DistintaA, last)
            .Run();
    }

    // Each row as its position, waybill and kind.
    static std::vector<std::string> RowsOf(int list) {
        std::vector<std::string> rows;
        for (const auto& row : DetailsOf<TOrbDistinteRighe>(WithKey<TOrbDistinte>(2005, list)))
            rows.push_back(HostFormatText("%s %s/%s %s", row.Posizione, row.AnnoBolletta, row.IdBolletta,
                                          row.Ritiro ? "ritiro" : "consegna"));
        return rows;
    }
    static TOrbDistinte StoredList(int number) { return *Find<TOrbDistinte>(2005, number); }
};

// The runs and their cancellations alone write the links: a 0 typed there would have the next run pay the
// list again, and a number of nothing would leave it never paid.
TEST_F(KeptLists, TheDriversInvoiceAndMovementAreShownAndNeverTyped) {
    InvoiceDrivers(1, 2);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    const auto invoices = All<InvoiceRecord>();
    ASSERT_EQ(invoices.size(), 2u);
    EXPECT_EQ(StoredList(1).IdFattura, invoices[0].Id);

    for (const char* form : {"RunFormDistinte", "RunFormConsegne"}) {
        clerk.Open(form).Find({{IdDistinta, 1}});
        for (const int link : {IdFattura, IdMovAgente}) {
            clerk.Edit();
            EXPECT_TRUE(clerk.IsLocked(link)) << form << " " << link;
            EXPECT_THROW(clerk.Set(link, 0), Refused) << form << " " << link;
            clerk.Cancel().New();
            EXPECT_TRUE(clerk.IsLocked(link)) << form << " " << link;
            EXPECT_THROW(clerk.Set(link, 999), Refused) << form << " " << link;
            clerk.Cancel();
        }
    }
    clerk.Open("RunFormDistinte").Find({{IdDistinta, 1}});
    EXPECT_EQ(clerk.Text(DescriFattura), "000001 del 15/03/2005");

    InvoiceDrivers(1, 2);
    EXPECT_THAT(clerk.Boxes(), ElementsAre("Nessuna distinta da elaborare"));
    EXPECT_EQ(All<InvoiceRecord>().size(), 2u);
    EXPECT_EQ(StoredList(1).IdFattura, invoices[0].Id);
    EXPECT_EQ(StoredList(2).IdFattura, invoices[1].Id);
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

}  // namespace
}  // namespace velonte
