#include "addon/resources/confirm_operations_dialog.h"
#include "addon/resources/dispatch_dialog.h"
#include "addon/resources/waybill_dialog.h"
#include "addon/tables/waybill.h"
#include "host/erp/invoice_records.h"
#include "host/erp/journal.h"
#include "host/erp/open_items.h"
#include "tests/support/all_rows.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

namespace bill = ids::waybill;
namespace trip = ids::dispatch;
namespace box = ids::confirm_operations;

constexpr int Year = 2005;

// Three deliveries for C001 go out on the van FA123BC on 15 March and come back: one cashed, one left in
// storage, one delivered. Ten days on the stored one goes out again on a new delivery.
class DispatchStory : public Office {
protected:
    // Types one parcel for C001 to Milano; the tail lift that the contract offers is declined.
    void IssueDelivery(std::string_view freightTerm, std::string_view recipient, double weight) {
        clerk.Set(bill::Porto, std::string(freightTerm)).Set(bill::CodiceCliente, "C001");
        AnswerNoToEveryQuestion();
        clerk.Set(bill::DestRagSoc, std::string(recipient)).Set(bill::DestIndirizzo, "Via Padova 12");
        clerk.Set(bill::DestCAP, "20121").Set(bill::DestCitta, "Milano");
        AnswerNoToEveryQuestion();
        clerk.Set(bill::NumeroColli, 1).Set(bill::Peso, weight);
        AnswerNoToEveryQuestion();
    }

    void AnswerNoToEveryQuestion() {
        while (!clerk.Question().empty()) clerk.No();
    }

    // The reader types the code and Enter.
    Clerk& Scan(std::string_view code) {
        return clerk.Set(trip::BarCode, std::string(code)).Press(trip::ReadBarcode);
    }

    static TOrbBollette Waybill(int number) { return *Find<TOrbBollette>(Year, number, false); }
};

