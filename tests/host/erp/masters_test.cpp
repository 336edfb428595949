/*
 * Checks the shared services that documents rely on: lookups of parties and branches, alternative
 * VAT codes, currency conversion, numbering series and one-off jobs. Each test gets a newly
 * installed sample company and works on its rows, adding a counter where the sample lacks the one
 * needed. Dates matter throughout, since rates, VAT codes and series depend on the day or year
 * asked for.
 */
#include "host/erp/core_application.h"
#include "host/erp/currencies.h"
#include "host/erp/fiscal_counters.h"
#include "host/erp/parties.h"
#include "tests/host/erp/sample_company.h"

namespace velonte {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Masters = SampleCompany;

TEST_F(Masters, TheSampleNamesTheCompanyAndKeepsItsStartingSettings) {
    const CompanyRecord company = CoreApplication::GetCompany();
    EXPECT_EQ(company.Name, "Corriere Valdorna S.r.l.");
    EXPECT_EQ(company.Currency, "EUR");
    EXPECT_EQ(PartyAccountFinder::Find(PartyKind::Supplier, "F001")->Account, "FORNITORI");

    DefaultVatRecord fallback;
    // The cursor fills the record it was built on, so the row stays in fallback after the
    // temporary cursor is gone.
    TableCursor(fallback).ReadFirst();
    EXPECT_EQ(fallback.DefaultVatCode, "22");
}

TEST_F(Masters, PartyLookupsKeepToTheirKindAndBranchesToTheirCustomer) {
    CustomerSupplierLink party;
    // A new link looks among the customers, so a supplier's code is not found until the kind is
    // set.
    EXPECT_FALSE(party.LookUpValue(StringValue("F001")));
    party.SetPartyKind(PartyKind::Supplier);
    EXPECT_TRUE(party.LookUpValue(StringValue("F001")));
    // An empty text matches every supplier.
    EXPECT_EQ(party.Search(SearchBy::Code, "").size(), 3);
    // The list shows name and town, and the supplier looked up stays whole in the record.
    EXPECT_EQ(party.Search(SearchBy::Description, "galbusi").at(0).description,
              "Trasporti Galbusi Nadia, Monza");
    EXPECT_EQ(party.Record.Code, "F001");
    EXPECT_EQ(party.Record.Town, "Milano");
    EXPECT_EQ(party.Record.VatNumber, "09990000201");

    CustomerBranchLink branch;
    branch.SetParty("C002");
    // S1 is a branch of C001, and is not found while the link is set to C002.
    EXPECT_FALSE(branch.LookUpValue(StringValue("S1")));
    branch.SetParty("C001");
    EXPECT_TRUE(branch.LookUpValue(StringValue("S1")));
    EXPECT_EQ(branch.Record.Town, "Monza");
}

TEST_F(Masters, ACustomersAlternativeVatCodeHoldsUpToAndIncludingItsDate) {
    CustomerRecord customer = FindCustomer("C001").value();
    customer.AlternativeVatCode = "E15";
    customer.AlternativeVatUntil = MakeDate(2005, 3, 15);
    const DateValue lastDay(MakeDate(2005, 3, 15));
    // The code and its date count for nothing until the flag is set.
    EXPECT_FALSE(customer.UsesAlternativeVatOn(lastDay));
    customer.HasAlternativeVat = true;
    EXPECT_TRUE(customer.UsesAlternativeVatOn(lastDay));
    EXPECT_FALSE(customer.UsesAlternativeVatOn(DateValue(MakeDate(2005, 3, 16))));
}

TEST_F(Masters, AmountsConvertAtTheRateOfTheirDay) {
    const auto convert = [](const char* source, double amount, const char* target,
                            Date date = GetWorkingDate()) {
        return CoreApplication::ConvertAmount(source, amount, date, target);
    };
    // An empty currency stands for the company's own, the euro, at 1936.27 lire.
    EXPECT_DOUBLE_EQ(convert("ITL", 1936.27, ""), 1);
    EXPECT_DOUBLE_EQ(convert("", 7, "EUR"), 7);
    // The dollar's rate is 1.15 on the last day of 2004 and 1.25 from the next day.
    EXPECT_DOUBLE_EQ(convert("EUR", 100, "USD", MakeDate(2004, 12, 31)), 115);
    EXPECT_DOUBLE_EQ(convert("EUR", 100, "USD", MakeDate(2005, 1, 1)), 125);
    // Two foreign currencies convert through the euro: 125 / 1.25 is 100, and 100 * 1936.27 is
    // 193627.
    EXPECT_DOUBLE_EQ(convert("USD", 125, "ITL"), 193627);
    // With no rate for that day the conversion throws and names the currency, rather than falling
    // back on a later rate.
    EXPECT_THAT([&] { convert("USD", 1, "", MakeDate(1999, 12, 31)); },
                ThrowsMessage<Error>(HasSubstr("USD")));
    EXPECT_THAT([&] { convert("", 1, "CHF"); }, ThrowsMessage<Error>(HasSubstr("CHF")));

    // A context that brings a contract's amounts into a waybill's currency; the empty source is the
    // company's.
    const DateValue today(GetWorkingDate());
    // The target comes first and the source second, the reverse of ConvertAmount.
    EXPECT_DOUBLE_EQ(CurrencyContext("USD", "ITL").Convert(193627, today), 125);
    EXPECT_DOUBLE_EQ(CurrencyContext("USD", "").Convert(100, today), 125);
    // With no source given the amount is already in the target currency and stays as it is, unlike
    // an empty source.
    EXPECT_DOUBLE_EQ(CurrencyContext("USD").Convert(100, today), 100);
    EXPECT_THAT([&] { CurrencyContext("", "USD").Convert(1, DateValue(MakeDate(1999, 1, 1))); },
                ThrowsMessage<Error>(HasSubstr("USD")));

    // 1.005 is held in binary as slightly less, so plain rounding of 100.49999... cents would give
    // 1.00. Lire round to whole units.
    EXPECT_EQ(CurrencyContext("").Round(1.005), 1.01);
    EXPECT_EQ(CurrencyContext("ITL").Round(1936.5), 1937);
}

TEST_F(Masters, EachSeriesAndYearIsNumberedOnItsOwn) {
    auto counter = WithKey<ReceiptBookNumberRecord>("B1", 2005);
    counter.LastNumber = 41;
    counter.Suffix = "/A";
    Insert(counter);
    const DateValue today(GetWorkingDate());

    const auto book = FiscalSeries::OfReceiptBook("B1", 2005);
    EXPECT_EQ(book.Propose(), "000042/A");
    EXPECT_EQ(book.Take(today), "000042/A");
    // Propose left 42 free and Take used it up, so the series moves to 43 and keeps its suffix.
    EXPECT_EQ(book.Propose(), "000043/A");
    EXPECT_EQ(Find<ReceiptBookNumberRecord>("B1", 2005)->LastDate, today);
    // A year with no counter yet starts from 1, without the suffix of the year before.
    EXPECT_EQ(FiscalSeries::OfReceiptBook("B1", 2006).Take(DateValue(MakeDate(2006, 1, 2))), "000001");
    // A VAT register with the same code does not share the receipt book's counter.
    EXPECT_EQ(FiscalSeries::OfVatRegister("B1", 2005).Propose(), "000001");
}

TEST_F(Masters, AOneOffJobIsClaimedOnceUnlessItFails) {
    {
        // Left without a commit, the transaction rolls back at the end of the block and the claim
        // goes with it.
        Transaction failing;
        EXPECT_TRUE(CoreApplication::ClaimOneOffJob("Euro"));
    }
    EXPECT_TRUE(CoreApplication::ClaimOneOffJob("Euro"));
    EXPECT_FALSE(CoreApplication::ClaimOneOffJob("Euro"));
}

}  // namespace
}  // namespace velonte
