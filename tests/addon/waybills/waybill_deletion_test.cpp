#include "addon/resources/dispatch_dialog.h"
#include "host/erp/fiscal_counters.h"
#include "host/erp/movements.h"
#include "tests/addon/waybills/delivery_office.h"
#include "tests/addon/waybills/save_dialog.h"
#include "tests/support/all_rows.h"
#include "tests/support/books_are_whole.h"

namespace velonte {
namespace {

namespace id = ids::waybill;
namespace trip = ids::dispatch;
namespace box = ids::confirm_operations;

class WaybillDeletion : public DeliveryOffice {
protected:
    // The van FA123BC takes the waybills out on a list, which it returns.
    int SendOut(std::initializer_list<int> waybills) {
        clerk.Open("RunFormDistinte").New().Set(trip::TargaAutomezzo, "FA123BC");
        for (const int number : waybills)
            clerk.Set(trip::BarCode, "02005" + std::to_string(number)).Press(trip::ReadBarcode);
        AnswerStoreOnly(clerk.Save());
        EXPECT_THAT(clerk.Boxes(), IsEmpty());
        return static_cast<int>(clerk.Number(trip::IdDistinta));
    }

    // The clerk finds the waybill and asks to delete it; what the form then says.
    std::vector<std::string> TryToDelete(int waybill) {
        clerk.Open("RunFormBolletteConsegna").Find({{id::IdBolletta, waybill}}).Delete();
        EXPECT_EQ(clerk.Question(), "") << "refused before the question";
        return clerk.Boxes();
    }

