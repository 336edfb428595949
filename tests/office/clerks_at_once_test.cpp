/*
 * Lets several clerks save waybills in the same company at the same moment, then reads the tables
 * back to see that the numbering has neither gaps nor repeats. AllAtOnce runs the same work once
 * for each clerk, and each opens the company for himself from the shared options. When they are
 * done an auditor opens it and compares the rows with what the clerks must have written. The first
 * test looks at waybills with their charges and parcels, the second at the invoices that waybills
 * issue.
 */
#include <unistd.h>

#include <map>
#include <set>

#include "addon/resources/confirm_operations_dialog.h"
#include "addon/resources/waybill_dialog.h"
#include "addon/tables/waybill.h"
#include "addon/tables/waybill_charge.h"
#include "addon/tables/waybill_parcel.h"
#include "addon/waybills/parcel_labels.h"
#include "addon/waybills/waybill_document.h"
#include "host/erp/invoice_records.h"
#include "host/forms/host_application.h"
#include "tests/office/shared_company.h"

namespace velonte {
namespace {

namespace id = ids::waybill;

using ClerksAtOnce = SharedCompany;

// Each clerk saves carriage-paid deliveries of two parcels on receipt book B1, issuing each one, with his
// process and his count in the customer's reference, and his count again as the amount of a charge.
TEST_F(ClerksAtOnce, EightClerksIssueFiftyWaybillsEachWithNeitherGapNorRepeatAndEachWithItsOwnRows) {
    constexpr int Clerks = 8;
    constexpr int Saves = 50;
    AllAtOnce(Clerks, [&] {
        Clerk clerk(options);
        clerk.Open("RunFormBolletteConsegna");
        // Each clerk is a process, so the process id tells his saves from the others', and the
        // audit can group them by it.
        const std::string mine = std::to_string(getpid());
        for (int save = 1; save <= Saves; ++save) {
            clerk.New().Set(id::Porto, "FRANCO").Set(id::VsRif, mine + "/" + std::to_string(save));
            clerk.Set(id::NumeroColli, 2);
            clerk.AddRow(id::ChargesGrid).Set(id::CodiceSpesa, 0, "PIANO").Set(id::SpesaImporto, 0, save);
            // The cast to a reference throws if the front form holds another kind of document, so
            // the test cannot go on with the wrong one.
            auto& document =
                dynamic_cast<COrbBolletteDoc&>(HostApplication::Current().FrontForm()->GetDocument());
            // As the freight term gives it.
            document.Waybill().Bollettario = "B1";
            // Save only brings up the confirmation; the printing is switched off there and Ok
            // completes the save.
            clerk.Save().Set(ids::confirm_operations::Stampa, false).Ok();
            // A box or a form still in edit means that the save failed. The assertion leaves the
            // lambda, so that clerk stops at his first failure.
            ASSERT_THAT(clerk.Boxes(), IsEmpty()) << save;
            ASSERT_EQ(clerk.FormMode(), Mode::Browse) << save;
        }
    });

    Clerk auditor(options);
    TOrbBollette row;
    const auto waybills = ReadAll(TableCursor(row).OrderByKey(Direction::Ascending), row);
    // 8 clerks with 50 saves make 400 rows. This has to be an assertion, because the loop below
    // indexes the vector up to that count.
    ASSERT_EQ(waybills.size(), Clerks * Saves);
    std::set<std::string> fiscalNumbers;
    std::map<std::string, std::set<std::string>> savesOf;
    for (int number = 1; number <= Clerks * Saves; ++number) {
        const TOrbBollette& waybill = waybills[static_cast<std::size_t>(number - 1)];
        SCOPED_TRACE(number);
        // Rows come in key order, so the row at position number - 1 must carry that very number; a
        // gap would shift the ones after it.
        EXPECT_EQ(waybill.IdBolletta, number);
        EXPECT_TRUE(waybill.Emessa);
        fiscalNumbers.insert(waybill.Numero.Get());
        const std::string reference = waybill.VsRif.Get();
        // The reference reads as process, slash, count: 4711/12 belongs to clerk 4711 and to his
        // save 12.
        const std::size_t slash = reference.find('/');
        savesOf[reference.substr(0, slash)].insert(reference);
        const auto charges = DetailsOf<TOrbBolletteSpese>(waybill);
        ASSERT_EQ(charges.size(), 1u);
        // The charge was entered with the save's count as its amount. A row that ended up under
        // another clerk's waybill would show here, unless both were at the same count.
        EXPECT_EQ(charges[0].Importo, std::stoi(reference.substr(slash + 1)));
        std::vector<std::string> labels;
        for (const auto& parcel : DetailsOf<TOrbBolletteColli>(waybill))
            labels.push_back(parcel.Segnacollo.Get());
        EXPECT_THAT(labels,
                    ElementsAre(DefaultParcelLabel(2005, number, 1), DefaultParcelLabel(2005, number, 2)));
    }
    std::set<std::string> everyNumber;
    for (int number = 1; number <= Clerks * Saves; ++number) {
        std::string text = std::to_string(number);
        // Fiscal numbers are padded to six digits, so 37 becomes 000037.
        everyNumber.insert(std::string(6 - text.size(), '0') + text);
    }
    // Both sets hold 400 texts when all is well. A repeated number would leave the first one
    // smaller, and a skipped one would leave a text unmatched.
    EXPECT_EQ(fiscalNumbers, everyNumber);
    EXPECT_EQ(savesOf.size(), Clerks);
    for (const auto& [clerk, saves] : savesOf) EXPECT_EQ(saves.size(), Saves) << clerk;
}

// Carriage forward to C003 is an invoice in itself: each save issues the waybill with its invoice, its
// stock movement and its journal entry, all numbered from the VAT register.
TEST_F(ClerksAtOnce, ClerksWhoIssueInvoicingWaybillsAtOnceNumberTheirInvoicesWithoutGaps) {
    constexpr int Clerks = 4;
    constexpr int Saves = 10;
    AllAtOnce(Clerks, [&] {
        Clerk clerk(options);
        clerk.Open("RunFormBolletteConsegna");
        for (int save = 1; save <= Saves; ++save) {
            clerk.New().Set(id::Porto, "ASSEGN").Set(id::CodiceCliente, "C003");
            auto& document =
                dynamic_cast<COrbBolletteDoc&>(HostApplication::Current().FrontForm()->GetDocument());
            // As the freight term gives it.
            document.Waybill().RegistroIVA = "VEN";
            // The freight grows with the save, from 10 to 100, so that a lost or doubled invoice
            // would also change the total.
            clerk.Set(id::CodiceIVA, "22").Set(id::Nolo, 10.0 * save);
            clerk.Save().Set(ids::confirm_operations::Stampa, false).Ok();
            ASSERT_THAT(clerk.Boxes(), IsEmpty()) << save;
            ASSERT_EQ(clerk.FormMode(), Mode::Browse) << save;
        }
    });

    Clerk auditor(options);
    InvoiceRecord row;
    // The number is text, but with six padded digits its order is also the numeric one.
    const auto invoices = ReadAll(TableCursor(row).OrderBy(row.Number), row);
    ASSERT_EQ(invoices.size(), Clerks * Saves);
    double taxable = 0;
    for (int number = 1; number <= Clerks * Saves; ++number) {
        const InvoiceRecord& invoice = invoices[static_cast<std::size_t>(number - 1)];
        const std::string text = std::to_string(number);
        EXPECT_EQ(invoice.Number, std::string(6 - text.size(), '0') + text);
        taxable += invoice.Totals.Taxable;
    }
    // Each clerk's freights: 10 + 20 + ... + 100
    EXPECT_EQ(taxable, Clerks * 550);
}

}  // namespace
}  // namespace velonte