// A: carriage forward, freight agreed at 100, 3 % IAC makes 103 taxable, 22 % VAT 22,66: the invoice is
// 125,66 and with 50 cash on delivery the recipient pays 175,66. B and C come from receipt book B1.
TEST_F(DispatchStory, ThreeWaybillsGoOutComeBackAreCashedAndTheStoredOneGoesOutAgain) {
    clerk.Open("RunFormBolletteConsegna").New();
    IssueDelivery("ASSEGN", "Ferramenta Brambilla", 10);
    clerk.Set(bill::Nolo, 100.0).Set(bill::Contrassegno, 50.0);
    AnswerNoToEveryQuestion();
    EXPECT_EQ(clerk.Number(bill::TotaleDocumento), 125.66);
    EXPECT_EQ(clerk.Number(bill::TotaleDaPagare), 175.66);
    clerk.Save();
    ASSERT_EQ(clerk.Window(), "Registrazione documento");
    clerk.Set(box::Stampa, false).Ok();
    clerk.New();
    IssueDelivery("FRANCO", "Cartoleria Brianza", 20);
    clerk.Save().Set(box::Stampa, false).Ok();
    clerk.New();
    IssueDelivery("FRANCO", "Bar Sport", 5);
    clerk.Save().Set(box::Stampa, false).Ok();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    for (int number = 1; number <= 3; ++number) EXPECT_TRUE(Waybill(number).Emessa) << number;
    const auto invoices = All<InvoiceRecord>();
    ASSERT_EQ(invoices.size(), 1u);
    EXPECT_EQ(Waybill(1).IdFattura, invoices[0].Id);
    const int openItem = invoices[0].OpenItemId;
    ASSERT_NE(openItem, 0);

    clerk.Open("RunFormDistinte").New().Set(trip::TargaAutomezzo, "FA123BC");
    for (std::string_view code : {"020051", "020052", "020053"}) Scan(code);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    ASSERT_EQ(clerk.RowCount(trip::Rows), 3);
    clerk.Save().Set(box::Stampa, false).Ok();
    const int list = static_cast<int>(clerk.Number(trip::IdDistinta));
    for (int number = 1; number <= 3; ++number) EXPECT_EQ(Waybill(number).IdDistinta, list) << number;

    clerk.Open("RunFormConsegne").Find({{trip::IdDistinta, list}}).Edit();
    clerk.Set(trip::KmFinali, 84350.0);
    clerk.Set(trip::Consegnata, 0, true).Set(trip::Incassata, 0, true);
    clerk.Set(trip::MotivoGiacenza, 1, "Destinatario assente")
        .Set(trip::GiacentePresso, 1, "Magazzino Milano");
    clerk.Set(trip::Consegnata, 2, true);
    clerk.Save();
    ASSERT_EQ(clerk.Window(), "Registrazione documento");
    EXPECT_TRUE(clerk.Flag(box::Emetti)) << "Apri Giacenze";
    EXPECT_TRUE(clerk.Flag(box::Contabilizza));
    clerk.Set(box::Stampa, false).Ok();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_TRUE(Waybill(1).Incassata);
    EXPECT_TRUE(Waybill(2).Giacente);
    EXPECT_EQ(Waybill(3).ConsEffettiva, MakeDate(Year, 3, 15));

    // The invoice's own entry, then the cash: 175,66 in the till against 125,66 off the customer and
    // 50 of cash on delivery owed to the sender.
    const auto cashEntries = [] {
        std::vector<JournalEntryRecord> cash;
        for (const auto& entry : All<JournalEntryRecord>())
            if (entry.Template == "INCASSO") cash.push_back(entry);
        return cash;
    };
    const auto cash = cashEntries();
    ASSERT_EQ(cash.size(), 1u);
    std::vector<std::tuple<std::string, Side, double>> posted;
    double balance = 0;
    for (const auto& line : DetailsOf<JournalLineRecord>(cash[0])) {
        posted.emplace_back(line.Account.Get(), line.DebitOrCredit.Get(), line.Amount.Get());
        balance += line.DebitOrCredit == Side::Debit ? line.Amount : -line.Amount;
    }
    EXPECT_THAT(posted, ElementsAre(std::tuple{"CASSA", Side::Debit, 175.66},
                                    std::tuple{"CLIENTI", Side::Credit, 125.66},
                                    std::tuple{"CONTRASSEGNI", Side::Credit, 50.0}));
    EXPECT_NEAR(balance, 0, 1e-9);
    const auto payments = [&] {
        std::vector<std::pair<int, double>> paid;
        for (const auto& row : All<OpenItemRowRecord>())
            if (row.Id == openItem && row.Kind == OpenItemRowKind::Payment)
                paid.emplace_back(row.EntryId.Get(), row.Amount.Get());
        return paid;
    };
    EXPECT_THAT(payments(), ElementsAre(std::pair{cash[0].Id.Get(), 125.66}));

    clerk.Edit().Save().Set(box::Stampa, false).Ok();
    EXPECT_EQ(cashEntries().size(), 1u);
    EXPECT_EQ(payments().size(), 1u);

    // Ten days in storage, five of them free: 4 fixed and 5 days at 1.
    clerk.Open("RunFormBolletteConsegna").New().Set(bill::Data, MakeDate(Year, 3, 25));
    AnswerNoToEveryQuestion();
    clerk.Press(bill::CaricaGiacenza);
    ASSERT_EQ(clerk.Window(), "Carica Bollette di Consegna");
    EXPECT_EQ(clerk.Number(bill::IdBolletta), 2);
    clerk.Pick();
    AnswerNoToEveryQuestion();
    EXPECT_EQ(clerk.Text(bill::DestRagSoc), "Cartoleria Brianza");
    EXPECT_EQ(clerk.Number(bill::AddebitoGiacenza), 9);
    clerk.Save().Set(box::Stampa, false).Ok();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    const TOrbBollette stored = Waybill(2);
    EXPECT_FALSE(stored.Giacente);
    EXPECT_EQ(stored.AnnoBollCons, Year);
    EXPECT_EQ(stored.IdBollCons, 4);
    EXPECT_EQ(Waybill(4).AddebitoGiacenza, 9);
}

}  // namespace
}  // namespace velonte
