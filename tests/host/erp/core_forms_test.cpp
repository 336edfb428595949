/*
 * Works the core's record forms as a clerk would and checks what they show, lock, refuse and
 * store. A test first puts its records in the books, through document objects or a direct insert,
 * or uses those already there. It then opens a form by its command, acts on it through `clerk` and
 * compares the form with the rows read back by Find. Controls and commands are addressed by ids
 * worked out from record and column names. Several tests rely on a form opening at the record
 * posted last, so the order of postings matters.
 */
#include "host/erp/forms/core_forms.h"

#include <set>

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

// The fixture shares its name with the function that lists the core's forms, so a test has to call
// that function as velonte::CoreForms().
class CoreForms : public Office {
protected:
    // 50.00 of driver's pay at 22 %, from F001, or 100.00 of freight at 22 %, to C001 unless another
    // customer is named: both posted.
    InvoiceRecord PostInvoice(PartyKind kind, std::string_view customer = "C001",
                              const std::function<void(InvoiceObject&)>& complete = {}) {
        // Only the choice of the party needs the concrete type. The rest goes through the common
        // base, so one path completes, saves and reads back both kinds. The customer argument has
        // no effect on a purchase.
        std::unique_ptr<InvoiceObject> invoice;
        if (kind == PartyKind::Supplier) {
            auto purchase = HostStartDocument<ADMDocAcqObj>(messages);
            purchase->ApplySupplier("F001");
            purchase->AddPricedLine("COMPENSO", 50, "22");
            invoice = std::move(purchase);
        } else {
            auto sale = HostStartDocument<ADMDocVenObj>(messages);
            sale->ApplyCustomer(customer);
            sale->AddPricedLine("NOLO", 100, "22");
            invoice = std::move(sale);
        }
        // Runs after the line is added and before the save, so whatever it adds, such as a
        // reference, is stored with the invoice.
        if (complete) complete(*invoice);
        invoice->SetSaveOptions({});
        // An ASSERT cannot be used in a function that returns a value. If the save fails, the
        // messages are printed here and value() below ends the test, as there is no row to return.
        EXPECT_TRUE(invoice->SaveDocument()) << messages.Text();
        return Find<InvoiceRecord>(invoice->GetHeader().Id).value();
    }

    // For columns of the invoice itself only; cells of its grids need CellIdOf with the position
    // of the grid.
    static int Field(std::string_view column) { return FieldIdOf<InvoiceRecord>(column); }

    // The control of the front form, as the window holds it.
    static BoundControl& Control(int id) {
        // The front form is looked up at each call, so the same id may give another control, or
        // none, once another form is opened. A missing control throws with its id, which the check
        // of the linked codes below counts on.
        auto* control = HostApplication::Current().FrontForm()->GetView().FindControl<BoundControl>(id);
        if (!control) throw std::logic_error("no control " + std::to_string(id));
        return *control;
    }

    // Collects what the documents started by a test have to say, so that a save that fails
    // unexpectedly can print its reason.
    MessageCollector messages;
};

TEST_F(CoreForms, ACustomerIsStoredWithHisBranchAndIsNoSupplier) {
    const auto branch = [](std::string_view column) { return CellIdOf<CustomerBranchRecord>(0, column); };
    const int branches = record_form_ids::Grid(0);
    clerk.Open(RunFormClienti).New();
    // Typed in lower case and found below as C900: the form turns the code into capitals.
    clerk.Set(FieldIdOf<CustomerSupplierRecord>("Code"), "c900");
    clerk.Set(FieldIdOf<CustomerSupplierRecord>("Name"), "Cartiera Lunelli");
    clerk.Set(FieldIdOf<CustomerSupplierRecord>("Payment"), PaymentType::BankReceipt);
    clerk.AddRow(branches).Set(branch("Branch"), 0, "S1").Set(branch("Town"), 0, "Lecco");
    clerk.AddRow(branches).Set(branch("Town"), 1, "Como");

    // The second branch has no code of its own.
    clerk.Save();
    // Rows are counted from 0 in the calls and from 1 in what the clerk reads, so row 1 is "riga
    // 2" here.
    EXPECT_THAT(clerk.Boxes(), ElementsAre("Sedi, riga 2: manca Sede."));
    // The refused save stores nothing, not even the customer without his branches, and leaves the
    // form in New with all that was typed. That is why filling in the one missing code is enough
    // for the next save.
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
    // Customers and suppliers share the record type and the field id, so only the form's own
    // choice of kind can keep C900 out. A search that finds nothing is reported as Refused.
    EXPECT_THROW(clerk.Find({{FieldIdOf<CustomerSupplierRecord>("Code"), "C900"}}), Refused);
}

