/*
 * Checks how delivery lists turn into drivers' pay, first the bare fee sum and then two forms run
 * as a user would run them, one making purchase invoices and the other agents' movements. The
 * fixture stores waybills and lists, a test sets a form's fields and runs it, and the outcome is
 * read back from the tables, the form's counters, the message boxes and the prints. Each list
 * holds two separate marks, IdFattura and IdMovAgente, which tie it to the document that paid it.
 * The expectations on both marks go through one shared check, so expected sums depend on the
 * figures stored by the fixture's constructor.
 */
#include "addon/dispatch/driver_fee.h"
#include "addon/resources/driver_pay_dialogs.h"
#include "addon/tables/dispatch_row.h"
#include "addon/tables/waybill.h"
#include "host/database/cursor.h"
#include "host/database/record_lock.h"
#include "host/database/rows.h"
#include "host/erp/adm_fault.h"
#include "host/erp/invoices.h"
#include "host/erp/movements.h"
#include "host/forms/layout_chooser.h"
#include "host/forms/toolbar.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

namespace invoicing = ids::driver_invoicing;
namespace commissions = ids::driver_commissions;

// `DriverFee` by hand, with rates of 0,30 a kilometre, 10% of the freight, 1,50 a pickup and 2 a delivery.
TEST(DriverFee, IsWorkedOutFromTheKilometresTheFreightAndTheStops) {
    // The freight share is a percentage, not a fraction: 10 on a freight of 100 gives 10 euro.
    const DriverRates rates{.perKilometre = 0.30, .freightPercent = 10, .perPickup = 1.50, .perDelivery = 2};
    const DriverStop delivery{
        .waybillExists = true, .parcels = 3, .weight = 10.5, .volume = 1, .taxedWeight = 12, .freight = 100};
    const DriverStop pickup{.pickup = true, .waybillExists = true, .parcels = 1, .weight = 2, .freight = 40};
    // The waybill is left unmarked as existing, yet has a freight of 500. Were that freight
    // counted, the fee would be 50 higher than the 2 euro expected for the bare stop.
    const DriverStop lostDelivery{.freight = 500};
    struct Case {
        const char* what;
        double kmAtStart, kmAtEnd;
        std::vector<DriverStop> stops;
        double kilometres, fee;
        int pickups, deliveries;
        long parcels;
        double weight;
    };
    const Case cases[] = {
        {"nothing done", 0, 0, {}, 0, 0, 0, 0, 0, 0},
        {"kilometres only", 1000, 1100, {}, 100, 30, 0, 0, 0, 0},
        // 30 + 10 + 4 + 1,50 + 2
        {"a delivery and a pickup", 1000, 1100, {delivery, pickup}, 100, 47.5, 1, 1, 4, 12.5},
        // The return never read: 0 kilometres, not minus the odometer.
        {"odometer lower on return", 500, 0, {delivery}, 0, 12, 0, 1, 3, 10.5},
        // A waybill that no longer exists: a delivery, with nothing carried and no freight.
        {"a waybill gone", 10, 10, {lostDelivery}, 0, 2, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        // In the third case the kilometres give 100 x 0,30 = 30, the freights 10% of 100 and of
        // 40, the stops 1,50 and 2, together 47,50. Parcels and weight are summed over both kinds
        // of stop: 3 + 1 and 10,5 + 2.
        const DriverFee fee = WorkOutDriverFee(c.kmAtStart, c.kmAtEnd, rates, c.stops);
        EXPECT_DOUBLE_EQ(fee.kilometres, c.kilometres) << c.what;
        // The fee adds up products of decimal fractions that binary numbers can't hold exactly,
        // hence a tolerance far below a cent.
        EXPECT_NEAR(fee.fee, c.fee, 1e-9) << c.what;
        EXPECT_EQ(fee.pickups, c.pickups) << c.what;
        EXPECT_EQ(fee.deliveries, c.deliveries) << c.what;
        EXPECT_EQ(fee.parcels, c.parcels) << c.what;
        EXPECT_DOUBLE_EQ(fee.weight, c.weight) << c.what;
    }
}

// The sample company's drivers: AU01 of agent A01 (supplier F001, no fixed amount) at 0,30 a km, 10% of
// the freight, 1,50 a pickup and 2 a delivery; AU02 of agent A02 (supplier F002, fixed amount 50) at 0,35,
// 8%, 1,80 and 2,20; AU04 with no agent. Lists of March 2005, worked out by hand:
//   2005/1 AU01, 100 km, delivery 12 (freight 100) and pickup 13 (freight 40): 30 + 10 + 4 + 2 + 1,50 = 47,50
//   2005/2 AU01, odometer read lower on return, delivery 14 (freight 193.627 lire, 100 euro) and a waybill
//          gone: 0 + 10 + 2 + 2 = 14
//   2005/3 AU02, 60 km, delivery 15 (freight 50): 21 + 4 + 2,20 = 27,20
//   2005/4 AU04: no agent, so never paid.   2005/5 AU01 of February: outside the period.
class DriverPay : public Office {
protected:
    // The sums expected by the tests below are worked out from these rows, so a changed freight,
    // odometer reading or stop must be followed through to fees, VAT and totals. Waybill 99 on
    // list 2 must stay absent from the waybills, as it stands for the one that is gone.
    DriverPay() {
        Waybill(12, false, 100, "EUR", 3, 10.5);
        Waybill(13, true, 40, "EUR", 1, 2);
        // At 1936,27 lire to the euro, 193.627 lire are exactly 100 euro, so the 10% of this
        // freight comes to 10 euro with no rounding.
        Waybill(14, false, 193627, "ITL", 2, 5);
        Waybill(15, false, 50, "EUR", 1, 1);
        List(1, MakeDate(2005, 3, 2), "AU01", 1000, 1100, {{12, false}, {13, true}});
        List(2, MakeDate(2005, 3, 9), "AU01", 500, 400, {{14, false}, {99, false}});
        List(3, MakeDate(2005, 3, 4), "AU02", 200, 260, {{15, false}});
        List(4, MakeDate(2005, 3, 5), "AU04", 0, 10, {{12, false}});
        List(5, MakeDate(2005, 2, 20), "AU01", 0, 10, {});
    }

    static void Waybill(int number, bool pickup, double freight, std::string_view currency, int parcels,
                        double weight) {
        // The pickup flag is part of the key, next to year and number, so a row of a list must
        // carry the same flag as its waybill to refer to it.
        auto waybill = WithKey<TOrbBollette>(2005, number, pickup);
        waybill.Data = MakeDate(2005, 3, 1);
        waybill.CodiceCliente = "C001";
        waybill.Nolo = freight;
        waybill.Divisa = currency;
        waybill.NumeroColli = parcels;
        waybill.Peso = weight;
        Insert(waybill);
    }
    // Each pair is a waybill's number and whether it is a pickup; the year is 2005 for all of
    // them. Nothing checks that the waybill exists, which lets list 2 name number 99.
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
            // The position is part of the row's key and counts from 1, so the stops of a list get
            // distinct keys in the order given.
            auto row = WithKey<TOrbDistinteRighe>(2005, number, ++position);
            row.AnnoBolletta = 2005;
            row.IdBolletta = waybill;
            row.Ritiro = pickup;
            Insert(row);
        }
    }
    // Looks the list up again at each call, so the marks seen are those stored after the run. The
    // result is dereferenced unchecked: the list must exist.
    static TOrbDistinte StoredList(int number) { return *Find<TOrbDistinte>(2005, number); }

    // Sorted by key, because the tests take invoices by position: the first saved for AU01, the
    // second for AU02.
    static std::vector<InvoiceRecord> Invoices() {
        InvoiceRecord invoice;
        return ReadAll(TableCursor(invoice).OrderByKey(Direction::Ascending), invoice);
    }
    // Each line as its description, or as its description, amount and VAT code.
    static std::vector<std::string> Described(const InvoiceRecord& invoice) {
        std::vector<std::string> described;
        for (const InvoiceLineRecord& line : DetailsOf<InvoiceLineRecord>(invoice)) {
            described.push_back(
                line.Kind == LineKind::Description
                    ? line.Description.Get()
                    : HostFormatText("%s %s %s", line.Description, line.Amount, line.VatCode));
        }
        return described;
    }
    // Key order matters here as it does for the invoices: tests rely on the first movement being
    // that of A01.
    static std::vector<AgentMovementRecord> Movements() {
        AgentMovementRecord movement;
        return ReadAll(TableCursor(movement).OrderByKey(Direction::Ascending), movement);
    }
    // Each line as its date, commission and whether it is invoiced.
    static std::vector<std::string> Described(const AgentMovementRecord& movement) {
        std::vector<std::string> described;
        for (const AgentMovementLineRecord& line : DetailsOf<AgentMovementLineRecord>(movement))
            described.push_back(HostFormatText("%s %s %s", line.Date, line.Commission, line.Invoiced));
        return described;
    }

    // Every list of March is either on a saved document of that driver's, or still due.
    static void ExpectPaid(LongValue TOrbDistinte::*paidBy, const std::map<int, std::string>& partyOf,
                           const std::map<int, std::string>& expected) {
        // Only lists 1 to 4 are looked at. List 4 is in no test's expectations, so each call also
        // checks that the driver with no agent stays unpaid.
        for (int list = 1; list <= 4; ++list) {
            // A mark of 0 means that the list is still due. Any other value has to be the key of a
            // stored document: `at` throws if it isn't, so a mark left behind by a document that
            // was not saved makes the test fail.
            const int document = StoredList(list).*paidBy;
            const auto wanted = expected.find(list);
            EXPECT_EQ(document == 0 ? "" : partyOf.at(document),
                      wanted == expected.end() ? "" : wanted->second)
                << "list " << list;
        }
    }
    // Takes list number to supplier, with unpaid lists simply left out; an empty map therefore
    // demands that none of the four lists is marked.
    static void ExpectInvoiced(const std::map<int, std::string>& expected) {
        std::map<int, std::string> supplierOf;
        for (const InvoiceRecord& invoice : Invoices()) supplierOf[invoice.Id] = invoice.Party;
        ExpectPaid(&TOrbDistinte::IdFattura, supplierOf, expected);
    }
    static void ExpectCommissioned(const std::map<int, std::string>& expected) {
        std::map<int, std::string> agentOf;
        for (const AgentMovementRecord& movement : Movements()) agentOf[movement.Id] = movement.Agent;
        ExpectPaid(&TOrbDistinte::IdMovAgente, agentOf, expected);
    }

    // Both openers return the clerk, so settings and the run can be chained. Most tests leave the
    // period as the form offers it, and their results hold only while that period takes in 2 to 9
    // March and leaves out 20 February.
    Clerk& Invoicing() { return clerk.Open("RunFormFatturazioneDistinte"); }
    Clerk& Commissions() { return clerk.Open("RunFormProvvigioniAutisti"); }
};

