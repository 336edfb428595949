#include "addon/resources/confirm_operations_dialog.h"
#include "addon/resources/dispatch_dialog.h"
#include "addon/resources/invoicing_dialog.h"
#include "addon/resources/waybill_dialog.h"
#include "addon/tables/driver.h"
#include "addon/tables/line.h"
#include "addon/tables/numbering.h"
#include "addon/tables/registration.h"
#include "addon/tables/vehicle.h"
#include "addon/tables/waybill.h"
#include "addon/tables/waybill_charge.h"
#include "addon/tables/waybill_parcel.h"
#include "addon/waybills/waybill_numbering.h"
#include "host/erp/core_tables.h"
#include "host/erp/document_records.h"
#include "host/erp/fiscal_counters.h"
#include "host/erp/invoice_records.h"
#include "host/forms/toolbar.h"
#include "host/values/format.h"
#include "host/values/numbers.h"
#include "tests/addon/masters/printed_words.h"
#include "tests/addon/waybills/save_dialog.h"
#include "tests/support/all_rows.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

namespace id = ids::waybill;
using enum TipoId;

constexpr int Year = 2005;

// The sample company as the program makes it for a user, on 15 March 2005: from 11 to 14 March, 13
// deliveries and 6 pickups stored but not issued, three of the pickups delivered since.
class SampleWaybills : public Office {
protected:
    SampleWaybills() : Office(Company::SampleWithRecentWork) {}

    static std::vector<TOrbBollette> Kind(bool pickups) {
        std::vector<TOrbBollette> kind;
        for (const TOrbBollette& waybill : All<TOrbBollette>())
            if (waybill.Ritiro == pickups) kind.push_back(waybill);
        return kind;
    }
};

TEST_F(SampleWaybills, FourDaysOfWorkAreStoredButNotIssued) {
    const auto deliveries = Kind(false);
    const auto pickups = Kind(true);
    ASSERT_EQ(deliveries.size(), 13);
    ASSERT_EQ(pickups.size(), 6);

    std::map<Date, int> perDay;
    std::set<std::string> customers, zones;
    for (const TOrbBollette& waybill : All<TOrbBollette>()) {
        ++perDay[*waybill.Data.Get()];
        customers.insert(waybill.CodiceCliente.Get());
        zones.insert(waybill.Zona.Get());
        EXPECT_FALSE(waybill.Emessa) << WaybillNumber(waybill);
        EXPECT_EQ(waybill.Numero, "") << WaybillNumber(waybill);
        EXPECT_EQ(waybill.IdMovMag, 0) << WaybillNumber(waybill);
        EXPECT_EQ(waybill.IdFattura, 0) << WaybillNumber(waybill);
    }
    EXPECT_EQ(perDay, (std::map<Date, int>{{MakeDate(Year, 3, 11), 5},
                                           {MakeDate(Year, 3, 12), 5},
                                           {MakeDate(Year, 3, 13), 4},
                                           {MakeDate(Year, 3, 14), 5}}));
    EXPECT_EQ(customers.size(), 8);
    EXPECT_GE(zones.size(), 8);

    // The pickups delivered since name their delivery, which is dated no earlier.
    int delivered = 0;
    for (const TOrbBollette& pickup : pickups) {
        if (pickup.IdBollCons == 0) continue;
        ++delivered;
        const auto delivery = Find<TOrbBollette>(pickup.AnnoBollCons.Get(), pickup.IdBollCons.Get(), false);
        ASSERT_TRUE(delivery) << WaybillNumber(pickup);
        EXPECT_EQ(delivery->CodiceCliente, pickup.CodiceCliente);
        EXPECT_GE(*delivery->Data.Get(), *pickup.Data.Get());
    }
    EXPECT_EQ(delivered, 3);

    // Nothing but the waybills' own counters has moved: every host document is still to come.
    EXPECT_THAT(All<InvoiceRecord>(), IsEmpty());
    EXPECT_THAT(All<DocumentSequenceRecord>(), IsEmpty());
    EXPECT_THAT(All<ReceiptBookNumberRecord>(), IsEmpty());
    EXPECT_THAT(All<VatRegisterNumberRecord>(), IsEmpty());
}

