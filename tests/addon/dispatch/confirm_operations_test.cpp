/*
 * Checks the dialog that opens when a document is saved, at two levels. OpeningBoxes is tested as
 * a plain function, from the kind of document and the facts already stored to the state of five
 * boxes. The SaveDialog tests then work the dialog itself for a dispatch list, whose saving waits
 * for Ok: the boxes decide whether it is printed, previewed and marked as printed, and a refused
 * Ok leaves the dialog open with nothing stored.
 */
#include "addon/waybills/confirm_operations.h"

#include "host/forms/layout_chooser.h"
#include "tests/addon/dispatch/dispatch_office.h"

namespace velonte {

// GoogleTest calls this for the text of a failed comparison and finds it by argument-dependent
// lookup, so it stands outside the unnamed namespace. Locked prints as "unticked locked".
void PrintTo(const SaveBox& box, std::ostream* stream) {
    *stream << (box.ticked ? "ticked" : "unticked") << (box.enabled ? "" : " locked");
}

namespace {

using namespace ids::confirm_operations;

constexpr SaveBox On{.ticked = true, .enabled = true};
constexpr SaveBox Off{.ticked = false, .enabled = true};
constexpr SaveBox Locked{.ticked = false, .enabled = false};

TEST(SaveDialogOpening, EachKindOfDocumentOffersWhatItsSaveCanStillDo) {
    using enum OwnerMode;
    // The boxes run in the order issue, moveStock, post, print, preview. For the issued and
    // printed delivery that gives issue and post locked, stock still offered, print unticked but
    // free for a reprint, and preview locked because print is unticked. A delivery outcome offers
    // the print ticked even when it was printed before.
    const struct {
        std::string_view story;
        OwnerMode mode;
        SavedFacts facts;
        SaveBoxes boxes;
    } cases[] = {
        {"a new fiscal delivery", DeliveryWaybill, {.isFiscal = true}, {On, On, On, On, Off}},
        {"a new delivery of a receipt book", DeliveryWaybill, {}, {On, On, Locked, On, Off}},
        {"an issued and printed delivery",
         DeliveryWaybill,
         {.isIssued = true, .isFiscal = true, .isPrinted = true},
         {Locked, On, Locked, Off, Locked}},
        {"a delivery with its stock movement",
         DeliveryWaybill,
         {.hasStockMovement = true},
         {On, Locked, Locked, On, Off}},
        {"a new pickup", PickupWaybill, {.isFiscal = true}, {Locked, On, Locked, On, Off}},
        {"a printed pickup with its stock movement",
         PickupWaybill,
         {.hasStockMovement = true, .isPrinted = true},
         {Locked, Locked, Locked, Off, Locked}},
        {"a new dispatch list", DispatchList, {}, {Locked, Locked, Locked, On, Off}},
        {"a printed dispatch list", DispatchList, {.isPrinted = true}, {Locked, Locked, Locked, Off, Locked}},
        {"a delivery outcome", DeliveryOutcome, {.isPrinted = true}, {On, Locked, On, On, Off}},
    };
    for (const auto& [story, mode, facts, boxes] : cases) {
        const SaveBoxes opening = OpeningBoxes(mode, facts);
        EXPECT_EQ(opening.issue, boxes.issue) << story;
        EXPECT_EQ(opening.moveStock, boxes.moveStock) << story;
        EXPECT_EQ(opening.post, boxes.post) << story;
        EXPECT_EQ(opening.print, boxes.print) << story;
        EXPECT_EQ(opening.preview, boxes.preview) << story;
    }
}

class SaveDialog : public DispatchOffice {
protected:
    // Save opens the dialog and stores nothing yet, so each test begins with the dialog in front
    // and list 2005/1 still to be written.
    SaveDialog() {
        clerk.New().Set(TargaAutomezzo, "FA123BC");
        Scan("0200512");
        clerk.Save();
    }
};

TEST_F(SaveDialog, AListOffersOnlyToPrintAndItsPreviewFollowsThePrint) {
    EXPECT_EQ(clerk.Window(), "Registrazione documento");
    for (const int box : {Emetti, Movimenta, Contabilizza}) {
        EXPECT_FALSE(clerk.Flag(box));
        EXPECT_TRUE(clerk.IsLocked(box));
    }
    EXPECT_TRUE(clerk.Flag(Stampa));
    EXPECT_FALSE(clerk.Flag(Anteprima));
    EXPECT_FALSE(clerk.IsLocked(Anteprima));

    // Anteprima is ticked first so that unticking Stampa has something to clear; ticking Stampa
    // again unlocks the preview but does not bring its tick back.
    clerk.Set(Anteprima, true).Set(Stampa, false);
    EXPECT_FALSE(clerk.Flag(Anteprima));
    EXPECT_TRUE(clerk.IsLocked(Anteprima));
    EXPECT_TRUE(clerk.IsLocked(Fincati));
    clerk.Set(Stampa, true);
    EXPECT_FALSE(clerk.Flag(Anteprima));
    EXPECT_FALSE(clerk.IsLocked(Fincati));

    // Unticking the print took the preview away, in the list as in the box.
    clerk.Ok();
    const auto printed = clerk.Printed();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].layout, "report\\Distinta.wrm");
    EXPECT_FALSE(printed[0].preview);
}

