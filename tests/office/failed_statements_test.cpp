#include "addon/resources/cancellation_dialogs.h"
#include "addon/resources/waybill_dialog.h"
#include "host/database/record_lock.h"
#include "host/erp/open_items.h"
#include "tests/addon/dispatch/outcome_office.h"
#include "tests/addon/invoicing/invoicing_office.h"
#include "tests/support/all_rows.h"
#include "tests/support/statement_sweep.h"

namespace velonte {
namespace {

// The save's dialog, when it opens, is confirmed with nothing to print.
void ConfirmSave(Clerk& clerk) {
    clerk.Save();
    if (clerk.Window() == "Registrazione documento") clerk.Set(ids::confirm_operations::Stampa, false).Ok();
}

// The delivery waybills of 2005 with those numbers that another form or user could not take now.
std::vector<std::string> HeldLocks(std::initializer_list<int> waybills) {
    std::vector<std::string> held;
    for (const int number : waybills) {
        if (!RecordLock::TryAcquire(WithKey<TOrbBollette>(2005, number, false)))
            held.push_back("waybill 2005/" + std::to_string(number) + " is still locked");
    }
    return held;
}

// Every invoice on the books is whole: issued, posted with its entry and open item, and billing at least
// one waybill.
std::vector<std::string> InvoicesHalfMade() {
    std::vector<std::string> wrongs;
    const auto waybills = All<TOrbBollette>();
    for (const InvoiceRecord& invoice : All<InvoiceRecord>()) {
        const std::string name = "invoice " + invoice.Number.Get();
        if (!invoice.Issued || !invoice.Posted || invoice.EntryId == 0 || invoice.OpenItemId == 0)
            wrongs.push_back(name + " is not issued and posted");
        if (std::ranges::none_of(waybills, [&](const TOrbBollette& w) { return w.IdFattura == invoice.Id; }))
            wrongs.push_back(name + " bills no waybill");
    }
    return wrongs;
}

namespace waybill = ids::waybill;

// Carriage forward to C003, an invoice in itself: freight 100 under 22 % VAT and one pallet of 120 kg,
// which the save moves out of stock.
class FiscalDeliverySave : public Office {
protected:
    void TypeDelivery() {
        clerk.Open("RunFormBolletteConsegna").New();
        clerk.Set(waybill::Porto, "ASSEGN").Set(waybill::CodiceCliente, "C003");
        clerk.Set(waybill::NumeroColli, 1).Set(waybill::Articolo, 0, "PALLET").No();
        clerk.Set(waybill::ColloPeso, 0, 120.0).Set(waybill::Nolo, 100.0);
    }
};

TEST_F(FiscalDeliverySave, WhicheverStatementFailsTheClerkKeepsHisWaybillAndSavesItLater) {
    StatementSweep sweep(clerk, options);
    const int statements = sweep.Run({
        .prepare = [&] { TypeDelivery(); },
        .act = [&] { ConfirmSave(clerk); },
        .retry =
            [&] {
                if (clerk.FormMode() == Mode::New) ConfirmSave(clerk);
            },
        // Waybill, numbers, invoice, entry and stock movement are one save. A failure after it is told as
        // such, with the waybill saved.
        .halfDone = [&](const std::vector<std::string>& told) -> std::vector<std::string> {
            if (clerk.FormMode() == Mode::New) return sweep.Changed();
            if (!Find<TOrbBollette>(2005, 1, false)) return {"the form left the waybill unsaved"};
            if (std::ranges::none_of(
                    told, [](const std::string& box) { return box.find("salvato") != std::string::npos; }))
                return {"the clerk was not told that the waybill is saved"};
            return {};
        },
    });
    // As the clean run left it: the first number of each series, and 100 + 22 % on the invoice.
    const auto saved = Find<TOrbBollette>(2005, 1, false);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->Emessa);
    EXPECT_EQ(saved->Numero, "000001");
    EXPECT_NE(saved->IdMovMag, 0);
    const auto invoices = All<InvoiceRecord>();
    ASSERT_EQ(invoices.size(), 1);
    EXPECT_EQ(saved->IdFattura, invoices[0].Id);
    EXPECT_EQ(invoices[0].Totals.Total, 122);
    EXPECT_GT(statements, 20);
}

// Waybill 15 collects 244 euro, and its invoice, posted, is still owed in one instalment of 300.
class OutcomeSave : public OutcomeOffice {
protected:
    OutcomeSave() { Bill({{1, OpenItemRowKind::Instalment, 300}}); }