TEST_F(DriverPay, EachDriverGetsOnePurchaseInvoiceWithALineForEachListAndTheAgentsFixedAmountOnce) {
    // Printing is switched off here because the form prints unless told otherwise.
    Invoicing().Set(invoicing::Stampate, false).Run();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    const auto invoices = Invoices();
    // Has to stop the test when it fails, since the lines below index both invoices.
    ASSERT_EQ(invoices.size(), 2);
    EXPECT_EQ(invoices[0].Party, "F001");
    EXPECT_THAT(Described(invoices[0]),
                ElementsAre("Dist.2005/1 del 02/03/2005", "Compenso autista 47,50 22",
                            "Dist.2005/2 del 09/03/2005", "Compenso autista 14,00 22"));
    // 61,50 and 22% of it
    EXPECT_EQ(invoices[0].Totals.Taxable, 61.50);
    EXPECT_EQ(invoices[0].Totals.Total, 75.03);
    EXPECT_EQ(invoices[1].Party, "F002");
    // The fixed amount comes before the first list's lines. F001 has none, and its invoice has no
    // such line at all rather than one of zero.
    EXPECT_THAT(Described(invoices[1]),
                ElementsAre("Importo fisso autista 50,00 22", "Dist.2005/3 del 04/03/2005",
                            "Compenso autista 27,20 22"));
    // 50 + 27,20 = 77,20 taxable; 22% of it is 16,984, so 16,98, and the total 94,18.
    EXPECT_EQ(invoices[1].Totals.Total, 94.18);
    for (const InvoiceRecord& invoice : invoices) {
        EXPECT_TRUE(invoice.Issued);
        EXPECT_TRUE(invoice.Posted);
        // Both invoices get number 1: each supplier's numbers are counted on their own, and
        // neither has an earlier invoice.
        EXPECT_EQ(invoice.SupplierNumber, "1");
        EXPECT_EQ(invoice.SupplierDate, invoice.Date);
    }
    ExpectInvoiced({{1, "F001"}, {2, "F001"}, {3, "F002"}});
    EXPECT_EQ(clerk.Number(invoicing::TotaleFattureGenerate), 2);
    // Three, not four: the list passed over for want of an agent is not counted.
    EXPECT_EQ(clerk.Number(invoicing::TotaleDistinteFatturate), 3);
}