    static std::string NextNumberOfB1() { return FiscalSeries::OfReceiptBook("B1", Year).Propose(); }
};

TEST_F(WaybillDeletion, AWaybillThatAListAnInvoiceOrItsReceiptBookRestsOnStaysAndTheBoxSaysWhat) {
    // Each waybill is issued, and then something comes to rest on it.
    const struct {
        const char* what;
        std::function<void(int waybill)> then;
        std::string box;
    } cases[] = {
        {"on a list", [&](int waybill) { SendOut({waybill}); },
         "La bolletta 2005/1 è nella distinta 2005/1: per eliminarla, toglierla prima dalla distinta."},
        // Billed as B.C.2005/000002 by the month's invoicing.
        {"invoiced", [&](int) { RunInvoicing(); },
         "La bolletta 2005/2 è fatturata con la fattura 000001 del 15/03/2005: per eliminarla, annullare "
         "prima la fattura."},
        // Issued as 000003, with 000004 issued after it.
        {"numbered before the last", [&](int) { IssueDelivery(); },
         "La bolletta 2005/3 ha il numero 000003 del bollettario B1, che ha già dato numeri successivi: si "
         "può eliminare solo la bolletta con l'ultimo numero."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int waybill = IssueDelivery();
        c.then(waybill);
        EXPECT_THAT(TryToDelete(waybill), ElementsAre(c.box));
        EXPECT_EQ(clerk.FormMode(), Mode::Browse);
        EXPECT_TRUE(Find<TOrbBollette>(Year, waybill, false));
    }
    EXPECT_EQ(NextNumberOfB1(), "000005");
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// After the trip the list is deleted and its waybills freed; what the outcome recorded stays, and so does
// the delivery that a stored waybill went out again on.
TEST_F(WaybillDeletion, AWaybillThatAnOutcomeDeliveredOrStoredOrThatALaterDeliveryTookStays) {
    const int delivered = IssueDelivery();
    const int stored = IssueDelivery();
    const int list = SendOut({delivered, stored});
    clerk.Open("RunFormConsegne").Find({{trip::IdDistinta, list}}).Edit();
    clerk.Set(trip::Consegnata, 0, true).Set(trip::MotivoGiacenza, 1, "Destinatario assente");
    clerk.Save().Set(box::Stampa, false).Ok();
    ASSERT_THAT(clerk.Boxes(), IsEmpty());
    clerk.Open("RunFormDistinte").Find({{trip::IdDistinta, list}}).Delete().Yes().Yes();
    ASSERT_THAT(clerk.Boxes(), IsEmpty());

    EXPECT_THAT(
        TryToDelete(delivered),
        ElementsAre("La bolletta 2005/1 risulta consegnata il 15/03/2005: non può essere eliminata."));
    EXPECT_THAT(TryToDelete(stored),
                ElementsAre("La bolletta 2005/2 è in giacenza con il numero 1: non può essere eliminata."));

    clerk.New().Press(id::CaricaGiacenza).Pick();
    AnswerNoToEveryQuestion();
    StoreOnly(clerk);
    ASSERT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_THAT(TryToDelete(stored),
                ElementsAre("La bolletta 2005/2 è stata caricata nella bolletta di consegna 2005/3: per "
                            "eliminarla, eliminare prima quella."));
    for (const int waybill : {delivered, stored}) EXPECT_TRUE(Find<TOrbBollette>(Year, waybill, false));
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// 000001 was issued on 14 March and 000002 on the 15th. Each in turn holds the book's last number, goes,
// and gives it back with the date of the one before, until the book of the year is as it began.
TEST_F(WaybillDeletion, TheLastWaybillOfAReceiptBookGivesItsNumberBackAsItGoes) {
    const int first = IssueDelivery("FRANCO", MakeDate(Year, 3, 14));
    const int second = IssueDelivery();
    ASSERT_EQ(NextNumberOfB1(), "000003");

    clerk.Find({{id::IdBolletta, second}}).Delete();
    ASSERT_THAT(clerk.Question(), HasSubstr("eliminazione"));
    clerk.Yes();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_FALSE(Find<TOrbBollette>(Year, second, false));
    const auto counter = Find<ReceiptBookNumberRecord>("B1", Year);
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->LastNumber, 1);
    EXPECT_EQ(counter->LastDate, MakeDate(Year, 3, 14));

    clerk.Find({{id::IdBolletta, first}}).Delete().Yes();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_FALSE(Find<TOrbBollette>(Year, first, false));
    EXPECT_EQ(NextNumberOfB1(), "000001");
    TypeDelivery();
    EXPECT_EQ(clerk.Text(id::Numero), "000001") << "the new delivery is proposed the number given back";
    clerk.Cancel();
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// Picked up on 10 March, or delivered on the 5th and in storage since under number 3: a delivery made
// from it and then deleted gives it back to the picker that offered it.
TEST_F(WaybillDeletion, ADeletedDeliveryGivesBackThePickupOrTheStoredWaybillItWasLoadedFrom) {
    const auto source = [](int number, bool pickup, Date date, double weight) {
        auto waybill = WithKey<TOrbBollette>(Year, number, pickup);
        waybill.Data = date;
        waybill.Porto = "FRANCO";
        waybill.CodiceCliente = "C001";
        waybill.Zona = "MI";
        waybill.Peso = weight;
        return waybill;
    };
    const TOrbBollette pickup = source(7, true, MakeDate(Year, 3, 10), 30);
    Insert(pickup);
    TOrbBollette stored = source(4, false, MakeDate(Year, 3, 5), 20);
    stored.Giacente = true;
    stored.IdGiacenza = 3;
    stored.MotivoGiacenza = "Destinatario assente";
    Insert(stored);

    const struct {
        int command;
        TOrbBollette source;
    } cases[] = {{id::CaricaRitiro, pickup}, {id::CaricaGiacenza, stored}};
    for (const auto& [command, source] : cases) {
        SCOPED_TRACE(command);
        clerk.Open("RunFormBolletteConsegna").New().Press(command).Pick();
        AnswerNoToEveryQuestion();
        StoreOnly(clerk);
        ASSERT_THAT(clerk.Boxes(), IsEmpty());
        const int delivery = static_cast<int>(clerk.Number(id::IdBolletta));
        ASSERT_EQ(
            Find<TOrbBollette>(source.Anno.Get(), source.IdBolletta.Get(), source.Ritiro.Get())->IdBollCons,
            delivery);

        clerk.Delete().Yes();
        EXPECT_THAT(clerk.Boxes(), IsEmpty());
        EXPECT_FALSE(Find<TOrbBollette>(Year, delivery, false));
        const TOrbBollette given =
            Find<TOrbBollette>(source.Anno.Get(), source.IdBolletta.Get(), source.Ritiro.Get()).value();
        EXPECT_EQ(given.AnnoBollCons, 0);
        EXPECT_EQ(given.IdBollCons, 0);
        EXPECT_EQ(given.Giacente, source.Giacente);
        EXPECT_EQ(given.IdGiacenza, source.IdGiacenza) << "its storage number kept";
        EXPECT_EQ(given.MotivoGiacenza, source.MotivoGiacenza);

        clerk.New().Press(command);
        EXPECT_EQ(clerk.Number(id::IdBolletta), source.IdBolletta) << "offered again";
        clerk.Close().Open("RunFormBolletteConsegna").Cancel();
    }
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// A pickup typed by mistake moved its goods in on its save; deleted, it takes its stock movement with it.
TEST_F(WaybillDeletion, AWaybillThatMovedItsGoodsTakesItsStockMovementWithIt) {
    clerk.Open("RunFormBolletteRitiro").New().Set(id::Porto, "FRANCO").Set(id::CodiceCliente, "C001");
    clerk.AddRow(id::ParcelsGrid).Set(id::Segnacollo, 0, "R-1").Set(id::Articolo, 0, "MERCE").No();
    clerk.Save().Set(box::Stampa, false).Ok();
    ASSERT_THAT(clerk.Boxes(), IsEmpty());
    ASSERT_NE(Find<TOrbBollette>(Year, 1, true).value().IdMovMag, 0);
    ASSERT_EQ(All<StockMovementRecord>().size(), 1u);

    clerk.Delete().Yes();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_FALSE(Find<TOrbBollette>(Year, 1, true));
    EXPECT_THAT(All<StockMovementRecord>(), IsEmpty());
    EXPECT_THAT(All<StockMovementLineRecord>(), IsEmpty());
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

}  // namespace
}  // namespace velonte
