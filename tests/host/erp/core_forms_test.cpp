#include "host/erp/forms/core_forms.h"

#include "host/erp/core_application.h"
#include "host/erp/currencies.h"
#include "host/erp/forms/invoice_form.h"
#include "host/erp/invoices.h"
#include "host/erp/journal.h"
#include "host/erp/movements.h"
#include "host/erp/open_items.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

using testing::ElementsAre;

class CoreForms : public Office {
protected:
    // 50.00 of driver's pay at 22 %, from F001, or 100.00 of freight at 22 %, to C001: both posted.
    InvoiceRecord PostInvoice(PartyKind kind) {
        std::unique_ptr<InvoiceObject> invoice;
        if (kind == PartyKind::Supplier) {
            auto purchase = HostStartDocument<ADMDocAcqObj>(messages);
            purchase->ApplySupplier("F001");
            purchase->AddPricedLine("COMPENSO", 50, "22");
            invoice = std::move(purchase);
        } else {
            auto sale = HostStartDocument<ADMDocVenObj>(messages);
            sale->ApplyCustomer("C001");
            sale->AddPricedLine("NOLO", 100, "22");
            invoice = std::move(sale);
        }
        invoice->SetSaveOptions({});
        EXPECT_TRUE(invoice->SaveDocument()) << messages.Text();
        return Find<InvoiceRecord>(invoice->GetHeader().Id).value();
    }

    static int Field(std::string_view column) { return FieldIdOf<InvoiceRecord>(column); }

    MessageCollector messages;
};

TEST_F(CoreForms, ACustomerIsStoredWithHisBranchAndIsNoSupplier) {
    const auto branch = [](std::string_view column) { return CellIdOf<CustomerBranchRecord>(0, column); };
    const int branches = record_form_ids::Grid(0);
    clerk.Open(RunFormClienti).New();
    clerk.Set(FieldIdOf<CustomerSupplierRecord>("Code"), "c900");
    clerk.Set(FieldIdOf<CustomerSupplierRecord>("Name"), "Cartiera Lunelli");
    clerk.Set(FieldIdOf<CustomerSupplierRecord>("Payment"), PaymentType::BankReceipt);
    clerk.AddRow(branches).Set(branch("Branch"), 0, "S1").Set(branch("Town"), 0, "Lecco");
    clerk.AddRow(branches).Set(branch("Town"), 1, "Como");

    // The second branch has no code of its own.
    clerk.Save();
    EXPECT_THAT(clerk.Boxes(), ElementsAre("Sedi, riga 2: manca Sede."));
    EXPECT_EQ(clerk.FormMode(), Mode::New);
    EXPECT_FALSE(FindCustomer("C900"));

    clerk.Set(branch("Branch"), 1, "S2").Save();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    const auto customer = FindCustomer("C900");
    ASSERT_TRUE(customer);
    EXPECT_EQ(customer->Name, "Cartiera Lunelli");
    EXPECT_EQ(customer->Payment, PaymentType::BankReceipt);
    std::vector<std::string> stored;
    for (const auto& row : DetailsOf<CustomerBranchRecord>(*customer))
        stored.push_back(row.Branch.Get() + " " + row.Town.Get());
    EXPECT_THAT(stored, ElementsAre("S1 Lecco", "S2 Como"));

    clerk.Close().Open(RunFormFornitori);
    EXPECT_THROW(clerk.Find({{FieldIdOf<CustomerSupplierRecord>("Code"), "C900"}}), Refused);
}

TEST_F(CoreForms, ARateTypedOnTheCurrencyConvertsFromItsDay) {
    const auto rate = [](std::string_view column) { return CellIdOf<CurrencyRateRecord>(0, column); };
    clerk.Open(CurrencyRecord::RunForm).Find({{FieldIdOf<CurrencyRecord>("Code"), "USD"}}).Edit();
    ASSERT_EQ(clerk.RowCount(record_form_ids::Grid(0)), 4);
    clerk.AddRow(record_form_ids::Grid(0));
    clerk.Set(rate("ValidFrom"), 4, MakeDate(2005, 3, 1)).Set(rate("Rate"), 4, 1.3).Save();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());

    // 130 dollars are 100 euro from the first of March, and 104 the day before, at 1.25.
    EXPECT_NEAR(CoreApplication::ConvertAmount("USD", 130, MakeDate(2005, 3, 1), ""), 100, 1e-7);
    EXPECT_NEAR(CoreApplication::ConvertAmount("USD", 130, MakeDate(2005, 2, 28), ""), 104, 1e-7);
}