TEST_F(DriverPay, TheFeeLineTellsWhatTheDriverDid) {
    Invoicing().Set(invoicing::Stampate, false).Run();
    const auto lines = DetailsOf<InvoiceLineRecord>(Invoices()[0]);
    ASSERT_EQ(lines.size(), 4);
    // Each list takes two lines, its description and then its fee, so the fees of an invoice with
    // no fixed amount are at 1 and 3.
    const InvoiceLineRecord& first = lines[1];
    EXPECT_EQ(first.Kilometres, 100);
    EXPECT_EQ(first.Pickups, 1);
    EXPECT_EQ(first.Deliveries, 1);
    EXPECT_EQ(first.Parcels, 4);
    EXPECT_EQ(first.Weight, 12.5);
    EXPECT_EQ(first.Reference, "02/03/2005 1");
    // The return never read, and a waybill gone: no kilometres, two deliveries, only one carried.
    const InvoiceLineRecord& second = lines[3];
    EXPECT_EQ(second.Kilometres, 0);
    EXPECT_EQ(second.Deliveries, 2);
    EXPECT_EQ(second.Parcels, 2);
}

TEST_F(DriverPay, TheSuppliersNumberFollowsTheHighestOfTheYear) {
    const auto earlier = [](int id, Date date, std::string_view number) {
        auto invoice = WithKey<InvoiceRecord>(id);
        invoice.Kind = InvoiceKind::PurchaseInvoice;
        invoice.PartyType = PartyKind::Supplier;
        invoice.Party = "F001";
        invoice.Date = date;
        invoice.SupplierNumber = number;
        Insert(invoice);
    };
    // The highest number is neither on the latest invoice nor the greatest as text, where "7"
    // would come after "12". The 30 belongs to 2004 and must not count, so the next number is 13.
    earlier(900, MakeDate(2005, 1, 20), "12");
    earlier(901, MakeDate(2005, 2, 1), "7");
    earlier(902, MakeDate(2004, 12, 30), "30");
    Invoicing().Set(invoicing::Stampate, false).Run();
    // Reached through the list's mark, not by position, as the three earlier invoices are in the
    // same table.
    EXPECT_EQ(Find<InvoiceRecord>(StoredList(1).IdFattura.Get())->SupplierNumber, "13");
    EXPECT_EQ(Find<InvoiceRecord>(StoredList(3).IdFattura.Get())->SupplierNumber, "1");
}

