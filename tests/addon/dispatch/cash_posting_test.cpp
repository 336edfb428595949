#include "host/erp/adm_fault.h"
#include "tests/addon/dispatch/outcome_office.h"
#include "tests/support/books_are_whole.h"

namespace velonte {
namespace {

struct Posted {
    std::string account;
    Side side;
    double amount;
    std::string party;
    bool operator==(const Posted&) const = default;
};

void PrintTo(const Posted& line, std::ostream* out) {
    *out << line.account << (line.side == Side::Debit ? " D " : " C ") << line.amount << " " << line.party;
}

struct Paid {
    int instalment;
    double amount;
    bool operator==(const Paid&) const = default;
};

void PrintTo(const Paid& paid, std::ostream* out) { *out << "#" << paid.instalment << " " << paid.amount; }

class CashPosting : public OutcomeOffice {
protected:
    static std::vector<Posted> Lines(const JournalEntryRecord& entry) {
        std::vector<Posted> lines;
        for (const JournalLineRecord& line : LinesOf(entry))
            lines.push_back(
                {line.Account.Get(), line.DebitOrCredit.Get(), line.Amount.Get(), line.Party.Get()});
        return lines;
    }

    static std::vector<Paid> PaymentsOf(int entryId) {
        std::vector<Paid> paid;
        for (const auto& row : DetailsOf<OpenItemRowRecord>(WithKey<OpenItemRecord>(601))) {
            if (row.Kind == OpenItemRowKind::Payment && row.EntryId == entryId)
                paid.push_back({row.Instalment, row.Amount});
        }
        return paid;
    }

    void CashFifteen() {
        EditList().Set(Consegnata, 0, true).Set(Incassata, 0, true);
        SaveOutcome();
    }
};

TEST_F(CashPosting, TheEntryPutsTheCashOnTheCustomerAndTheAmountsDueToOthers) {
    CashFifteen();
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 1u);
    const JournalEntryRecord& entry = entries[0];
    EXPECT_EQ(entry.Kind, EntryKind::Pure);
    EXPECT_EQ(entry.Template, "INCASSO");
    EXPECT_EQ(entry.DocumentNumber, "F15");
    EXPECT_EQ(entry.PostingDate, MakeDate(2005, 3, 15));
    // 244 collected: 100 cash on delivery and 20 for others, so 124 is the customer's.
    EXPECT_THAT(
        Lines(entry),
        ElementsAre(Posted{"CASSA", Side::Debit, 244, ""}, Posted{"CLIENTI", Side::Credit, 124, "C001"},
                    Posted{"CONTRASSEGNI", Side::Credit, 100, ""}, Posted{"CTERZI", Side::Credit, 20, ""}));
    for (const JournalLineRecord& line : LinesOf(entry)) {
        EXPECT_EQ(line.Reason, "INCASSO");
        EXPECT_EQ(line.Text, "B.C. Nr.2005/15 del " + Stored(2005, 15).Data.FormatText());
    }
    EXPECT_TRUE(Stored(2005, 15).Incassata);
}

// When what is due to others is more than was collected, the customer owes the difference.
TEST_F(CashPosting, TheCustomerIsDebitedWhenOthersAreOwedMoreThanWasCollected) {
    Change(Stored(2005, 15), [](TOrbBollette& waybill) { waybill.TotaleDaPagare = 100; });
    CashFifteen();
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_THAT(
        Lines(Entries()[0]),
        ElementsAre(Posted{"CASSA", Side::Debit, 100, ""}, Posted{"CLIENTI", Side::Debit, 20, "C001"},
                    Posted{"CONTRASSEGNI", Side::Credit, 100, ""}, Posted{"CTERZI", Side::Credit, 20, ""}));
}

// The same waybill billed in dollars, at 1,25 dollars to the euro: the entry is in dollars, each line
// also in euro, and the customer's 124 dollars pay 99,20 euro of the invoice in euro.
TEST_F(CashPosting, ACollectionInDollarsIsPostedInDollarsWithEachLineInEuro) {
    Change(Stored(2005, 15), [](TOrbBollette& waybill) { waybill.Divisa = "USD"; });
    Change(WithKey<TOrbDistinteRighe>(2005, list, 1), [](TOrbDistinteRighe& row) { row.Divisa = "USD"; });
    Bill({{1, OpenItemRowKind::Instalment, 300}});
    CashFifteen();
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Currency, "USD");
    std::vector<std::tuple<std::string, std::string, double, double>> lines;
    for (const JournalLineRecord& line : LinesOf(entries[0]))
        lines.emplace_back(line.Account, line.Currency, line.CurrencyAmount, line.Amount);
    EXPECT_THAT(lines,
                ElementsAre(std::tuple("CASSA", "USD", 244, 195.2), std::tuple("CLIENTI", "USD", 124, 99.2),
                            std::tuple("CONTRASSEGNI", "USD", 100, 80), std::tuple("CTERZI", "USD", 20, 16)));
    EXPECT_THAT(PaymentsOf(entries[0].Id), ElementsAre(Paid{1, 99.2}));
}