TEST_F(CoreForms, ACodeOnACustomerShowsWhatItNamesAndAnUnknownOneIsMarkedAndNotSaved) {
    const int vatCode = FieldIdOf<CustomerRecord>("VatCode");
    const int vatDescription = record_form_ids::Description(vatCode);
    const int account = FieldIdOf<CustomerRecord>("Account");
    clerk.Open(RunFormClienti).Find({{FieldIdOf<CustomerRecord>("Code"), "C001"}});
    EXPECT_EQ(clerk.Text(vatDescription), "IVA 22%");
    EXPECT_EQ(clerk.Text(record_form_ids::Description(FieldIdOf<CustomerRecord>("Currency"))), "Euro");
    // No account of his own: nothing to find, and nothing wrong.
    EXPECT_EQ(clerk.Text(record_form_ids::Description(account)), "");
    EXPECT_FALSE(clerk.IsUnknownCode(account));
    // The description follows from the code beside it and is never typed.
    EXPECT_TRUE(clerk.IsLocked(vatDescription));

    clerk.Edit().Set(vatCode, "10");
    EXPECT_EQ(clerk.Text(vatDescription), "IVA 10%");
    EXPECT_FALSE(clerk.IsUnknownCode(vatCode));
    // An unknown code is not refused when it is typed: it stays in the field as written, its
    // description goes blank and it is marked. Only the save turns it down.
    clerk.Set(vatCode, "99");
    EXPECT_EQ(clerk.Text(vatCode), "99");
    EXPECT_EQ(clerk.Text(vatDescription), "");
    EXPECT_TRUE(clerk.IsUnknownCode(vatCode));

    clerk.Save();
    EXPECT_THAT(clerk.Boxes(),
                ElementsAre("Codice IVA: il codice \"99\" non esiste. Correggilo, o aggiungilo con "
                            "\"Apri la scheda\"."));
    EXPECT_EQ(clerk.FormMode(), Mode::Edit);
    // The row still has its old code, while the form keeps both the edit and the mark, so the
    // clerk can correct what he typed.
    EXPECT_EQ(FindCustomer("C001")->VatCode, "22");
    EXPECT_TRUE(clerk.IsUnknownCode(vatCode));
    // Once the edit is given up, the record shown next must not inherit the mark left by 99.
    clerk.Cancel().Next();
    EXPECT_FALSE(clerk.IsUnknownCode(vatCode));
    EXPECT_EQ(clerk.Text(vatDescription), "IVA 22%");

    // F4 lists the codes by description, and opens the codes' own form.
    HotKeyLink& lookup = *Control(vatCode).Link();
    const auto choices = lookup.Search(SearchBy::Description, "10%");
    ASSERT_EQ(choices.size(), 1);
    EXPECT_EQ(choices[0].code, "10");
    EXPECT_EQ(clerk.Open(lookup.RunForm()).Window(), "Codici IVA");
}