// The list of the driver with no agent is due still, and passed over again.
TEST_F(DriverPay, AListIsPaidOnlyOnce) {
    Invoicing().Set(invoicing::Stampate, false).Run();
    // Runs the same open form a second time. The counter then shows 0 while two invoices are
    // stored, so it tells what the latest run did and isn't carried over from the one before.
    clerk.Run();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(Invoices().size(), 2);
    EXPECT_EQ(clerk.Number(invoicing::TotaleFattureGenerate), 0);
    ExpectInvoiced({{1, "F001"}, {2, "F001"}, {3, "F002"}});
}

TEST_F(DriverPay, APeriodWithNoListSaysSo) {
    Commissions().Set(commissions::DallaData, "01/04/2005").Set(commissions::AllaData, "30/04/2005").Run();
    EXPECT_THAT(clerk.Boxes(), ElementsAre("Nessuna distinta da elaborare"));
}

TEST_F(DriverPay, EachInvoiceIsPrintedAsItIsSaved) {
    // Leaves the printing option as the form offers it, which is on.
    Invoicing().Run();
    const auto printed = clerk.Printed();
    ASSERT_EQ(printed.size(), 2);
    EXPECT_THAT(printed[0].html, HasSubstr("Autotrasporti Ferrandi Ettore"));
    EXPECT_THAT(printed[0].html, HasSubstr("Dist.2005/2 del 09/03/2005"));
    EXPECT_THAT(printed[0].html, HasSubstr("75,03"));
    EXPECT_THAT(printed[1].html, HasSubstr("Trasporti Galbusi Nadia"));
    EXPECT_THAT(printed[1].html, HasSubstr("94,18"));

    // The purchase invoices print the last one again on the same layout, but not while it is edited.
    clerk.Open(RunFormFattureAcquisto).Edit();
    EXPECT_TRUE(clerk.IsLocked(commands::Print));
    clerk.Cancel().Press(commands::ChooseLayout);
    EXPECT_EQ(clerk.Text(CLayoutChooserDlg::LayoutControl), "Fattura di acquisto");
    // Just one print is returned, so the two already read from the run are not handed over again.
    const auto again = clerk.Ok().Press(commands::Print).Printed();
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again[0].layout, "report\\FatturaAcquisto.wrm");
    // Compared with the second print, since the purchase invoices open on the last one saved, that
    // of F002.
    EXPECT_EQ(again[0].html, printed[1].html);
}