// A collection in dollars, at 1,25 dollars to the euro, on a list in euro: each line holds its amounts to
// the cent of its currency, the cash in euro is the countervalue that the list shows, and the rounding of
// the parts falls on the customer.
struct DollarCase {
    std::string_view story;
    std::string_view term;
    double toPay, cashOnDelivery, forOthers;
    // Account, side, in dollars, in euro.
    std::vector<std::tuple<std::string, Side, double, double>> lines;
};

class DollarCollection : public CashPosting, public testing::WithParamInterface<DollarCase> {};

TEST_P(DollarCollection, EachLineIsToTheCentAndTheCashIsTheListsCountervalue) {
    const DollarCase& story = GetParam();
    Change(Stored(2005, 15), [&](TOrbBollette& waybill) {
        waybill.Divisa = "USD";
        waybill.Porto = std::string(story.term);
        waybill.TotaleDaPagare = story.toPay;
        waybill.Contrassegno = story.cashOnDelivery;
        waybill.ImportoCTerzi = story.forOthers;
    });
    EditList().Set(Consegnata, 0, true).Set(Incassata, 0, true);
    const double countervalue = clerk.Number(Controvalore, 0);
    SaveOutcome();
    ASSERT_EQ(Entries().size(), 1u);
    std::vector<std::tuple<std::string, Side, double, double>> lines;
    for (const JournalLineRecord& line : LinesOf(Entries()[0]))
        lines.emplace_back(line.Account, line.DebitOrCredit, line.CurrencyAmount, line.Amount);
    EXPECT_EQ(lines, story.lines);
    EXPECT_EQ(std::get<3>(lines.at(0)), countervalue);
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DollarCollection,
    testing::Values(
        // 100,31 dollars are 80,248 euro, shown 80,25; the 60,18 on delivery are 48,144, so 48,14, and
        // the customer's 40,13 dollars are what is left of the 80,25: 32,11.
        DollarCase{"CarriageForward",
                   "ASSEGN",
                   100.31,
                   60.18,
                   0,
                   {{"CASSA", Side::Debit, 100.31, 80.25},
                    {"CLIENTI", Side::Credit, 40.13, 32.11},
                    {"CONTRASSEGNI", Side::Credit, 60.18, 48.14}}},
        // 5,01 on delivery and 11 for others add up to 16,01 dollars, 12,808 euro: 12,81, of which 4,01
        // and 8,80. Nothing is the customer's, on either side of the cent.
        DollarCase{"AllDueToOthers",
                   "FRANCO",
                   0,
                   5.01,
                   11,
                   {{"CASSA", Side::Debit, 16.01, 12.81},
                    {"CLIENTI", Side::Credit, 0, 0},
                    {"CONTRASSEGNI", Side::Credit, 5.01, 4.01},
                    {"CTERZI", Side::Credit, 11, 8.8}}}),
    [](const auto& info) { return std::string(info.param.story); });