// Each stored column of a row in which the two differ, as "Column was now"; amounts to within their
// rounding.
std::vector<std::string> Differences(const SqlRecord& was, const SqlRecord& now) {
    std::vector<std::string> differences;
    for (const Column& column : was.Schema().Stored()) {
        const Cell before = was.Value(column).ToCell();
        const Cell after = now.Value(column).ToCell();
        const auto* amount = std::get_if<double>(&before);
        const auto* amountNow = std::get_if<double>(&after);
        if (amount && amountNow ? IsZero(*amount - *amountNow) : before == after) continue;
        differences.push_back(column.name + " " + was.Value(column).FormatText() + " " +
                              now.Value(column).FormatText());
    }
    return differences;
}

template <class Row>
std::vector<std::string> Differences(const std::vector<Row>& was, const std::vector<Row>& now) {
    if (was.size() != now.size()) return {std::string(Row::TableName) + " rows"};
    std::vector<std::string> differences;
    for (std::size_t row = 0; row < was.size(); ++row) {
        for (const std::string& difference : Differences(was[row], now[row]))
            differences.push_back(was[row].KeyText() + " " + difference);
    }
    return differences;
}

// The accountant opens each delivery, has the program price it again from its weight and cash on
// delivery, and stores it: the sample's figures are the contracts' own, so nothing changes.
TEST_F(SampleWaybills, EachDeliveryPricedAgainByTheFormKeepsItsFigures) {
    const auto waybills = All<TOrbBollette>();
    const auto charges = All<TOrbBolletteSpese>();
    const auto parcels = All<TOrbBolletteColli>();
    clerk.Open("RunFormBolletteConsegna");
    for (const TOrbBollette& delivery : Kind(false)) {
        clerk.Find({{id::IdBolletta, delivery.IdBolletta.Get()}}).Edit();
        clerk.Set(id::Peso, delivery.Peso + 1).Set(id::Peso, delivery.Peso.Get());
        clerk.Set(id::Contrassegno, delivery.Contrassegno + 100)
            .Set(id::Contrassegno, delivery.Contrassegno.Get());
        EXPECT_EQ(clerk.Question(), "") << WaybillNumber(delivery);
        StoreOnly(clerk);
        EXPECT_THAT(clerk.Boxes(), IsEmpty()) << WaybillNumber(delivery);
    }
    EXPECT_THAT(Differences(waybills, All<TOrbBollette>()), IsEmpty());
    EXPECT_THAT(Differences(charges, All<TOrbBolletteSpese>()), IsEmpty());
    EXPECT_THAT(Differences(parcels, All<TOrbBolletteColli>()), IsEmpty());
}

TEST_F(SampleWaybills, TheNextWaybillOfEachKindTakesTheNextNumber) {
    StoreOnly(
        clerk.Open("RunFormBolletteRitiro").New().Set(id::Porto, "FRANCO").Set(id::CodiceCliente, "C005"));
    EXPECT_EQ(clerk.Number(id::IdBolletta), 7);
    clerk.Close();

    // A delivery issued from the receipt book takes its first number too.
    clerk.Open("RunFormBolletteConsegna").New().Set(id::Porto, "FRANCO").Set(id::CodiceCliente, "C005");
    clerk.Set(id::Zona, "LOM").No().Set(id::Peso, 10.0);
    clerk.Save().Set(ids::confirm_operations::Stampa, false).Ok();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.Number(id::IdBolletta), 14);
    EXPECT_EQ(clerk.Text(id::Numero), "000001");

    EXPECT_EQ(Find<TOrbIdentificatori>(Year, SeriesPickupWaybill)->UltimoNumero, 7);
    EXPECT_EQ(Find<TOrbIdentificatori>(Year, SeriesDeliveryWaybill)->UltimoNumero, 14);
    EXPECT_EQ(Find<TOrbBollette>(Year, 7, true)->CodiceCliente, "C005");
    EXPECT_EQ(Find<TOrbBollette>(Year, 14, false)->CodiceCliente, "C005");
    EXPECT_EQ(Find<TOrbBollette>(Year, 13, false)->CodiceCliente, "C008")
        << "the sample's last is left alone";
}

