#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <set>

#include "addon/resources/confirm_operations_dialog.h"
#include "addon/resources/invoicing_dialog.h"
#include "addon/resources/waybill_dialog.h"
#include "addon/tables/numbering.h"
#include "addon/tables/waybill.h"
#include "addon/tables/waybill_charge.h"
#include "addon/tables/waybill_parcel.h"
#include "host/erp/fiscal_counters.h"
#include "host/erp/invoice_records.h"
#include "tests/office/shared_company.h"
#include "tests/support/all_rows.h"
#include "tests/support/driver_process.h"
#include "tests/support/failing_connection.h"

namespace velonte {
namespace {

namespace id = ids::waybill;

constexpr int Kills = 50;

std::string Padded(int number) {
    const std::string text = std::to_string(number);
    return std::string(6 - text.size(), '0') + text;
}

// Delivery n of that many, dated in the order of their numbers over the first two weeks of March, as a
// receipt book dates them.
Date DayOf(int number, int of) { return MakeDate(2005, 3, 1 + (number - 1) * 14 / of); }

// The numbers 000001 to that count, as every invoice or waybill number given so far should be.
std::vector<std::string> NumbersUpTo(int count) {
    std::vector<std::string> numbers;
    for (int number = 1; number <= count; ++number) numbers.push_back(Padded(number));
    return numbers;
}

std::vector<std::string> InvoiceNumbers() {
    std::vector<std::string> numbers;
    for (const InvoiceRecord& invoice : All<InvoiceRecord>()) numbers.push_back(invoice.Number.Get());
    std::ranges::sort(numbers);
    return numbers;
}

class KilledMidWork : public SharedCompany {
protected:
    // The moments, drawn from one seed over the statements of a clean run, so that each kill lands inside
    // the work, and at the same statement every time. The clean run is that of a clerk who starts the
    // program in this process, after a first run that began the year's series.
    std::vector<int> MomentsOf(const std::function<void(Clerk&)>& first,
                               const std::function<void(Clerk&)>& clean) const {
        FailingConnection* counted = nullptr;
        StartOptions counting = options;
        counting.connect = [&counted](const std::string& database) {
            auto connection = std::make_unique<FailingConnection>(OpenConnection(database));
            counted = connection.get();
            return connection;
        };
        {
            Clerk beginner(options);
            first(beginner);
        }
        Clerk clerk(counting);
        counted->FailAt(0);
        clean(clerk);
        const int statements = counted->Statements();
        std::mt19937 draw(20050315);
        std::vector<int> moments;
        for (int kill = 0; kill < Kills; ++kill) moments.push_back(1 + static_cast<int>(draw() % statements));
        return moments;
    }

