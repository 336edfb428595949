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

struct PaidCase {
    int list;
    // Its delivery, and the day that it went out.
    int delivery;
    int day;
    std::string_view paidWith;
    std::string_view cancelFirst;
};

// List 1 goes into F001's invoice 000001 and list 2 into A02's movement 1, dated as the list. Neither takes
// a waybill in, gives one up, or moves one, by any key or command of either form, nor changes its date,
// vehicle, driver or kilometres, and neither can be deleted; its notes and the trip's outcome are written.
// Once its pay is cancelled it is a list like any other.
TEST_F(KeptLists, APaidListKeepsWhatItWasPaidForUntilThePayIsCancelled) {
    InvoiceDrivers(1, 1);
    PayCommissions(2, 2);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    // 33,50 and 22% of it, 7,37.
    const auto invoiceTotal = [] { return All<InvoiceRecord>().at(0).Totals.Total.Get(); };
    const auto movementTotal = [] { return All<AgentMovementRecord>().at(0).Total.Get(); };
    EXPECT_EQ(invoiceTotal(), 40.87);
    EXPECT_EQ(movementTotal(), 75);
    const PaidCase cases[] = {
        {1, 12, 2, "con la fattura 000001 del 15/03/2005", "la fattura con Annullamento Fatture Passive"},
        {2, 14, 9, "con il movimento agenti 1 del 09/03/2005", "le provvigioni con Annullamento Provvigioni"},
    };
    for (const PaidCase& c : cases) {
        const std::string list = "La distinta 2005/" + std::to_string(c.list);
        const std::string kept = HostFormatText(
            "%s è pagata all'autista %s: le sue bollette, la data, l'automezzo, l'autista e i km non si "
            "possono cambiare. Per cambiarli, annullare prima %s.",
            list, c.paidWith, c.cancelFirst);
        const std::vector<std::string> rows = RowsOf(c.list);

        clerk.Open("RunFormDistinte").Find({{IdDistinta, c.list}}).Edit();
        for (const int field :
             {Data, TargaAutomezzo, CodiceAutista, KmIniziali, IdBolletta, AnnoBolletta, Ritiro})
            EXPECT_TRUE(clerk.IsLocked(field)) << c.list << " " << field;
        EXPECT_FALSE(clerk.IsLocked(Annotazioni)) << c.list;
        clerk.DeleteRow(Rows, 1);
        clerk.AddRow(Rows);
        clerk.InsertRow(Rows, 0);
        Scan("0200513");
        clerk.SelectRow(Rows, 0).Press(dispatch_commands::BollettaGiu.id);
        clerk.SelectRow(Rows, 1).Press(dispatch_commands::BollettaSu.id);
        EXPECT_THAT(clerk.Boxes(), ElementsAre(kept, kept, kept, kept, kept, kept)) << c.list;
        EXPECT_EQ(clerk.RowCount(Rows), 2) << c.list;
        clerk.Set(Annotazioni, "Pagata all'autista");
        clerk.Save().Set(ids::confirm_operations::Stampa, false).Ok();
        EXPECT_THAT(clerk.Boxes(), IsEmpty()) << c.list;
        EXPECT_EQ(StoredList(c.list).Annotazioni, "Pagata all'autista") << c.list;
        clerk.Delete();
        EXPECT_THAT(clerk.Boxes(),
                    ElementsAre(list + " è pagata all'autista " + std::string(c.paidWith) +
                                ": per eliminarla, annullare prima " + std::string(c.cancelFirst) + "."))
            << c.list;
        EXPECT_EQ(clerk.Question(), "") << c.list;

        clerk.Open("RunFormConsegne").Find({{IdDistinta, c.list}}).Edit();
        EXPECT_TRUE(clerk.IsLocked(KmFinali)) << c.list;
        clerk.DeleteRow(Rows, 0);
        clerk.AddRow(Rows);
        EXPECT_THAT(clerk.Boxes(), ElementsAre(kept, kept)) << c.list;
        clerk.Set(Consegnata, 0, true).Set(Consegnata, 1, true);
        clerk.Save().Set(ids::confirm_operations::Stampa, false).Ok();
        EXPECT_THAT(clerk.Boxes(), IsEmpty()) << c.list;
        EXPECT_EQ(Stored(2005, c.delivery).ConsEffettiva, MakeDate(2005, 3, c.day)) << c.list;
        EXPECT_EQ(RowsOf(c.list), rows) << c.list;
    }
    EXPECT_THAT(RowsOf(1), ElementsAre("1 2005/12 consegna", "2 2005/16 ritiro"));
    EXPECT_THAT(RowsOf(2), ElementsAre("1 2005/14 consegna", "2 2005/17 ritiro"));
    EXPECT_EQ(invoiceTotal(), 40.87);
    EXPECT_EQ(movementTotal(), 75);

    clerk.Open("RunFormAnnullaFatturaPassiva")
        .Set(ids::purchase_invoice_cancellation::DallaFattura, "1")
        .Set(ids::purchase_invoice_cancellation::AllaFattura, "1")
        .Run();
    clerk.Open("RunFormAnnullaProvvigioni").Run();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    for (const int list : {1, 2}) {
        clerk.Open("RunFormDistinte").Find({{IdDistinta, list}}).Edit().DeleteRow(Rows, 1);
        clerk.Save().Set(ids::confirm_operations::Stampa, false).Ok();
        EXPECT_THAT(clerk.Boxes(), IsEmpty()) << list;
        EXPECT_EQ(RowsOf(list).size(), 1u) << list;
    }
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// The form's lock keeps the runs off a list on the clerk's screen. Had a pay reached it all the same, the
// save would not take its rows from under the pay.
TEST_F(KeptLists, ASaveThatWouldChangeWhatWasPaidIsRefused) {
    PayCommissions(2, 2);
    const int movement = StoredList(2).IdMovAgente;
    clerk.Open("RunFormDistinte").Find({{IdDistinta, 1}}).Edit().DeleteRow(Rows, 1);
    Change(WithKey<TOrbDistinte>(2005, 1), [&](TOrbDistinte& list) { list.IdMovAgente = movement; });
    clerk.Save();
    EXPECT_THAT(
        clerk.Boxes(),
        ElementsAre("La distinta 2005/1 è pagata all'autista con il movimento agenti 1 del 09/03/2005: "
                    "le sue bollette, la data, l'automezzo, l'autista e i km non si possono "
                    "cambiare. Per cambiarli, annullare prima le provvigioni con "
                    "Annullamento Provvigioni."));
    EXPECT_EQ(clerk.FormMode(), Mode::Edit);
    EXPECT_EQ(clerk.RowCount(Rows), 1);
    EXPECT_THAT(RowsOf(1), ElementsAre("1 2005/12 consegna", "2 2005/16 ritiro"));
    EXPECT_EQ(Stored(2005, 16, true).IdDistinta, 1);
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

}  // namespace
}  // namespace velonte