    // The cash of waybill 15 is posted, the invoice paid with it and the waybill stamped, or none of these.
    static std::vector<std::string> CashHalfPosted() {
        const std::size_t entries = Entries().size();
        std::size_t payments = 0;
        for (const auto& row : DetailsOf<OpenItemRowRecord>(WithKey<OpenItemRecord>(601)))
            payments += row.Kind == OpenItemRowKind::Payment;
        const bool stamped = Stored(2005, 15).Incassata;
        if (entries == payments && payments == (stamped ? 1u : 0u)) return {};
        return {HostFormatText("%s cash entries, %s payments, and the waybill %s", entries, payments,
                               stamped ? "stamped as cashed" : "not stamped")};
    }
};

TEST_F(OutcomeSave, WhicheverStatementFailsTheCashIsPostedOnceAndWhole) {
    StatementSweep sweep(clerk, options);
    const int statements = sweep.Run({
        .prepare =
            [&] {
                clerk.Open("RunFormConsegne");
                RecordTheTrip();
            },
        .act = [&] { ConfirmSave(clerk); },
        // A save that went through with the cash left unposted is saved again for the cash alone, as
        // storing the waybill left behind again would give it a new storage number.
        .retry =
            [&] {
                if (clerk.FormMode() != Mode::Browse) return ConfirmSave(clerk);
                EditList().Save().Set(ids::confirm_operations::Emetti, false);
                clerk.Set(ids::confirm_operations::Stampa, false).Ok();
            },
        .halfDone =
            [&](const std::vector<std::string>&) {
                std::vector<std::string> wrongs = CashHalfPosted();
                if (clerk.FormMode() == Mode::Browse &&
                    !RecordLock::TryAcquire(WithKey<TOrbDistinte>(2005, list)))
                    wrongs.emplace_back("the list is still locked");
                return wrongs;
            },
    });
    // 244 collected, of which 100 cash on delivery and 20 for others: 124 pays the instalment.
    ASSERT_EQ(Entries().size(), 1);
    EXPECT_TRUE(Stored(2005, 15).Incassata);
    double paid = 0;
    for (const auto& row : DetailsOf<OpenItemRowRecord>(WithKey<OpenItemRecord>(601)))
        if (row.Kind == OpenItemRowKind::Payment) paid += row.Amount;
    EXPECT_EQ(paid, 124);
    EXPECT_EQ(Find<TOrbAutomezzi>("FA123BC")->KmCorrente, 84350);
    EXPECT_GT(statements, 20);
}

// C001 with waybills 16 and 17, C002 with 18: two invoices.
constexpr const char* TwoCustomers = R"(
[VlnBollette]
Anno | IdBolletta | Data       | Numero | Porto  | Bollettario | SegueFattura | Emessa | CodiceCliente | CodiceIVA | Divisa | Nolo
2005 | 16         | 2005-03-04 | 000016 | FRANCO | B1          | 1            | 1      | C001          | 22        | EUR    | 100
2005 | 17         | 2005-03-05 | 000017 | FRANCO | B1          | 1            | 1      | C001          | 22        | EUR    | 20
2005 | 18         | 2005-03-06 | 000018 | FRANCO | B1          | 1            | 1      | C002          | 22        | EUR    | 40
)";

class InvoicingSweep : public InvoicingOffice {
protected:
    InvoicingSweep() { Load(TwoCustomers); }

    // Issued and posted, not printed.
    void OpenInvoicing() { Invoicing().Set(Emesse, true).Set(Contabilizzate, true).Set(Stampate, false); }
};

using InvoicingRun = InvoicingSweep;