TEST_F(SaveDialog, APrintedListOpensWithoutPrintAndAPreviewIsShownOnlyWhenAskedFor) {
    clerk.Set(Anteprima, true).Ok();
    const auto printed = clerk.Printed();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_TRUE(printed[0].preview);
    EXPECT_TRUE(Find<TOrbDistinte>(2005, 1)->Stampata);

    // The first Ok marked the list as printed, so this second save opens with Stampa unticked, and
    // its Ok stores the new description without printing.
    clerk.Edit().Set(Descrizione, "Giro del mattino").Save();
    EXPECT_FALSE(clerk.Flag(Stampa));
    EXPECT_TRUE(clerk.IsLocked(Anteprima));
    // The layouts stay open to choose, as in every other opening: only unticking Stampa locks them.
    EXPECT_FALSE(clerk.IsLocked(Fincati));
    clerk.Ok();
    EXPECT_THAT(clerk.Printed(), IsEmpty());
    EXPECT_EQ(Find<TOrbDistinte>(2005, 1)->Descrizione, "Giro del mattino");
}

TEST_F(SaveDialog, PrintingWantsALayoutAndTheChooserGivesOne) {
    // Ok here closes the chooser with an empty layout and brings the dialog back to the front; the
    // refusal comes at the dialog's own Ok.
    clerk.Press(Fincati).Set(CLayoutChooserDlg::LayoutControl, "").Ok();
    EXPECT_EQ(clerk.Window(), "Registrazione documento");
    clerk.Ok();
    EXPECT_THAT(clerk.Boxes(), ElementsAre("Per ottenere la stampa è necessario impostare un fincato"));
    EXPECT_EQ(clerk.Window(), "Registrazione documento");
    EXPECT_FALSE(Find<TOrbDistinte>(2005, 1));

    // A chooser left with Annulla keeps the layout as it was.
    clerk.Press(Fincati).Set(CLayoutChooserDlg::LayoutControl, "Distinta di consegna").Cancel();
    // The same refusal shows that the layout is still empty, although a title had been picked
    // before leaving the chooser.
    clerk.Ok();
    EXPECT_THAT(clerk.Boxes(), ElementsAre("Per ottenere la stampa è necessario impostare un fincato"));
    // The layouts are offered by their titles, and the one chosen shows its file.
    clerk.Press(Fincati).Set(CLayoutChooserDlg::LayoutControl, "Distinta di consegna");
    EXPECT_EQ(clerk.Text(CLayoutChooserDlg::FileControl), "report\\Distinta.wrm");
    // The first Ok closes the chooser, the second confirms the dialog, which now saves and prints.
    clerk.Ok().Ok();
    EXPECT_EQ(clerk.Window(), "Distinte");
    EXPECT_THAT(clerk.Printed(), testing::SizeIs(1));
}

TEST_F(SaveDialog, WithoutThePrintNothingIsPrintedNorMarked) {
    // Stampa governs the printing and the Stampata mark, not the save: the list is stored and
    // waybill 12 bears its number.
    clerk.Set(Stampa, false).Ok();
    EXPECT_THAT(clerk.Printed(), IsEmpty());
    EXPECT_FALSE(Find<TOrbDistinte>(2005, 1)->Stampata);
    EXPECT_EQ(ListOf(2005, 12), std::pair(2005, 1));
}

}  // namespace
}  // namespace velonte
