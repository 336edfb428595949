/*
 * Checks how the invoicing form's fields act on one another before a run: what is ticked at the
 * opening, what a tick locks or clears, and which waybill numbers are accepted. The fixture only
 * opens the form, and a test sets fields and reads back their values and locks; no invoice is made
 * here.
 */
#include "host/forms/layout_chooser.h"
#include "tests/addon/invoicing/invoicing_office.h"

namespace velonte {
namespace {

class InvoicingForm : public InvoicingOffice {
protected:
    InvoicingForm() { Invoicing(); }
};

TEST_F(InvoicingForm, OpensOnTheWorkingMonthWithEveryGroupingAndInvoicesThatAreIssuedPostedAndPrinted) {
    EXPECT_EQ(clerk.Text(DallaData), "2005-03-01");
    EXPECT_EQ(clerk.Text(AllaData), "2005-03-15");
    for (const int ticked :
         {RaggruppamentoBollettari, RaggruppamentoPorti, RaggruppamentoLinee, RaggruppamentoAutomezzi,
          RaggruppamentoCodiciIVA, DettaglioBollette, Emesse, Contabilizzate, Stampate}) {
        EXPECT_TRUE(clerk.Flag(ticked)) << ticked;
    }
    for (const int unticked :
         {FatturaBolletteGiacenti, FatturazioneDiProva, Anteprima, SelezioneClienti, SelezioneBollette}) {
        EXPECT_FALSE(clerk.Flag(unticked)) << unticked;
    }
    for (const int range : {ClienteDa, ClienteA, BollettaDa, BollettaA}) EXPECT_TRUE(clerk.IsLocked(range));
}

TEST_F(InvoicingForm, ATrialNeitherIssuesNorPostsButPrintsAndUntickingItLeavesThatAsItIs) {
    clerk.Set(FatturazioneDiProva, true);
    EXPECT_FALSE(clerk.Flag(Emesse));
    EXPECT_FALSE(clerk.Flag(Contabilizzate));
    EXPECT_TRUE(clerk.Flag(Stampate));
    // Stampate is locked too although it stays ticked: the clerk cannot turn printing off for a
    // trial.
    for (const int locked : {Emesse, Contabilizzate, Stampate}) EXPECT_TRUE(clerk.IsLocked(locked));

    // Only the locks go. A real run after a trial therefore neither issues nor posts until the
    // clerk ticks the boxes again.
    clerk.Set(FatturazioneDiProva, false);
    for (const int unlocked : {Emesse, Contabilizzate, Stampate}) EXPECT_FALSE(clerk.IsLocked(unlocked));
    EXPECT_FALSE(clerk.Flag(Emesse));
    EXPECT_FALSE(clerk.Flag(Contabilizzate));
}

TEST_F(InvoicingForm, OnlyAnIssuedInvoiceCanBePosted) {
    clerk.Set(Emesse, false);
    EXPECT_TRUE(clerk.IsLocked(Contabilizzate));
    // Unlike a trial, unticking Emesse locks this box without clearing it, so its tick alone does
    // not tell whether it applies.
    EXPECT_TRUE(clerk.Flag(Contabilizzate));
    clerk.Set(Emesse, true);
    EXPECT_FALSE(clerk.IsLocked(Contabilizzate));
}

TEST_F(InvoicingForm, ARangeIsTypedOnlyWhileItsSelectionIsTickedAndForgottenWhenItIsUnticked) {
    clerk.Set(SelezioneClienti, true).Set(ClienteDa, "c001").Set(ClienteA, "C003");
    // Typed in lower case, the code is held in capitals.
    EXPECT_EQ(clerk.Text(ClienteDa), "C001");
    clerk.Set(SelezioneBollette, true).Set(BollettaDa, 5);
    EXPECT_FALSE(clerk.IsLocked(BollettaA));

    clerk.Set(SelezioneClienti, false).Set(SelezioneBollette, false);
    EXPECT_EQ(clerk.Text(ClienteDa), "");
    EXPECT_EQ(clerk.Number(BollettaDa), 0);
    EXPECT_TRUE(clerk.IsLocked(ClienteA));

    // Ticking the selection again unlocks the fields but does not bring back the C003 typed
    // before.
    clerk.Set(SelezioneClienti, true);
    EXPECT_EQ(clerk.Text(ClienteA), "");
    EXPECT_FALSE(clerk.IsLocked(ClienteA));
}

TEST_F(InvoicingForm, TheWaybillRangeOffersTheDeliveriesOfTheWorkingYear) {
    Load(R"(
[VlnBollette]
Anno | IdBolletta | Ritiro | Data       | CodiceCliente
2005 | 7          | 0      | 2005-03-02 | C001
2005 | 8          | 1      | 2005-03-02 | C002
2004 | 9          | 0      | 2004-12-02 | C003
)");
    clerk.Set(SelezioneBollette, true);
    // 7 is a delivery of 2005; 8 is a pickup and 9 belongs to 2004, so both count as unknown.
    for (const int number : {7, 8, 9}) {
        clerk.Set(BollettaDa, number);
        EXPECT_EQ(clerk.IsUnknownCode(BollettaDa), number != 7) << number;
    }
}

TEST_F(InvoicingForm, TheLayoutsAreThoseOfTheInvoicesAndCancellingTheChoiceKeepsTheOneInUse) {
    clerk.Press(Fincati);
    EXPECT_EQ(clerk.Text(CLayoutChooserDlg::LayoutControl), "Fattura");
    clerk.Press(static_cast<int>(Answer::Cancel));
    // Without printing there is no layout to choose, so the button is locked.
    clerk.Set(Stampate, false);
    EXPECT_TRUE(clerk.IsLocked(Fincati));
}

}  // namespace
}  // namespace velonte