TEST_F(DriverPay, ATrialPrintsTheInvoicesAndKeepsNothing) {
    // Ticking the trial alone clears the issued and posted flags and locks the printing choice,
    // before anything is run.
    Invoicing().Set(invoicing::FatturazioneDiProva, true);
    EXPECT_FALSE(clerk.Flag(invoicing::Emesse));
    EXPECT_FALSE(clerk.Flag(invoicing::Contabilizzate));
    EXPECT_TRUE(clerk.IsLocked(invoicing::Stampate));
    clerk.Run();
    EXPECT_THAT(clerk.Question(), HasSubstr("fatturazione di prova"));
    clerk.Yes();
    const auto printed = clerk.Printed();
    ASSERT_EQ(printed.size(), 2);
    EXPECT_THAT(printed[0].html, HasSubstr("Fattura di prova"));
    EXPECT_THAT(printed[0].html, HasSubstr("47,50"));
    EXPECT_THAT(Invoices(), IsEmpty());
    // The lists stay due after a trial, so a real run can still invoice them.
    ExpectInvoiced({});
    // Counts the invoices worked out and printed, although the table holds none.
    EXPECT_EQ(clerk.Number(invoicing::TotaleFattureGenerate), 2);
}

TEST_F(DriverPay, ATrialAnsweredNoDoesNothing) {
    Invoicing().Set(invoicing::FatturazioneDiProva, true).Run();
    clerk.No();
    EXPECT_THAT(clerk.Printed(), IsEmpty());
    EXPECT_EQ(clerk.Number(invoicing::TotaleFattureGenerate), 0);
}

