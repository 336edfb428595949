/*
 * Runs the dialog that asks, on saving, which operations should follow: issue, stock movement,
 * posting, print and preview. OpeningBoxes derives the first state of the boxes from the owner's
 * mode and the facts about the saved record; OnInitDialog shows that state and copies it to the
 * owner's choices. From then on each click handler updates those choices at once. The dialog
 * carries out none of the operations itself, it only records what was chosen.
 */
#include "addon/waybills/confirm_operations.h"

#include "addon/resources/confirm_operations_dialog.h"
#include "addon/tables/freight_term.h"
#include "host/database/rows.h"

namespace velonte {

using namespace ids::confirm_operations;

namespace {

// An unknown freight term counts as not fiscal, so posting is not offered for it.
bool IsFiscal(const TOrbBollette& waybill) {
    const auto term = Find<TOrbPorti>(waybill.Porto);
    return term && term->TipoBolletta == TipoBolletta::Fiscal;
}

}  // namespace

COrbConfermaOperazioniDlg::COrbConfermaOperazioniDlg(SaveDialogOwner& owner)
    : CParsedDialog(ConfirmOperationsDialog()), owner_(owner) {
    OnChanged(ids::confirm_operations::Emetti, &COrbConfermaOperazioniDlg::OnEmettiClicked);
    OnChanged(ids::confirm_operations::Movimenta, &COrbConfermaOperazioniDlg::OnMovimentaClicked);
    OnChanged(ids::confirm_operations::Contabilizza, &COrbConfermaOperazioniDlg::OnContabilizzaClicked);
    OnChanged(ids::confirm_operations::Stampa, &COrbConfermaOperazioniDlg::OnStampaClicked);
    OnChanged(ids::confirm_operations::Anteprima, &COrbConfermaOperazioniDlg::OnAnteprimaClicked);
    OnCommand(Fincati, &COrbConfermaOperazioniDlg::OnFincati);
}

// Depends only on its arguments, so the rules can be checked without opening a dialog. Where a
// case leaves a field alone, the default of SaveBoxes stands.
SaveBoxes OpeningBoxes(OwnerMode mode, const SavedFacts& facts) {
    SaveBoxes boxes;
    switch (mode) {
        case OwnerMode::PickupWaybill:
            boxes.issue = {.ticked = false, .enabled = false};
            // A movement that exists already both unticks and locks the box, so saving again can't
            // ask for a second one.
            boxes.moveStock = {.ticked = !facts.hasStockMovement, .enabled = !facts.hasStockMovement};
            boxes.post = {.ticked = false, .enabled = false};
            boxes.print.ticked = !facts.isPrinted;
            break;
        case OwnerMode::DeliveryWaybill:
            boxes.issue = {.ticked = !facts.isIssued, .enabled = !facts.isIssued};
            // Posting is offered at opening only together with issuing. A fiscal waybill that is
            // already issued opens with this box unticked and locked.
            boxes.post.ticked = boxes.issue.ticked && facts.isFiscal;
            boxes.post.enabled = boxes.post.ticked;
            boxes.moveStock = {.ticked = !facts.hasStockMovement, .enabled = !facts.hasStockMovement};
            boxes.print.ticked = !facts.isPrinted;
            break;
        case OwnerMode::DispatchList:
            boxes.issue = boxes.moveStock = boxes.post = {.ticked = false, .enabled = false};
            boxes.print.ticked = !facts.isPrinted;
            break;
        case OwnerMode::DeliveryOutcome:
            // The facts play no part in this mode. The first box has another meaning here, as
            // OnInitDialog relabels it for opening storage cases.
            boxes.issue.ticked = true;
            boxes.moveStock = {.ticked = false, .enabled = false};
            boxes.post.ticked = true;
            boxes.print.ticked = true;
            break;
    }
    // Preview depends on print. After an earlier print both open unticked, and preview stays
    // locked until the clerk ticks print.
    boxes.preview = {.ticked = false, .enabled = boxes.print.ticked};
    return boxes;
}

SavedFacts COrbConfermaOperazioniDlg::Facts() const {
    if (const TOrbBollette* waybill = owner_.SavedWaybill()) {
        return {.isIssued = waybill->Emessa,
                .hasStockMovement = waybill->IdMovMag != 0,
                .isFiscal = IsFiscal(*waybill),
                .isPrinted = waybill->Stampata};
    }
    // Without a saved waybill only the printed flag matters, and the other facts stay at their
    // defaults. If there is no list either, the record counts as not printed.
    const TOrbDistinte* list = owner_.SavedList();
    return {.isPrinted = list && list->Stampata};
}

void COrbConfermaOperazioniDlg::OnInitDialog() {
    const std::pair<int, BoolValue*> boxes[] = {{ids::confirm_operations::Emetti, &Emetti},
                                                {ids::confirm_operations::Movimenta, &Movimenta},
                                                {ids::confirm_operations::Contabilizza, &Contabilizza},
                                                {ids::confirm_operations::Stampa, &Stampa},
                                                {ids::confirm_operations::Anteprima, &Anteprima}};
    for (const auto& [id, value] : boxes) AddControlLink(id, *value);
    if (owner_.SaveMode() == OwnerMode::DeliveryOutcome) GetControl(boxes[0].first).SetLabel("Apri Giacenze");
    facts_ = Facts();
    const SaveBoxes opening = OpeningBoxes(owner_.SaveMode(), facts_);
    // Must list the boxes in the same order as the array of controls above, because the loop pairs
    // them by position.
    const SaveBox* states[] = {&opening.issue, &opening.moveStock, &opening.post, &opening.print,
                               &opening.preview};
    for (std::size_t box = 0; box < std::size(boxes); ++box) {
        *boxes[box].second = states[box]->ticked;
        Enable(boxes[box].first, states[box]->enabled);
    }
    // Needed because the handlers run only on a change: without it, a dialog confirmed untouched
    // would leave the owner without the ticks shown. It replaces the whole set of choices, so
    // nothing remains from an earlier save.
    owner_.Choices() = {
        .issue = Emetti, .moveStock = Movimenta, .post = Contabilizza, .print = Stampa, .preview = Anteprima};
}

void COrbConfermaOperazioniDlg::Enable(int box, bool enabled) { GetControl(box).EnableControl(enabled); }

void COrbConfermaOperazioniDlg::OnEmettiClicked() {
    SaveChoices& choices = owner_.Choices();
    choices.issue = Emetti;
    // Only on a delivery do moving and posting depend on the first box. In the other modes the
    // remaining boxes are left as they are.
    if (owner_.SaveMode() != OwnerMode::DeliveryWaybill) return;
    // What is not issued is neither moved nor posted.
    if (!Emetti) {
        // The ticks on screen and the owner's choices are separate copies, so both are cleared.
        Movimenta = false;
        Contabilizza = false;
        choices.moveStock = false;
        choices.post = false;
    }
    // Ticking it again offers back only what the waybill can still do: a stock movement already made is
    // not made twice, and only a fiscal waybill has a sales document to post.
    Enable(ids::confirm_operations::Movimenta, Emetti && !facts_.hasStockMovement);
    // Only unlocks the box. Unticking and ticking the first box again leaves posting and stock
    // movement unticked until the clerk chooses them anew.
    Enable(ids::confirm_operations::Contabilizza, Emetti && facts_.isFiscal);
}

void COrbConfermaOperazioniDlg::OnMovimentaClicked() { owner_.Choices().moveStock = Movimenta; }

void COrbConfermaOperazioniDlg::OnContabilizzaClicked() { owner_.Choices().post = Contabilizza; }

void COrbConfermaOperazioniDlg::OnStampaClicked() {
    SaveChoices& choices = owner_.Choices();
    choices.print = Stampa;
    // A preview without a print makes no sense here, so it is dropped from the screen and the
    // choices alike.
    if (!Stampa) {
        Anteprima = false;
        choices.preview = false;
    }
    Enable(ids::confirm_operations::Anteprima, Stampa);
    Enable(Fincati, Stampa);
}

void COrbConfermaOperazioniDlg::OnAnteprimaClicked() { owner_.Choices().preview = Anteprima; }

void COrbConfermaOperazioniDlg::OnFincati() { owner_.Form().OnChooseLayout(); }

void COrbConfermaOperazioniDlg::OnOK() {
    // Printing needs a layout. The dialog stays open after the message, so the clerk can choose
    // one or untick print; without print, a missing layout does not matter.
    if (owner_.Choices().print && !owner_.Form().HasLayout()) {
        HostMessageBox(NoLayoutToPrint, BoxType::Stop);
        return;
    }
    CloseDialog(Answer::Ok);
}

}  // namespace velonte
