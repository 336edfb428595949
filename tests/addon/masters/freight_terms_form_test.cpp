/*
 * Checks how the kind of waybill of a freight term governs its three numbering fields. A change of
 * kind made by the clerk both empties and locks the fields that the new kind does not use, whereas
 * loading a stored term locks them and leaves their contents alone. Typeable gives the locks as
 * one list, so that a test can compare all three at once.
 */
#include "addon/resources/freight_terms_dialog.h"
#include "addon/tables/freight_term.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

namespace id = ids::freight_term;

class FreightTermsForm : public Office {
protected:
    FreightTermsForm() { clerk.Open("RunFormPorti"); }

    // Which of the receipt book, the VAT register and the accounting template can be typed.
    std::vector<bool> Typeable() {
        // With a receipt book the list is true, false, false; with the fiscal kind it is false,
        // true, true.
        return {!clerk.IsLocked(id::Bollettario), !clerk.IsLocked(id::RegistroIVA),
                !clerk.IsLocked(id::ModelloContabile)};
    }
};

TEST_F(FreightTermsForm, SwitchingTheKindOfWaybillEmptiesTheNumberingThatNoLongerApplies) {
    clerk.Find({{id::Codice, "FRANCO"}}).Edit();
    EXPECT_TRUE(clerk.IsLocked(id::Codice));
    EXPECT_EQ(clerk.Text(id::Bollettario), "B1");
    EXPECT_EQ(clerk.Text(id::BollettarioDescrizione), "Bollettario principale");
    EXPECT_EQ(Typeable(), (std::vector{true, false, false}));

    clerk.Set(id::TipoBolletta, TipoBolletta::Fiscal);
    EXPECT_EQ(clerk.Text(id::Bollettario), "");
    EXPECT_EQ(clerk.Text(id::BollettarioDescrizione), "");
    EXPECT_EQ(Typeable(), (std::vector{false, true, true}));
    clerk.Set(id::RegistroIVA, "VEN").Set(id::ModelloContabile, "FATVEN");
    EXPECT_EQ(clerk.Text(id::RegistroIVADescrizione), "Registro delle vendite");
    EXPECT_EQ(clerk.Text(id::ModelloContabileDescrizione), "Fattura di vendita");

    // Going back does not bring B1 back: the field was emptied by the first switch, so the clerk
    // has to type it again before saving.
    clerk.Set(id::TipoBolletta, TipoBolletta::ReceiptBook);
    EXPECT_EQ(clerk.Text(id::RegistroIVA), "");
    EXPECT_EQ(clerk.Text(id::ModelloContabile), "");
    EXPECT_EQ(clerk.Text(id::Bollettario), "");
    EXPECT_EQ(Typeable(), (std::vector{true, false, false}));

    clerk.Set(id::Bollettario, "B1").Set(id::AssegnaCliente, AssegnaCliente::Recipient).Save();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    const TOrbPorti term = *Find<TOrbPorti>("FRANCO");
    EXPECT_EQ(term.TipoBolletta.Get(), TipoBolletta::ReceiptBook);
    EXPECT_EQ(term.AssegnaCliente.Get(), AssegnaCliente::Recipient);
    EXPECT_EQ(term.Bollettario, "B1");
    EXPECT_EQ(term.RegistroIVA, "");
}

TEST_F(FreightTermsForm, StartingOrEditingATermLocksWhatItsKindDoesNotUseAndKeepsWhatItHolds) {
    // Puts a receipt book on a term whose kind locks that field, which the clerk could not type in
    // the form.
    Change(WithKey<TOrbPorti>("ASSEGN"), [](TOrbPorti& term) { term.Bollettario = "B1"; });
    clerk.Find({{id::Codice, "ASSEGN"}}).Edit();
    EXPECT_EQ(Typeable(), (std::vector{false, true, true}));
    EXPECT_EQ(clerk.Text(id::Bollettario), "B1");
    // Saving an unrelated field must write back the locked B1 unchanged, along with the VEN that
    // the kind does use.
    clerk.Set(id::Descrizione, "Assegnato").Save();
    EXPECT_EQ(Find<TOrbPorti>("ASSEGN")->Bollettario, "B1");
    EXPECT_EQ(Find<TOrbPorti>("ASSEGN")->RegistroIVA, "VEN");

    // A new term starts with the locks of the receipt book kind, before any kind is chosen.
    clerk.New();
    EXPECT_FALSE(clerk.IsLocked(id::Codice));
    EXPECT_EQ(Typeable(), (std::vector{true, false, false}));
}

}  // namespace
}  // namespace velonte