    // Another clerk starts the work in a program that kills itself at that statement; what he was doing
    // then is lost, and the books are still whole.
    void KillAt(int moment, const std::function<void(Clerk&)>& work) const {
        DriverProcess program(options, moment);
        Clerk doomed(program.Line());
        EXPECT_THROW(work(doomed), Error);
        EXPECT_TRUE(program.WasKilled());
        EXPECT_THAT(BooksAreWhole(), IsEmpty());
    }
};

// Each run bills six issued deliveries of March that are due, two for each of three customers, with
// waybill n carrying a freight of n euro: three invoices, issued and posted.
TEST_F(KilledMidWork, AnInvoicingRunKilledAtAnyMomentLeavesTheBooksWholeAndARunAgainBillsTheRest) {
    constexpr int PerRun = 6;
    constexpr int Runs = 2 + Kills;
    constexpr int Waybills = PerRun * Runs;
    Prepare([] {
        for (int number = 1; number <= Waybills; ++number) {
            auto waybill = WithKey<TOrbBollette>(2005, number, false);
            waybill.Data = DayOf(number, Waybills);
            waybill.Numero = Padded(number);
            waybill.Porto = "FRANCO";
            waybill.Bollettario = "B1";
            waybill.SegueFattura = true;
            waybill.Emessa = true;
            waybill.CodiceCliente = "C00" + std::to_string(1 + (number - 1) % PerRun / 2);
            waybill.CodiceIVA = "22";
            waybill.Divisa = "EUR";
            waybill.Nolo = number;
            Insert(waybill);
        }
        auto counter = WithKey<TOrbIdentificatori>(2005, TipoId::SeriesDeliveryWaybill);
        counter.UltimoNumero = Waybills;
        Insert(counter);
        auto book = WithKey<ReceiptBookNumberRecord>("B1", 2005);
        book.LastNumber = Waybills;
        book.LastDate = DayOf(Waybills, Waybills);
        Insert(book);
    });
    const auto invoice = [](int run) {
        return [run](Clerk& clerk) {
            clerk.Open("RunFormFatturazioneBollette").Set(ids::invoicing::Stampate, false);
            clerk.Set(ids::invoicing::SelezioneBollette, true)
                .Set(ids::invoicing::BollettaDa, PerRun * run + 1)
                .Set(ids::invoicing::BollettaA, PerRun * run + PerRun)
                .Run();
        };
    };

    const std::vector<int> moments = MomentsOf(invoice(0), invoice(1));
    Clerk clerk(options);
    for (int run = 2; run < 2 + Kills; ++run) {
        SCOPED_TRACE(testing::Message() << "killed at statement " << moments[run - 2]);
        KillAt(moments[run - 2], invoice(run));
        invoice(run)(clerk);
        EXPECT_THAT(clerk.Boxes(), testing::Each(HasSubstr("da elaborare")));
    }

    std::map<int, std::string> customerOf;
    double billed = 0;
    for (const InvoiceRecord& issued : All<InvoiceRecord>()) {
        customerOf[issued.Id] = issued.Party;
        billed += issued.Totals.Taxable;
    }
    for (const TOrbBollette& waybill : All<TOrbBollette>()) {
        ASSERT_TRUE(customerOf.contains(waybill.IdFattura)) << waybill.IdBolletta;
        EXPECT_EQ(customerOf[waybill.IdFattura], waybill.CodiceCliente) << waybill.IdBolletta;
    }
    // 1 + 2 + ... + 312, each once.
    EXPECT_EQ(billed, Waybills * (Waybills + 1) / 2);
    EXPECT_EQ(InvoiceNumbers(), NumbersUpTo(3 * Runs));
}

// Each stream saves three carriage-forward deliveries of two parcels to C003, each of them an invoice in
// itself, with the stream and the save in the customer's reference, ten euro a save as the freight and a
// charge of five.
TEST_F(KilledMidWork, AStreamOfSavesKilledAtAnyMomentLeavesEachSaveWholeOrUndoneAndCanBeFinished) {
    constexpr int PerStream = 3;
    const auto reference = [](int stream, int save) {
        return std::to_string(stream) + "/" + std::to_string(save);
    };
    const auto saved = [] {
        std::multiset<std::string> references;
        for (const TOrbBollette& waybill : All<TOrbBollette>()) references.insert(waybill.VsRif.Get());
        return references;
    };
    // The saves of the stream that are not there yet: all of them for a stream begun afresh.
    const auto save = [&](int stream, const std::multiset<std::string>& done) {
        return [&, stream, done](Clerk& clerk) {
            clerk.Open("RunFormBolletteConsegna");
            for (int number = 1; number <= PerStream; ++number) {
                if (done.contains(reference(stream, number))) continue;
                clerk.New().Set(id::Porto, "ASSEGN").Set(id::CodiceCliente, "C003");
                clerk.Set(id::CodiceIVA, "22").Set(id::Nolo, 10.0 * number);
                clerk.Set(id::VsRif, reference(stream, number)).Set(id::NumeroColli, 2);
                clerk.AddRow(id::ChargesGrid).Set(id::CodiceSpesa, 0, "PIANO").Set(id::SpesaImporto, 0, 5.0);
                clerk.Save().Set(ids::confirm_operations::Stampa, false).Ok();
                EXPECT_THAT(clerk.Boxes(), IsEmpty());
                EXPECT_EQ(clerk.FormMode(), Mode::Browse);
            }
        };
    };

    const std::vector<int> moments = MomentsOf(save(0, {}), save(1, {}));
    Clerk clerk(options);
    for (int stream = 2; stream < 2 + Kills; ++stream) {
        SCOPED_TRACE(testing::Message() << "killed at statement " << moments[stream - 2]);
        KillAt(moments[stream - 2], save(stream, {}));
        save(stream, saved())(clerk);
    }

    std::multiset<std::string> everySave;
    for (int stream = 0; stream < 2 + Kills; ++stream) {
        for (int number = 1; number <= PerStream; ++number) everySave.insert(reference(stream, number));
    }
    EXPECT_EQ(saved(), everySave);
    std::vector<int> internal;
    std::vector<std::string> fiscal;
    for (const TOrbBollette& waybill : All<TOrbBollette>()) {
        internal.push_back(waybill.IdBolletta);
        fiscal.push_back(waybill.Numero.Get());
        EXPECT_TRUE(waybill.Emessa) << waybill.IdBolletta;
        EXPECT_NE(waybill.IdFattura, 0) << waybill.IdBolletta;
        EXPECT_EQ(DetailsOf<TOrbBolletteColli>(waybill).size(), 2u) << waybill.IdBolletta;
        EXPECT_EQ(DetailsOf<TOrbBolletteSpese>(waybill).size(), 1u) << waybill.IdBolletta;
    }
    const int count = PerStream * (2 + Kills);
    std::vector<int> everyNumber(static_cast<std::size_t>(count));
    std::iota(everyNumber.begin(), everyNumber.end(), 1);
    EXPECT_EQ(internal, everyNumber);
    std::ranges::sort(fiscal);
    EXPECT_EQ(fiscal, NumbersUpTo(count));
    EXPECT_EQ(InvoiceNumbers(), NumbersUpTo(count));
    double billed = 0;
    for (const InvoiceRecord& invoice : All<InvoiceRecord>()) billed += invoice.Totals.Taxable;
    // Each stream: freights of 10 + 20 + 30 and three charges of 5.
    EXPECT_EQ(billed, (2 + Kills) * 75);
}

}  // namespace
}  // namespace velonte