TEST_F(InvoicingRun, WhicheverStatementFailsEachInvoiceIsWholeAndARetryBillsTheRest) {
    StatementSweep sweep(clerk, options);
    const int statements = sweep.Run({
        .prepare = [&] { OpenInvoicing(); },
        .act = [&] { clerk.Run(); },
        .retry = [&] { clerk.Run(); },
        .halfDone =
            [&](const std::vector<std::string>&) {
                std::vector<std::string> wrongs = InvoicesHalfMade();
                std::ranges::move(HeldLocks({16, 17, 18}), std::back_inserter(wrongs));
                // The form counts what was done, and only that.
                const int billed = (InvoiceOf(16) != 0) + (InvoiceOf(17) != 0) + (InvoiceOf(18) != 0);
                const auto invoices = static_cast<int>(clerk.Number(TotaleFattureGenerate));
                const auto waybills = static_cast<int>(clerk.Number(TotaleBolletteFatturate));
                if (invoices != std::ssize(Invoices()) || waybills != billed)
                    wrongs.push_back(
                        HostFormatText("the form counts %s invoices and %s waybills", invoices, waybills));
                return wrongs;
            },
    });
    const auto invoices = Invoices();
    ASSERT_EQ(invoices.size(), 2);
    EXPECT_EQ(invoices[0].Number, "000001");
    EXPECT_EQ(invoices[0].Totals.Taxable, 120);
    EXPECT_EQ(invoices[1].Number, "000002");
    EXPECT_EQ(invoices[1].Totals.Taxable, 40);
    EXPECT_GT(statements, 20);
}

namespace cancellation = ids::invoice_cancellation;

// The two invoices of the run above, to be cancelled.
class CancellationRun : public InvoicingSweep {
protected:
    CancellationRun() {
        OpenInvoicing();
        clerk.Run();
        for (const InvoiceRecord& invoice : Invoices()) {
            for (const TOrbBollette& waybill : All<TOrbBollette>()) {
                if (waybill.IdFattura == invoice.Id) billed_[invoice.Id].push_back(waybill.IdBolletta);
            }
        }
    }

    // An invoice is still there with all its waybills, or gone and every one of them due again.
    std::vector<std::string> HalfCancelled() const {
        std::vector<std::string> wrongs;
        for (const auto& [invoice, waybills] : billed_) {
            const bool there = Find<InvoiceRecord>(invoice).has_value();
            for (const long number : waybills) {
                if ((InvoiceOf(static_cast<int>(number)) == invoice) != there)
                    wrongs.push_back(HostFormatText("invoice %s is %s but waybill %s %s", invoice,
                                                    there ? "there" : "gone", number,
                                                    there ? "is due again" : "still points to it"));
            }
        }
        return wrongs;
    }

    std::map<long, std::vector<long>> billed_;
};

TEST_F(CancellationRun, WhicheverStatementFailsEachInvoiceGoesWithItsStampsAndARetryCancelsTheRest) {
    ASSERT_EQ(billed_.size(), 2);
    StatementSweep sweep(clerk, options);
    const int statements = sweep.Run({
        .prepare =
            [&] {
                clerk.Open("RunFormAnnullaFattura")
                    .Set(cancellation::DallaFattura, "1")
                    .Set(cancellation::AllaFattura, "2");
            },
        .act = [&] { clerk.Run(); },
        .retry = [&] { clerk.Run(); },
        .halfDone =
            [&](const std::vector<std::string>&) {
                std::vector<std::string> wrongs = HalfCancelled();
                const int reopened = (InvoiceOf(16) == 0) + (InvoiceOf(17) == 0) + (InvoiceOf(18) == 0);
                const auto invoices = static_cast<int>(clerk.Number(cancellation::TotaleFattureAnnullate));
                const auto waybills = static_cast<int>(clerk.Number(cancellation::TotaleBolletteRiaperte));
                if (invoices != 2 - std::ssize(Invoices()) || waybills != reopened)
                    wrongs.push_back(
                        HostFormatText("the form counts %s invoices and %s waybills", invoices, waybills));
                return wrongs;
            },
    });
    EXPECT_THAT(Invoices(), IsEmpty());
    EXPECT_EQ(InvoiceOf(16) + InvoiceOf(17) + InvoiceOf(18), 0);
    EXPECT_GT(statements, 10);
}

}  // namespace
}  // namespace velonte
