#include "addon/resources/cancellation_dialogs.h"
#include "tests/addon/invoicing/invoicing_office.h"
#include "tests/support/books_are_whole.h"

namespace velonte {
namespace {

namespace sales = ids::invoice_cancellation;

// One more delivery for each of the three, of the days after.
constexpr const char* ThreeMore = R"(
[VlnBollette]
Anno | IdBolletta | Data       | Numero | Porto  | Bollettario | SegueFattura | Emessa | CodiceCliente | CodiceIVA | Divisa | Nolo
2005 | 21         | 2005-03-08 | 000021 | FRANCO | B1          | 1            | 1      | C001          | 22        | EUR    | 10
2005 | 22         | 2005-03-09 | 000022 | FRANCO | B1          | 1            | 1      | C002          | 22        | EUR    | 10
2005 | 23         | 2005-03-10 | 000023 | FRANCO | B1          | 1            | 1      | C003          | 22        | EUR    | 10
)";

// The register VEN of 2005 is filled by the month's invoicing, on whatever day each clerk is at work.
class SalesRegister : public InvoicingOffice {
protected:
    // Without prints, as a clerk at work on that day of March runs it.
    static Clerk& OpenInvoicing(Clerk& clerk) {
        return clerk.Open("RunFormFatturazioneBollette").Set(Stampate, false);
    }

    Clerk& Cancel(const std::string& from, const std::string& to) {
        return clerk.Open("RunFormAnnullaFattura")
            .Set(sales::DallaFattura, from)
            .Set(sales::AllaFattura, to)
            .Run();
    }

    // Each invoice as its number, date and customer.
    static std::vector<std::string> Register() {
        std::vector<std::string> rows;
        for (const InvoiceRecord& invoice : Invoices())
            rows.push_back(HostFormatText("%s %s %s", invoice.Number, invoice.Date, invoice.Party));
        return rows;
    }
};

// A colleague bills C001 on 10 March, the clerk the other two on the 15th. The clerk then tries to cancel
// the middle invoice alone: the register would have a hole, so it stays, and the box says where to start.
// Cancelled from 000002 on, the register is back at 000001 and its date, so that a colleague at work on
// the 12th numbers on from there.
TEST_F(SalesRegister, OnlyItsLastInvoiceIsCancelledAndATailCancelledIsNumberedOnWithoutAGap) {
    Load(ThreeCustomers);
    Clerk tenth(On(MakeDate(2005, 3, 10)));
    OpenInvoicing(tenth).Set(SelezioneClienti, true).Set(ClienteDa, "C001").Set(ClienteA, "C001").Run();
    OpenInvoicing(clerk).Run();
    ASSERT_THAT(Register(),
                ElementsAre("000001 10/03/2005 C001", "000002 15/03/2005 C002", "000003 15/03/2005 C003"));

    Cancel("2", "2");
    EXPECT_THAT(
        clerk.Boxes(),
        ElementsAre("Il documento 000002 non può essere eliminato: il registro IVA VEN del 2005 ha già "
                    "dato il numero 000003. Annullare prima i documenti dal 000003 in poi."));
    EXPECT_EQ(clerk.Number(sales::TotaleFattureAnnullate), 0);
    EXPECT_EQ(clerk.Number(sales::TotaleBolletteRiaperte), 0);
    EXPECT_EQ(InvoiceOf(19), Invoices().at(1).Id);
    EXPECT_EQ(Register().size(), 3);

    Cancel("2", "3");
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.Number(sales::TotaleFattureAnnullate), 2);
    EXPECT_EQ(clerk.Number(sales::TotaleBolletteRiaperte), 2);
    EXPECT_THAT(Register(), ElementsAre("000001 10/03/2005 C001"));

    Clerk twelfth(On(MakeDate(2005, 3, 12)));
    OpenInvoicing(twelfth).Run();
    EXPECT_THAT(twelfth.Boxes(), IsEmpty());
    EXPECT_THAT(Register(),
                ElementsAre("000001 10/03/2005 C001", "000002 12/03/2005 C002", "000003 12/03/2005 C003"));
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// A colleague at work on 20 March bills waybills 16 to 20. The clerk, still on the 15th, runs the
// month's invoicing for the three waybills left: invoices of the 15th after one of the 20th would run the
// register backwards, so the run says so once and makes nothing.
TEST_F(SalesRegister, ARunDatedBeforeTheRegistersLastInvoiceIsRefusedBeforeItMakesAny) {
    Load(ThreeCustomers);
    Load(ThreeMore);
    Clerk twentieth(On(MakeDate(2005, 3, 20)));
    OpenInvoicing(twentieth).Set(SelezioneBollette, true).Set(BollettaDa, 16).Set(BollettaA, 20).Run();
    ASSERT_THAT(Register(),
                ElementsAre("000001 20/03/2005 C001", "000002 20/03/2005 C002", "000003 20/03/2005 C003"));

    OpenInvoicing(clerk).Run();
    EXPECT_THAT(clerk.Boxes(),
                ElementsAre("Un documento del 15/03/2005 non può avere un numero del registro IVA "
                            "VEN del 2005: l'ultimo, 000003, è del 20/03/2005."));
    EXPECT_EQ(Register().size(), 3);
    for (const int waybill : {21, 22, 23}) EXPECT_EQ(InvoiceOf(waybill), 0) << waybill;
    EXPECT_EQ(clerk.Number(TotaleFattureGenerate), 0);
    EXPECT_EQ(clerk.Number(TotaleBolletteFatturate), 0);
    EXPECT_EQ(FiscalSeries::OfVatRegister("VEN", 2005).Propose(), "000004");
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

}  // namespace
}  // namespace velonte