// Of the codes that the core's forms show, only these name no row of a master.
TEST_F(CoreForms, EveryCodeOnTheCoreFormsOpensTheFormOfWhatItNames) {
    const std::set<std::string_view> free{"Code", "Branch", "VatNumber", "Province", "UnitOfMeasure"};
    std::set<std::string_view> commands;
    for (const MenuCommand& command : HostApplication::Current().Commands()) commands.insert(command.name);
    // Checks one column. An ASSERT inside the lambda leaves the lambda alone, so a column without
    // a link is reported and the remaining ones are still examined.
    const auto expectLinked = [&](const TableSchema& table, const Column& column, int id) {
        if (!column.isCode || free.contains(column.name)) return;
        SCOPED_TRACE(table.name + "." + column.name);
        const HotKeyLink* lookup = Control(id).Link();
        ASSERT_NE(lookup, nullptr);
        EXPECT_TRUE(commands.contains(lookup->RunForm())) << lookup->RunForm();
        // A linked code needs a second control for its description; Control throws if the form has
        // none.
        EXPECT_NO_THROW(Control(record_form_ids::Description(id)));
    };
    for (const RecordForm& form : velonte::CoreForms()) {
        clerk.Open(form.command);
        // What a grid shows is asked of the open document, while the header's columns are asked of
        // the form's definition. The reference is to the front form's document, so it is used only
        // before the Close at the end of the turn.
        const auto& document =
            dynamic_cast<CRecordFormDoc&>(HostApplication::Current().FrontForm()->GetDocument());
        for (const Column& column : form.table->Stored()) {
            // Columns that are not shown are left out first, because looking for their control
            // would throw.
            if (form.Shows(column)) expectLinked(*form.table, column, FieldIdOf(*form.table, column.name));
        }
        for (std::size_t detail = 0; detail < form.details.size(); ++detail) {
            const TableSchema& table = *form.details[detail].table;
            for (const Column& column : table.Stored()) {
                if (document.Details(detail).Shows(column))
                    expectLinked(table, column, CellIdOf(detail, table, column.name));
            }
        }
        clerk.Close();
    }
}

TEST_F(CoreForms, ARateTypedOnTheCurrencyConvertsFromItsDay) {
    const auto rate = [](std::string_view column) { return CellIdOf<CurrencyRateRecord>(0, column); };
    clerk.Open(CurrencyRecord::RunForm).Find({{FieldIdOf<CurrencyRecord>("Code"), "USD"}}).Edit();
    // The four rates already there are rows 0 to 3, so the added one is row 4 below. If the sample
    // gains a rate, both numbers have to change.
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
    // Commands and fields are asked about in the same way, by id.
    EXPECT_TRUE(clerk.IsLocked(commands::New));
    EXPECT_TRUE(clerk.IsLocked(commands::Delete));
    clerk.Edit().Set(FieldIdOf<CompanyRecord>("DefaultVatCode"), "10").Save();
    // Read through the application and not from the row: a saved change must be in force at once,
    // without reopening the company.
    EXPECT_EQ(CoreApplication::DefaultVatCode(), "10");
}