// Two deliveries that wait and a pickup go out with Dario Belmonti's van on the year's first list.
TEST_F(SampleWaybills, TheWaitingWaybillsGoOutOnTheFirstDispatchList) {
    namespace trip = ids::dispatch;
    clerk.Open("RunFormDistinte").New().Set(trip::TargaAutomezzo, "FA123BC");
    for (const std::string_view code : {"020059", "0200513", "120055"})
        clerk.Set(trip::BarCode, std::string(code)).Press(trip::ReadBarcode);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    ASSERT_EQ(clerk.RowCount(trip::Rows), 3);
    clerk.Save().Set(ids::confirm_operations::Stampa, false).Ok();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.Number(trip::IdDistinta), 1);
    EXPECT_EQ(Find<TOrbBollette>(Year, 9, false)->IdDistinta, 1);
    EXPECT_EQ(Find<TOrbBollette>(Year, 13, false)->IdDistinta, 1);
    EXPECT_EQ(Find<TOrbBollette>(Year, 5, true)->IdDistinta, 1);
}

// The print of a delivery asks the driver for what the dispatch list asks him for it. Delivery 9, from a
// receipt book, is paid by its sender later: the driver collects only its cash on delivery, 600,00, though
// it comes to 658,50 in all. Delivery 3 is carriage forward, an invoice in itself: he collects all of it.
TEST_F(SampleWaybills, EachDeliveryPrintsWhatTheDispatchListAsksTheDriverToCollect) {
    namespace trip = ids::dispatch;
    clerk.Open("RunFormBolletteConsegna");
    std::map<long, std::string> printed;
    for (const TOrbBollette& waybill : Kind(false)) {
        const std::string words = WordsOf(
            clerk.Find({{id::IdBolletta, waybill.IdBolletta.Get()}}).Press(commands::Print).Printed());
        std::smatch amount;
        ASSERT_TRUE(std::regex_search(
            words, amount, std::regex("Da incassare alla consegna EUR .*Totale incasso ([0-9.,]+)")))
            << WaybillNumber(waybill);
        printed[waybill.IdBolletta.Get()] = amount[1];
    }
    EXPECT_EQ(printed[9], "600,00");
    EXPECT_EQ(Find<TOrbBollette>(Year, 9, false)->TotaleDaPagare, 658.50);
    EXPECT_EQ(printed[3], FormatNumber(Find<TOrbBollette>(Year, 3, false)->TotaleDaPagare));
    clerk.Close();

    clerk.Open("RunFormDistinte").New();
    for (const TOrbBollette& waybill : Kind(false))
        clerk.Set(trip::BarCode, HostFormatText("0%s%s", Year, waybill.IdBolletta.Get()))
            .Press(trip::ReadBarcode);
    ASSERT_EQ(clerk.RowCount(trip::Rows), 13);
    for (int row = 0; row < 13; ++row) {
        const long number = static_cast<long>(clerk.Number(trip::IdBolletta, row));
        EXPECT_EQ(FormatNumber(clerk.Number(trip::TotInc, row)), printed[number]) << number;
    }
}

// The sample's waybills go out on the lines of their areas: Dario Belmonti's van takes Milan's line, and
// "Carica linea" brings its three deliveries and the pickup still to make: pickup 1 has gone on as
// delivery 4, which goes instead.
TEST_F(SampleWaybills, ALineLoadsTheWaybillsOfItsArea) {
    namespace trip = ids::dispatch;
    for (const TOrbBollette& waybill : All<TOrbBollette>()) {
        EXPECT_FALSE(waybill.CodiceLinea.IsBlank()) << WaybillNumber(waybill);
        EXPECT_TRUE(Find<TOrbLinee>(waybill.CodiceLinea.Get())) << WaybillNumber(waybill);
        if (waybill.TargaAutomezzo.IsBlank()) continue;
        // The van's driver works that line.
        const auto van = Find<TOrbAutomezzi>(waybill.TargaAutomezzo.Get());
        ASSERT_TRUE(van) << WaybillNumber(waybill);
        EXPECT_EQ(Find<TOrbAutisti>(van->CodiceAutista.Get())->CodiceLinea, waybill.CodiceLinea)
            << WaybillNumber(waybill);
    }
    clerk.Open("RunFormDistinte").New().Set(trip::TargaAutomezzo, "FA123BC");
    EXPECT_EQ(clerk.Text(trip::CodiceLinea), "L01");
    clerk.Press(dispatch_commands::CaricaLinea.id);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    std::vector<std::string> loaded;
    for (int row = 0; row < clerk.RowCount(trip::Rows); ++row) {
        loaded.push_back(HostFormatText("%s%s", clerk.Flag(trip::Ritiro, row) ? "R" : "C",
                                        static_cast<int>(clerk.Number(trip::IdBolletta, row))));
    }
    EXPECT_EQ(loaded, (std::vector<std::string>{"C1", "C4", "R5", "C9"}));
}