TEST_F(DriverPay, RangesNarrowTheLists) {
    Invoicing()
        .Set(invoicing::Stampate, false)
        .Set(invoicing::SelezioneAutisti, true)
        .Set(invoicing::AutistaDa, "AU02")
        .Set(invoicing::AutistaA, "AU04")
        .Run();
    ExpectInvoiced({{3, "F002"}});
    // Clearing the choice empties its fields and locks them, so the old driver range can't narrow
    // the next run.
    clerk.Set(invoicing::SelezioneAutisti, false);
    EXPECT_EQ(clerk.Text(invoicing::AutistaDa), "");
    EXPECT_TRUE(clerk.IsLocked(invoicing::AutistaDa));
    clerk.Set(invoicing::SelezioneDistinte, true)
        .Set(invoicing::DistintaDa, 2)
        .Set(invoicing::DistintaA, 2)
        .Run();
    // List 1 is of the same driver and still due, but lies outside the range 2 to 2. List 3 keeps
    // its mark from the first run.
    ExpectInvoiced({{2, "F001"}, {3, "F002"}});
}

TEST_F(DriverPay, AnIncompleteRangeIsReportedAndNothingIsRead) {
    Invoicing()
        .Set(invoicing::SelezioneAutisti, true)
        .Set(invoicing::AutistaDa, "AU01")
        .Set(invoicing::SelezioneDistinte, true)
        .Run();
    // The driver range lacks its end and the list range lacks both; the two complaints share one
    // box, a line each.
    EXPECT_THAT(clerk.Boxes(), ElementsAre("Autisti non selezionati\nDistinte non selezionate"));
    EXPECT_THAT(Invoices(), IsEmpty());
}

TEST_F(DriverPay, AListLockedByAColleagueEndsTheRunAndTheInvoiceBeforeItIsSaved) {
    // The lock lasts as long as this variable, so it must stay in scope until the run is over.
    const auto colleague = RecordLock::TryAcquire(WithKey<TOrbDistinte>(2005, 2));
    ASSERT_TRUE(colleague);
    Invoicing().Set(invoicing::Stampate, false).Run();
    EXPECT_THAT(clerk.Boxes(),
                ElementsAre(HasSubstr("La distinta 2005/2 del 09/03/2005 è bloccata da un altro utente")));
    // List 3 is left due although it isn't locked and is dated before list 2: lists are taken
    // driver by driver, and the run ends at the locked one before it gets to AU02.
    ExpectInvoiced({{1, "F001"}});
    ASSERT_EQ(Invoices().size(), 1);
    EXPECT_EQ(Invoices()[0].Totals.Taxable, 47.50);
}

TEST_F(DriverPay, AnInvoiceThatCannotBeSavedTakesItsMarksAlongIsNotPrintedAndIsNotCounted) {
    // The last argument lets one save through before the fault strikes, so F001's invoice is
    // stored and F002's is not.
    const AdmFault secondFails(AdmObjectId::PurchaseDocument, AdmStep::Save, 1);
    Invoicing().Run();
    ExpectInvoiced({{1, "F001"}, {2, "F001"}});
    EXPECT_EQ(clerk.Printed().size(), 1);
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("Errore fatale")));
    EXPECT_EQ(clerk.Number(invoicing::TotaleFattureGenerate), 1);
    // Lists 1 and 2 only: list 3 was already on the invoice that failed, and is neither marked nor
    // counted.
    EXPECT_EQ(clerk.Number(invoicing::TotaleDistinteFatturate), 2);
}

TEST_F(DriverPay, ARunThatGetsNoPurchaseObjectSaysSo) {
    const AdmFault unavailable(AdmObjectId::PurchaseDocument, AdmStep::Create);
    Invoicing().Run();
    EXPECT_THAT(clerk.Boxes(),
                ElementsAre(testing::AllOf(HasSubstr("non è disponibile"), HasSubstr("Errore fatale"))));
    ExpectInvoiced({});
}