TEST_F(CoreForms, TheCompanyIsOneRowThatIsEditedButNeverAddedOrDeleted) {
    clerk.Open(RunFormDatiAzienda);
    EXPECT_EQ(clerk.Text(FieldIdOf<CompanyRecord>("Currency")), "EUR");
    EXPECT_TRUE(clerk.IsLocked(commands::New));
    EXPECT_TRUE(clerk.IsLocked(commands::Delete));
    clerk.Edit().Set(FieldIdOf<CompanyRecord>("DefaultVatCode"), "10").Save();
    EXPECT_EQ(CoreApplication::DefaultVatCode(), "10");
}

TEST_F(CoreForms, ClearingThePostedFlagOfAPurchaseInvoiceRemovesItsEntry) {
    const InvoiceRecord purchase = PostInvoice(PartyKind::Supplier);
    ASSERT_TRUE(Find<JournalEntryRecord>(purchase.EntryId));

    clerk.Open(RunFormFattureAcquisto);
    EXPECT_EQ(clerk.Text(Field("Number")), purchase.Number.Get());
    EXPECT_EQ(clerk.Number(CellIdOf<InvoiceLineRecord>(0, "Amount"), 0), 50);
    EXPECT_EQ(clerk.Number(CellIdOf<InvoiceVatRecord>(1, "Tax"), 0), 11);
    const auto& form = dynamic_cast<CInvoiceDoc&>(HostApplication::Current().FrontForm()->GetDocument());
    EXPECT_EQ(form.Invoice().Id, purchase.Id);
    EXPECT_TRUE(form.Invoice().Stored);
    EXPECT_FALSE(form.IsBlocked());
    clerk.Edit();
    EXPECT_TRUE(form.IsBlocked());
    EXPECT_THROW(clerk.Set(Field("Party"), "F002"), Refused);
    EXPECT_THROW(clerk.AddRow(record_form_ids::Grid(0)), Refused);
    clerk.Set(Field("Posted"), false).Save();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());

    const InvoiceRecord cleared = Find<InvoiceRecord>(purchase.Id).value();
    EXPECT_FALSE(cleared.Posted);
    EXPECT_EQ(cleared.EntryId, 0);
    EXPECT_FALSE(Find<JournalEntryRecord>(purchase.EntryId));
    EXPECT_EQ(cleared.Totals.Total, 61);
    EXPECT_FALSE(clerk.Flag(Field("Posted")));
    // Posting again is the invoicing's business, not the clerk's.
    EXPECT_TRUE(clerk.IsLocked(commands::Edit));
}

TEST_F(CoreForms, ASaleCannotBeUnposted) {
    const InvoiceRecord sale = PostInvoice(PartyKind::Customer);
    clerk.Open(RunFormFattureVendita);
    EXPECT_EQ(clerk.Text(Field("Party")), "C001");
    EXPECT_THROW(clerk.Edit(), Refused);
    EXPECT_TRUE(Find<JournalEntryRecord>(sale.EntryId));
    EXPECT_TRUE(Find<OpenItemRecord>(sale.OpenItemId));
}

TEST_F(CoreForms, ADocumentFormShowsItsDocumentAndRefusesEveryChange) {
    const InvoiceRecord sale = PostInvoice(PartyKind::Customer);
    const auto movement = HostStartDocument<ADMMovimentiMagazzinoObj>(messages);
    movement->GetHeader().Customer = "C001";
    movement->NewLine().Item = "NOLO";
    ASSERT_TRUE(movement->SaveDocument()) << messages.Text();
    const auto commission = HostStartDocument<ADMMovimentiAgentiObj>(messages);
    commission->ApplyAgent(*Find<AgentRecord>("A02"));
    commission->AddCommission(commission->GetHeader().Date, 12.5, false);
    ASSERT_TRUE(commission->SaveDocument()) << messages.Text();

    const struct {
        std::string_view command;
        int field;
        std::string shown;
        int lines;
    } documents[] = {
        {RunFormFattureVendita, Field("Number"), sale.Number.Get(), 1},
        // The customer, the revenue and the VAT.
        {RunFormPrimaNota, FieldIdOf<JournalEntryRecord>("DocumentNumber"), sale.Number.Get(), 3},
        {RunFormPartite, FieldIdOf<OpenItemRecord>("DocumentNumber"), sale.Number.Get(), 1},
        {RunFormMovimentiMagazzino, FieldIdOf<StockMovementRecord>("Customer"), "C001", 1},
        {RunFormMovimentiAgenti, FieldIdOf<AgentMovementRecord>("Agent"), "A02", 1},
    };
    for (const auto& document : documents) {
        SCOPED_TRACE(document.command);
        clerk.Open(document.command);
        EXPECT_EQ(clerk.Text(document.field), document.shown);
        EXPECT_EQ(clerk.RowCount(record_form_ids::Grid(0)), document.lines);
        for (const int command : {commands::New, commands::Edit, commands::Delete})
            EXPECT_TRUE(clerk.IsLocked(command)) << command;
        EXPECT_THROW(clerk.Set(document.field, "X"), Refused);
        clerk.Close();
    }
}

}  // namespace
}  // namespace velonte