// C001's two deliveries billed later, issued from receipt book B1, make one invoice: 27,55 and 47,95
// taxable, 75,50 at 22 % gives 16,61 of VAT and 92,11 in all.
TEST_F(SampleWaybills, IssuedDeliveriesGoToTheInvoicingRun) {
    clerk.Open("RunFormBolletteConsegna");
    for (const int number : {1, 9}) {
        clerk.Find({{id::IdBolletta, number}}).Edit().Save().Set(ids::confirm_operations::Stampa, false).Ok();
    }
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    clerk.Close();
    clerk.Open("RunFormFatturazioneBollette").Set(ids::invoicing::Stampate, false).Run();
    const auto invoices = All<InvoiceRecord>();
    ASSERT_EQ(invoices.size(), 1);
    EXPECT_EQ(invoices[0].Party, "C001");
    EXPECT_EQ(invoices[0].Totals.Taxable, 75.50);
    EXPECT_EQ(invoices[0].Totals.Tax, 16.61);
    EXPECT_EQ(invoices[0].Totals.Total, 92.11);
    EXPECT_EQ(Find<TOrbBollette>(Year, 9, false)->IdFattura, invoices[0].Id);
}

// Whatever the working date, the sample makes no row that contradicts another: on the first days of a
// year the days before it all fall on 1 January.
TEST(SampleWaybillDates, TheDaysCountBackFromTheWorkingDateWithinItsYear) {
    for (const Date today : {MakeDate(Year, 3, 15), MakeDate(Year, 1, 3), MakeDate(Year, 1, 1)}) {
        const ScratchDatabase scratch;
        const Database database(OpenConnection(scratch.Location()));
        DatabaseCatalog catalog;
        RegisterCoreTables(catalog);
        RegisterOrbTables(catalog);
        catalog.Install(Company::SampleWithRecentWork, today);

        const Date earliest = std::max(AddDays(today, -4), MakeDate(Year, 1, 1));
        std::map<bool, int> lastId;
        std::map<bool, Date> lastDate;
        for (const TOrbBollette& waybill : All<TOrbBollette>()) {
            const Date date = *waybill.Data.Get();
            EXPECT_EQ(waybill.Anno, Year);
            EXPECT_GE(date, earliest) << FormatIsoDate(today);
            EXPECT_TRUE(date < today || today == MakeDate(Year, 1, 1)) << FormatIsoDate(today);
            // A later number is never dated earlier, as the counter gives them.
            if (lastId.contains(waybill.Ritiro)) {
                EXPECT_GE(date, lastDate[waybill.Ritiro]);
            }
            lastId[waybill.Ritiro] = waybill.IdBolletta;
            lastDate[waybill.Ritiro] = date;
            if (!waybill.Ritiro) {
                EXPECT_EQ(waybill.ConsPrevista.Get(), date);
            }
            if (waybill.Ritiro && waybill.IdBollCons != 0) {
                EXPECT_GE(*Find<TOrbBollette>(Year, waybill.IdBollCons.Get(), false)->Data.Get(), date);
            }
        }
        for (const bool pickups : {false, true}) {
            const auto counter =
                Find<TOrbIdentificatori>(Year, pickups ? SeriesPickupWaybill : SeriesDeliveryWaybill);
            ASSERT_TRUE(counter);
            EXPECT_EQ(counter->UltimoNumero, lastId[pickups]);
            EXPECT_EQ(counter->UltimaData.Get(), lastDate[pickups]);
        }
        for (const auto& parcel : All<TOrbBolletteColli>())
            EXPECT_TRUE(parcel.Segnacollo.Get().starts_with("2005")) << parcel.Segnacollo;
    }
}

}  // namespace
}  // namespace velonte