struct PaymentCase {
    std::string_view story;
    std::vector<ItemRow> rows;
    std::vector<Paid> paid;
};

class InstalmentPayment : public CashPosting, public testing::WithParamInterface<PaymentCase> {};

// The invoice is paid with what the entry credits the customer, 124, not with the waybill's 244: each
// payable instalment up to what is still owed on it, in order.
TEST_P(InstalmentPayment, TheCustomersPartPaysTheOpenInstalmentsInOrder) {
    Bill(GetParam().rows);
    CashFifteen();
    ASSERT_EQ(Entries().size(), 1u);
    const int entryId = Entries()[0].Id;
    EXPECT_EQ(PaymentsOf(entryId), GetParam().paid);
    for (const auto& row : DetailsOf<OpenItemRowRecord>(WithKey<OpenItemRecord>(601))) {
        if (row.EntryId != entryId) continue;
        EXPECT_EQ(row.Text, "Distinta 2005/" + std::to_string(list) + " del " +
                                DateValue(MakeDate(2005, 3, 15)).FormatText());
        EXPECT_EQ(row.Date, MakeDate(2005, 3, 15));
    }
    EXPECT_TRUE(Stored(2005, 15).Incassata);
}

using enum OpenItemRowKind;
INSTANTIATE_TEST_SUITE_P(
    Cases, InstalmentPayment,
    testing::Values(PaymentCase{"TwoOpen", {{1, Instalment, 100}, {2, Instalment, 100}}, {{1, 100}, {2, 24}}},
                    PaymentCase{"FirstPartlyPaid",
                                {{1, Instalment, 100}, {1, Payment, 30}, {2, Instalment, 100}},
                                {{1, 70}, {2, 54}}},
                    PaymentCase{"FirstPaidInFull",
                                {{1, Instalment, 100}, {1, Payment, 100}, {2, Instalment, 200}},
                                {{2, 124}}},
                    PaymentCase{"FirstByBankReceipt",
                                {{1, Instalment, 100, PaymentType::BankReceipt}, {2, Instalment, 100}},
                                {{2, 100}}},
                    PaymentCase{"FirstClosed",
                                {{1, Instalment, 100, PaymentType::Cash, true}, {2, Instalment, 300}},
                                {{2, 124}}},
                    PaymentCase{"OneLarger", {{1, Instalment, 500}}, {{1, 124}}}),
    [](const auto& info) { return std::string(info.param.story); });

// Entry, payments and stamp go together: a save of the open items that fails takes the entry back, so the
// next save posts the cash once.
TEST_F(CashPosting, OpenItemsThatCannotBeSavedTakeTheEntryBack) {
    Bill({{1, Instalment, 300}});
    {
        const AdmFault refused(AdmObjectId::OpenItems, AdmStep::Save);
        CashFifteen();
    }
    EXPECT_EQ(clerk.FormMode(), Mode::Browse);
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("Incasso della bolletta 2005/15 non registrato")));
    EXPECT_TRUE(Entries().empty());
    EXPECT_FALSE(Stored(2005, 15).Incassata);

    EditList();
    SaveOutcome();
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_THAT(PaymentsOf(Entries()[0].Id), ElementsAre(Paid{1, 124}));
    EXPECT_TRUE(Stored(2005, 15).Incassata);
}

// The clerk is told of an object that cannot be had, and the row waits for the next save.
TEST_F(CashPosting, AnObjectThatCannotBeHadIsToldAndTheRowWaits) {
    Bill({{1, Instalment, 300}});
    for (const AdmObjectId object : {AdmObjectId::PureEntry, AdmObjectId::OpenItems}) {
        const AdmFault missing(object, AdmStep::Create);
        EditList().Set(Consegnata, 0, true).Set(Incassata, 0, true).Set(Consegnata, 1, true);
        SaveOutcome();
        EXPECT_EQ(clerk.FormMode(), Mode::Browse);
        EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("la funzione non è disponibile")));
        EXPECT_TRUE(Entries().empty());
        EXPECT_FALSE(Stored(2005, 15).Incassata);
    }
    // The rest of the save went on.
    EXPECT_EQ(Stored(2005, 13).ConsEffettiva, MakeDate(2005, 3, 15));
}