TEST_F(CoreForms, ClearingThePostedFlagOfAPurchaseInvoiceRemovesItsEntry) {
    const InvoiceRecord purchase = PostInvoice(PartyKind::Supplier);
    // Makes sure that there is an entry to begin with, or its absence at the end would prove
    // nothing.
    ASSERT_TRUE(Find<JournalEntryRecord>(purchase.EntryId));

    clerk.Open(RunFormFattureAcquisto);
    EXPECT_EQ(clerk.Text(Field("Number")), purchase.Number.Get());
    // The first argument of CellIdOf is the position of the grid on the form: on an invoice 0
    // holds the lines, 1 the VAT, 2 the instalments and 3 the references. Here 50 at 22 % gives 11
    // of tax, hence the total of 61 below.
    EXPECT_EQ(clerk.Number(CellIdOf<InvoiceLineRecord>(0, "Amount"), 0), 50);
    EXPECT_EQ(clerk.Number(CellIdOf<InvoiceVatRecord>(1, "Tax"), 0), 11);
    const auto& form = dynamic_cast<CInvoiceDoc&>(HostApplication::Current().FrontForm()->GetDocument());
    EXPECT_EQ(form.Invoice().Id, purchase.Id);
    EXPECT_TRUE(form.Invoice().Stored);
    // The invoice is posted already, but the form counts as blocked only once it is being edited.
    EXPECT_FALSE(form.IsBlocked());
    clerk.Edit();
    EXPECT_TRUE(form.IsBlocked());
    // Editing a posted purchase opens the way to its Posted flag, not to its party or its lines,
    // which would no longer agree with the entry in the journal.
    EXPECT_THROW(clerk.Set(Field("Party"), "F002"), Refused);
    EXPECT_THROW(clerk.AddRow(record_form_ids::Grid(0)), Refused);
    clerk.Set(Field("Posted"), false).Save();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());

    const InvoiceRecord cleared = Find<InvoiceRecord>(purchase.Id).value();
    EXPECT_FALSE(cleared.Posted);
    // An EntryId of 0 stands for no entry. The id has to be cleared along with the entry, or the
    // invoice would point to a row that is gone.
    EXPECT_EQ(cleared.EntryId, 0);
    EXPECT_FALSE(Find<JournalEntryRecord>(purchase.EntryId));
    EXPECT_EQ(cleared.Totals.Total, 61);
    EXPECT_FALSE(clerk.Flag(Field("Posted")));
    // The clerk may post it again.
    EXPECT_FALSE(clerk.IsLocked(commands::Edit));
}

TEST_F(CoreForms, ASaleCannotBeUnposted) {
    const InvoiceRecord sale = PostInvoice(PartyKind::Customer);
    clerk.Open(RunFormFattureVendita);
    EXPECT_EQ(clerk.Text(Field("Party")), "C001");
    // Unlike a purchase, a posted sale does not even enter edit mode, so its flag cannot be
    // reached and both the entry and the open item stay.
    EXPECT_THROW(clerk.Edit(), Refused);
    EXPECT_TRUE(Find<JournalEntryRecord>(sale.EntryId));
    EXPECT_TRUE(Find<OpenItemRecord>(sale.OpenItemId));
}

// C004 pays in two instalments, 30 days apart.
TEST_F(CoreForms, ASaleShowsWhomItBillsItsInstalmentsAndItsReferences) {
    // The reference has to be added before the save, so it goes in through the callback of
    // PostInvoice.
    PostInvoice(PartyKind::Customer, "C004", [](InvoiceObject& sale) {
        sale.AddReference("Ordine", "45", DateValue(MakeDate(2005, 3, 1)));
    });
    // Takes the id of a field or of a grid's cell alike; for a cell the row is given separately,
    // when the text is read.
    const auto description = [](int id) { return record_form_ids::Description(id); };
    const auto line = [](std::string_view column) { return CellIdOf<InvoiceLineRecord>(0, column); };
    const auto instalment = [](std::string_view column) {
        return CellIdOf<InvoiceInstalmentRecord>(2, column);
    };
    clerk.Open(RunFormFattureVendita);
    EXPECT_EQ(clerk.Text(description(Field("Party"))), "Pastificio Zanarelli S.r.l.");
    EXPECT_EQ(clerk.Text(description(Field("Register"))), "Registro delle vendite");
    EXPECT_EQ(clerk.Text(description(Field("Template"))), "Fattura di vendita");
    EXPECT_EQ(clerk.Text(description(line("Item")), 0), "Nolo");
    EXPECT_EQ(clerk.Text(description(line("VatCode")), 0), "IVA 22%");
    EXPECT_EQ(clerk.Text(description(CellIdOf<InvoiceVatRecord>(1, "VatCode")), 0), "IVA 22%");

    // 100.00 and 22.00 of VAT, halved.
    ASSERT_EQ(clerk.RowCount(record_form_ids::Grid(2)), 2);
    for (const int row : {0, 1}) {
        EXPECT_EQ(clerk.Number(instalment("Taxable"), row), 50);
        EXPECT_EQ(clerk.Number(instalment("Tax"), row), 11);
    }
    EXPECT_EQ(clerk.Text(instalment("DueDate"), 0), "2005-04-14");
    EXPECT_EQ(clerk.Text(instalment("DueDate"), 1), "2005-05-14");
    EXPECT_EQ(clerk.Text(CellIdOf<InvoiceReferenceRecord>(3, "Document"), 0), "Ordine");
    EXPECT_EQ(clerk.Text(CellIdOf<InvoiceReferenceRecord>(3, "Number"), 0), "45");
    EXPECT_TRUE(clerk.IsLocked(instalment("Tax")));
}