// The form shows the run's progress twice as an invoice starts and once for each list, so the fourth
// refresh comes while the second list is being added.
TEST_F(DriverPay, StopEndsTheRunBeforeTheNextListAndSavesTheInvoiceSoFar) {
    // The 4 is the refresh at which Stop is pressed: 1 and 2 as the invoice starts, 3 for list 1,
    // 4 for list 2. List 2 is still finished and saved with the invoice, while list 3 is not
    // begun.
    Invoicing().Set(invoicing::Stampate, false).Run(4);
    ExpectInvoiced({{1, "F001"}, {2, "F001"}});
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
}

TEST_F(DriverPay, EachDriverGetsOneAgentsMovementWithALineForEachList) {
    Commissions().Run();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    const auto movements = Movements();
    ASSERT_EQ(movements.size(), 2);
    EXPECT_EQ(movements[0].Agent, "A01");
    // The movement bears the date of its first list, 2 March, not that of the last.
    EXPECT_EQ(movements[0].Date, MakeDate(2005, 3, 2));
    EXPECT_THAT(Described(movements[0]), ElementsAre("02/03/2005 47,50 No", "09/03/2005 14,00 No"));
    EXPECT_EQ(movements[0].Total, 61.50);
    EXPECT_EQ(movements[1].Agent, "A02");
    // The fixed amount is a line of its own ahead of the fees, dated as the first list.
    EXPECT_THAT(Described(movements[1]), ElementsAre("04/03/2005 50,00 No", "04/03/2005 27,20 No"));
    ExpectCommissioned({{1, "A01"}, {2, "A01"}, {3, "A02"}});
    EXPECT_EQ(clerk.Number(commissions::TotaleMovimentiGenerati), 2);
    EXPECT_EQ(clerk.Number(commissions::TotaleDistinteFatturate), 3);
}

// An agent on the payroll gets no purchase invoice, but his commissions all the same; and a list that
// is on a purchase invoice already says so on its commission.
TEST_F(DriverPay, CommissionsDoNotCareForPurchaseInvoices) {
    ASSERT_TRUE(Change(WithKey<AgentRecord>("A02"), [](AgentRecord& agent) { agent.IsEmployee = true; }));
    Invoicing().Set(invoicing::Stampate, false).Run();
    ExpectInvoiced({{1, "F001"}, {2, "F001"}});
    // The invoicing form is closed before the other one is opened on the same clerk.
    clerk.Close();
    Commissions().Run();
    // Lists 1 and 2 have both marks now: being invoiced doesn't keep a list from its commission.
    // A02's lists show No because the employee got no invoice.
    EXPECT_THAT(Described(Movements()[0]), ElementsAre("02/03/2005 47,50 Sì", "09/03/2005 14,00 Sì"));
    EXPECT_THAT(Described(Movements()[1]), ElementsAre("04/03/2005 50,00 No", "04/03/2005 27,20 No"));
}

TEST_F(DriverPay, AMovementThatCannotBeSavedTakesItsMarksAlong) {
    // With no count given, the very first save fails. A single box and no movement for A02 either
    // show that the run stops there and doesn't go on to the next driver.
    const AdmFault firstFails(AdmObjectId::AgentMovement, AdmStep::Save);
    Commissions().Run();
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("Errore fatale")));
    EXPECT_THAT(Movements(), IsEmpty());
    ExpectCommissioned({});
    EXPECT_EQ(clerk.Number(commissions::TotaleMovimentiGenerati), 0);
}

TEST_F(DriverPay, CommissionsReportAnIncompleteRange) {
    // Here only the upper end is given, and an open lower end isn't taken to mean from the first
    // list on.
    Commissions().Set(commissions::SelezioneDistinte, true).Set(commissions::DistintaA, 3).Run();
    EXPECT_THAT(clerk.Boxes(), ElementsAre("Distinte non selezionate"));
    EXPECT_THAT(Movements(), IsEmpty());
}

}  // namespace
}  // namespace velonte