TEST_F(CashPosting, AnEntryThatCannotBeSavedIsToldAndTheOutcomeIsSaved) {
    const AdmFault refused(AdmObjectId::PureEntry, AdmStep::Save);
    CashFifteen();
    EXPECT_EQ(clerk.FormMode(), Mode::Browse);
    EXPECT_EQ(clerk.Boxes().size(), 1u);
    EXPECT_TRUE(Entries().empty());
    EXPECT_FALSE(Stored(2005, 15).Incassata);
    EXPECT_EQ(Stored(2005, 15).ConsEffettiva, MakeDate(2005, 3, 15));
}

// A waybill not invoiced yet, or invoiced without open items, gets its entry alone.
TEST_F(CashPosting, AnInvoiceWithoutOpenItemsTakesNoPayment) {
    Bill({{1, Instalment, 300}});
    Change(WithKey<InvoiceRecord>(501), [](InvoiceRecord& invoice) { invoice.OpenItemId = 0; });
    CashFifteen();
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_TRUE(PaymentsOf(Entries()[0].Id).empty());
    EXPECT_TRUE(Stored(2005, 15).Incassata);
}

// 15 pays its invoice with 124 and 14 collects 30 on delivery; the entries and the invoice's payment name
// the list and its waybills, so the list stays. One whose cash was never posted goes as before.
TEST_F(CashPosting, AListWhoseCashIsPostedStaysWithTheEntriesThatNameIt) {
    Bill({{1, Instalment, 300}});
    Change(Stored(2005, 14), [](TOrbBollette& waybill) {
        waybill.Porto = "ASSEGN";
        waybill.Numero = "F14";
        waybill.TotaleDaPagare = 30;
        waybill.TotaleDocumento = 30;
    });
    RecordTheTrip();
    clerk.Set(Incassata, 2, true);
    SaveOutcome();
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_THAT(PaymentsOf(entries[0].Id), ElementsAre(Paid{1, 124}));
    // The company's first two documents.
    const std::string refusal =
        "La distinta 2005/1 non può essere eliminata: il suo incasso è registrato con 2 registrazioni in "
        "Prima Nota (Id 1 del 15/03/2005, Id 2 del 15/03/2005).";
    for (const char* form : {"RunFormConsegne", "RunFormDistinte"}) {
        clerk.Open(form).Find({{IdDistinta, list}}).Delete();
        EXPECT_THAT(clerk.Boxes(), ElementsAre(refusal)) << form;
        EXPECT_EQ(clerk.Question(), "") << form;
        EXPECT_EQ(clerk.Number(IdDistinta), list) << form;
    }
    EXPECT_TRUE(Find<TOrbDistinte>(2005, list));
    EXPECT_EQ(ListOf(2005, 15), std::pair(2005, list));
    EXPECT_EQ(Entries().size(), 2u);

    // Cashed on the road, but saved without posting: nothing names the list.
    clerk.Open("RunFormDistinte");
    const int unposted = SaveList({"0200512"});
    clerk.Open("RunFormConsegne").Find({{IdDistinta, unposted}}).Edit();
    clerk.Set(Consegnata, 0, true).Set(Incassata, 0, true);
    clerk.Save()
        .Set(ids::confirm_operations::Contabilizza, false)
        .Set(ids::confirm_operations::Stampa, false)
        .Ok();
    clerk.Delete();
    EXPECT_EQ(clerk.Question(), "Confermi l'eliminazione della distinta 2005/2 del 15/03/2005?");
    clerk.Yes().Yes();
    EXPECT_FALSE(Find<TOrbDistinte>(2005, unposted));
    EXPECT_EQ(ListOf(2005, 12), std::pair(0, 0));
    EXPECT_EQ(Entries().size(), 2u);
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

}  // namespace
}  // namespace velonte
