#include <map>

#include "addon/resources/driver_pay_dialogs.h"
#include "addon/resources/invoicing_dialog.h"
#include "addon/tables/dispatch_list.h"
#include "addon/tables/dispatch_row.h"
#include "addon/tables/numbering.h"
#include "addon/tables/waybill.h"
#include "host/erp/fiscal_counters.h"
#include "host/erp/invoice_records.h"
#include "host/erp/parties.h"
#include "tests/office/shared_company.h"
#include "tests/support/all_rows.h"

namespace velonte {
namespace {

using TwoRuns = SharedCompany;

// The rows that a test puts in took their numbers from the series.
void CountTo(TipoId series, int last) {
    auto counter = WithKey<TOrbIdentificatori>(2005, series);
    counter.UltimoNumero = last;
    Insert(counter);
}

// Two clerks start the same run at the same moment, and then one of them runs it again for whatever a
// lock held by the other may have left due.
void RunTogetherThenOnceMore(const StartOptions& options, std::string_view command, int printed) {
    AllAtOnce(2, [&] {
        Clerk clerk(options);
        clerk.Open(command).Set(printed, false).Run();
        // The one that comes second finds a row locked by the other, or nothing left to do.
        for (const std::string& box : clerk.Boxes())
            EXPECT_THAT(box, testing::AnyOf(HasSubstr("bloccat"), HasSubstr("da elaborare")));
    });
    Clerk clerk(options);
    clerk.Open(command).Set(printed, false).Run();
    EXPECT_THAT(clerk.Boxes(), testing::Each(HasSubstr("da elaborare")));
}

// Thirty issued deliveries of the first ten days of March, ten for each of three customers, all billed
// later: waybill n carries a freight of n euro.
TEST_F(TwoRuns, TwoInvoicingRunsStartedTogetherBillEachWaybillOnce) {
    std::string rows =
        "[VlnBollette]\n"
        "Anno | IdBolletta | Data | Numero | Porto | Bollettario | SegueFattura | Emessa | "
        "CodiceCliente | CodiceIVA | Divisa | Nolo\n";
    const auto padded = [](int number, std::size_t width) {
        const std::string text = std::to_string(number);
        return std::string(width - text.size(), '0') + text;
    };
    for (int number = 1; number <= 30; ++number) {
        const std::string customer = "C00" + std::to_string(1 + (number - 1) / 10);
        rows += "2005 | " + std::to_string(number) + " | 2005-03-" + padded(1 + (number - 1) / 3, 2) + " | " +
                padded(number, 6) + " | FRANCO | B1 | 1 | 1 | " + customer + " | 22 | EUR | " +
                std::to_string(number) + "\n";
    }
    Load(rows, {&SchemaOf<TOrbBollette>()});
    Prepare([] {
        CountTo(TipoId::SeriesDeliveryWaybill, 30);
        auto book = WithKey<ReceiptBookNumberRecord>("B1", 2005);
        book.LastNumber = 30;
        book.LastDate = MakeDate(2005, 3, 10);
        Insert(book);
    });

    RunTogetherThenOnceMore(options, "RunFormFatturazioneBollette", ids::invoicing::Stampate);

    Clerk auditor(options);
    std::map<int, std::string> customerOf;
    double billed = 0;
    for (const InvoiceRecord& invoice : All<InvoiceRecord>()) {
        customerOf[invoice.Id] = invoice.Party;
        billed += invoice.Totals.Taxable;
    }
    for (const TOrbBollette& waybill : All<TOrbBollette>()) {
        ASSERT_TRUE(customerOf.contains(waybill.IdFattura)) << waybill.IdBolletta;
        EXPECT_EQ(customerOf[waybill.IdFattura], waybill.CodiceCliente) << waybill.IdBolletta;
    }
    // 1 + 2 + ... + 30
    EXPECT_EQ(billed, 465);
}

// Three lists of March for two drivers who are paid through their agents, and one for a driver without
// an agent, who is never paid.
TEST_F(TwoRuns, TwoDriverPayRunsStartedTogetherPayEachListOnce) {
    Prepare([] {
        const auto list = [](int number, std::string_view driver) {
            auto waybill = WithKey<TOrbBollette>(2005, number, false);
            waybill.Data = MakeDate(2005, 3, 1);
            waybill.CodiceCliente = "C001";
            waybill.Nolo = 10;
            waybill.Divisa = "EUR";
            waybill.NumeroColli = 1;
            waybill.Peso = 1;
            Insert(waybill);
            auto header = WithKey<TOrbDistinte>(2005, number);
            header.Data = MakeDate(2005, 3, number);
            header.CodiceAutista = driver;
            header.KmIniziali = 100;
            header.KmFinali = 150;
            Insert(header);
            auto row = WithKey<TOrbDistinteRighe>(2005, number, 1);
            row.AnnoBolletta = 2005;
            row.IdBolletta = number;
            Insert(row);
        };
        list(1, "AU01");
        list(2, "AU01");
        list(3, "AU02");
        list(4, "AU04");
        CountTo(TipoId::SeriesDeliveryWaybill, 4);
        CountTo(TipoId::SeriesDispatchList, 4);
    });

    RunTogetherThenOnceMore(options, "RunFormFatturazioneDistinte", ids::driver_invoicing::Stampate);

    Clerk auditor(options);
    std::map<int, std::string> supplierOf;
    for (const InvoiceRecord& invoice : All<InvoiceRecord>()) supplierOf[invoice.Id] = invoice.Party;
    std::vector<std::string> paid;
    for (const TOrbDistinte& list : All<TOrbDistinte>())
        paid.push_back(list.IdFattura == 0 ? "" : supplierOf.at(list.IdFattura));
    EXPECT_THAT(paid, ElementsAre("F001", "F001", "F002", ""));
}

}  // namespace
}  // namespace velonte