// The same code may be a customer's and a supplier's: each code is looked up as the party it names.
TEST_F(CoreForms, AJournalEntryNamesTheAccountsAndThePartiesOfItsLines) {
    // A customer with the code of the supplier F001. If a line looked up its party by code alone,
    // the purchase below could show "Fonderie Omonime" in place of the haulier.
    CustomerRecord namesake;
    namesake.Kind = PartyKind::Customer;
    namesake.Code = "F001";
    namesake.Name = "Fonderie Omonime";
    Insert(namesake);
    // The purchase is posted second, so the journal opens at its entry and Previous leads to the
    // sale's.
    PostInvoice(PartyKind::Customer);
    PostInvoice(PartyKind::Supplier);
    const auto description = [](std::string_view column) {
        return record_form_ids::Description(CellIdOf<JournalLineRecord>(0, column));
    };
    // Reads the grid afresh at each call, as the entry on the form changes in between. A line
    // without a party ends in " / ".
    const auto lines = [&] {
        std::vector<std::string> shown;
        for (int row = 0; row < clerk.RowCount(record_form_ids::Grid(0)); ++row)
            shown.push_back(clerk.Text(description("Account"), row) + " / " +
                            clerk.Text(description("Party"), row));
        return shown;
    };
    clerk.Open(RunFormPrimaNota);
    EXPECT_EQ(clerk.Text(record_form_ids::Description(FieldIdOf<JournalEntryRecord>("Party"))),
              "Autotrasporti Ferrandi Ettore");
    // Only the line of the payables names the party; the cost and the VAT leave it blank.
    EXPECT_THAT(lines(), ElementsAre("Debiti verso fornitori / Autotrasporti Ferrandi Ettore",
                                     "Costi per trasporti / ", "IVA sugli acquisti / "));
    clerk.Previous();
    EXPECT_EQ(clerk.Text(record_form_ids::Description(FieldIdOf<JournalEntryRecord>("Party"))),
              "Officine Brambati S.p.A.");
    EXPECT_THAT(lines(), ElementsAre("Crediti verso clienti / Officine Brambati S.p.A.",
                                     "Ricavi per trasporti / ", "IVA sulle vendite / "));
}

TEST_F(CoreForms, ADocumentFormShowsItsDocumentAndRefusesEveryChange) {
    const InvoiceRecord sale = PostInvoice(PartyKind::Customer);
    // The sale alone provides an invoice, a journal entry and an open item; the two movements have
    // to be saved on their own to give their forms something to show.
    const auto movement = HostStartDocument<ADMMovimentiMagazzinoObj>(messages);
    movement->GetHeader().Customer = "C001";
    movement->NewLine().Item = "NOLO";
    ASSERT_TRUE(movement->SaveDocument()) << messages.Text();
    const auto commission = HostStartDocument<ADMMovimentiAgentiObj>(messages);
    commission->ApplyAgent(*Find<AgentRecord>("A02"));
    commission->AddCommission(commission->GetHeader().Date, 12.5, false);
    ASSERT_TRUE(commission->SaveDocument()) << messages.Text();

    // For each form, a header field with the text it must show and the number of rows in its first
    // grid.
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
        // The commands being locked is not enough: a change made directly to the field must be
        // refused too.
        EXPECT_THROW(clerk.Set(document.field, "X"), Refused);
        clerk.Close();
    }
}

}  // namespace
}  // namespace velonte
