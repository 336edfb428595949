/*
 * Checks and enters waybills in the rows of a list, and moves them between rows. Typing, scanning
 * and loading all look for duplicates with IsInRows, note the entry with NoteEntry and have
 * FillFromWaybill complete the row. Typing and scanning find the waybill through the shared
 * BollettaLink, whose year and kind must be set before each lookup. What goes wrong there is
 * posted to the view, which calls an OnWaybill handler with the row's index, or with FromBarcode
 * when no row was added or none is to be cleared.
 */
#include "addon/dispatch/dispatch_document.h"
#include "addon/dispatch/waybill_barcode.h"
#include "addon/resources/dispatch_dialog.h"
#include "host/forms/view.h"

// How waybills get into a dispatch list: by barcode, by number, or all the open ones of a line or a
// vehicle. A waybill is in a list once; one that is on another list comes in only with the clerk's
// consent (a number) or a warning (a barcode); one that does not exist, or whose goods have gone out
// already, delivered or as a delivery loaded from it, never fills a row.
namespace velonte {
namespace {

constexpr std::string_view ScannedInThisList =
    "La bolletta associata al barcode letto è già stata inserita in questa distinta!";
constexpr std::string_view ScannedInOtherList =
    "La bolletta associata al barcode letto è già stata inserita è già stata inserita in un'altra distinta!\n"
    "E' stata inserita comunque anche in questa distinta!";
constexpr std::string_view ScannedMissing = "La bolletta associata al barcode letto non esiste!";

// Kind, year and number name a waybill only together, and IsInRows compares all three: pickup
// 2024/15 and delivery 2024/15 are two waybills.
void PointAt(TOrbDistinteRighe& row, bool isPickup, int year, int number) {
    row.Ritiro = isPickup;
    row.AnnoBolletta = year;
    row.IdBolletta = number;
}

// What was recorded of a waybill's trip goes where the waybill goes.
void SwapWaybills(TOrbDistinteRighe& one, TOrbDistinteRighe& other) {
    // The copy must come before the swaps, since each one overwrites a field of the first row and
    // then needs its old value for the other.
    const TOrbDistinteRighe kept = one;
    const auto swap = [&](auto member) {
        (one.*member).Assign(other.*member);
        (other.*member).Assign(kept.*member);
    };
    // A field that belongs to the waybill's trip has to be in this list, or it would stay behind
    // with the waybill that takes its place. Posizione is left out because it belongs to the row.
    swap(&TOrbDistinteRighe::AnnoBolletta);
    swap(&TOrbDistinteRighe::IdBolletta);
    swap(&TOrbDistinteRighe::Ritiro);
    swap(&TOrbDistinteRighe::Consegnata);
    swap(&TOrbDistinteRighe::Incassata);
    swap(&TOrbDistinteRighe::MotivoGiacenza);
    swap(&TOrbDistinteRighe::GiacentePresso);
    swap(&TOrbDistinteRighe::IdIncasso);
}

}  // namespace

// Makes the link look for waybills of this row's year and kind. It has to run again whenever the
// current row comes to name another year or kind, as after a move.
void COrbDistinteDoc::FollowRow(const TOrbDistinteRighe& row) {
    BollettaLink.SetYearFilter(row.AnnoBolletta);
    BollettaLink.SetPickupFilter(row.Ritiro);
    // The outcome looks back at waybills that are on a list by now.
    BollettaLink.SetUnlistedOnly(!RowsBinding.IsDeliveryOutcome());
}

// Null tells a handler that the row is gone, which can happen between the posting of a message and
// its arrival.
TOrbDistinteRighe* COrbDistinteDoc::RowAt(int index) {
    return index >= 0 && index < RowsBinding.RowCount() ? &RowsBinding.RowAt(index) : nullptr;
}

// IdDistinta 0 means on no list. Lists are numbered within a year, so a waybill on 2023/7 is on
// another list when this one is 2024/7. In New mode whatever list the waybill names counts as
// another, even if the numbers agree.
bool COrbDistinteDoc::IsInOtherList(const TOrbBollette& waybill) const {
    const TOrbDistinte& list = MasterBinding.Record;
    if (waybill.IdDistinta == 0) return false;
    return FormMode() == Mode::New || waybill.AnnoDistinta != list.Anno ||
           waybill.IdDistinta != list.IdDistinta;
}

// A row that is already in the list passes its own index as the exception, or it would match
// itself. A waybill that is not a row yet passes -1, which no index equals.
bool COrbDistinteDoc::IsInRows(const TOrbDistinteRighe& waybill, int except) const {
    const auto rows = RowsBinding.Rows();
    for (int index = 0; index < std::ssize(rows); ++index) {
        const TOrbDistinteRighe& row = rows[static_cast<std::size_t>(index)];
        if (index != except && row.Ritiro == waybill.Ritiro && row.AnnoBolletta == waybill.AnnoBolletta &&
            row.IdBolletta == waybill.IdBolletta)
            return true;
    }
    return false;
}

// The reader types the code and Enter, and the box is ready for the next one at once.
void COrbDistinteDoc::OnReadBarcode() {
    // The text is taken and the box emptied first, so the box is clear however the entry ends.
    const std::string text = BarCode.Get();
    BarCode.Clear();
    RefuseIfPaid();
    // Text that does not read as a waybill's code gets no message: only the refresh and the focus
    // at the end are done.
    if (const auto code = ReadWaybillBarcode(text)) {
        BollettaLink.SetPickupFilter(code->isPickup);
        BollettaLink.SetYearFilter(code->year);
        // The checks run on a row outside the list, so a real row is added only once the waybill
        // is accepted and a refused scan leaves nothing to undo.
        TOrbDistinteRighe scanned;
        PointAt(scanned, code->isPickup, code->year, code->number);
        CMasterFormView& view = GetMasterView();
        // A label that is torn or misprinted past the year is told, not passed over.
        if (code->number <= 0) {
            view.PostMessage(UM_WAYBILL_MISSING, FromBarcode);
        } else if (IsInRows(scanned, -1)) {
            view.PostMessage(UM_WAYBILL_IN_THIS_LIST, FromBarcode);
        } else {
            // The lookup has to see listed waybills too. With the filter on, one that is on
            // another list would be reported as missing.
            BollettaLink.SetUnlistedOnly(false);
            const bool found = BollettaLink.LookUpValue(scanned.IdBolletta);
            BollettaLink.SetUnlistedOnly(true);
            if (!found) {
                view.PostMessage(UM_WAYBILL_MISSING, FromBarcode);
            } else if (auto why = WhyGoneOut(scanned, BollettaLink.Record)) {
                RefuseEntry(FromBarcode, std::move(*why));
            } else {
                const bool inOtherList = IsInOtherList(BollettaLink.Record);
                if (inOtherList) view.PostMessage(UM_WAYBILL_IN_OTHER_LIST, FromBarcode);
                // A scan needs no consent, so the note says at once that the waybill comes from
                // another list. Typing passes false, and OnWaybillInOtherList completes the note
                // after the clerk agrees.
                NoteEntry(scanned, BollettaLink.Record, inOtherList);
                TOrbDistinteRighe& row = RowsBinding.AddRow();
                PointAt(row, code->isPickup, code->year, code->number);
                RowsBinding.FillFromWaybill(row);
                SetModifiedFlag();
            }
        }
        UpdateTotals();
    }
    RefreshControls();
    GetMasterView().SetControlFocus(ids::dispatch::BarCode);
}

// A row that fails a check keeps its number for now, because the posted handler names the waybill
// from it. The handler then clears the number or, for a waybill on another list, fills the row on
// consent. A blank number skips the checks but still reaches FillFromWaybill.
void COrbDistinteDoc::CheckTypedWaybill() {
    const int index = RowsBinding.CurrentIndex();
    TOrbDistinteRighe* row = RowAt(index);
    if (!row) return;
    FollowRow(*row);
    bool ok = true;
    if (!row->IdBolletta.IsBlank()) {
        if (IsInRows(*row, index)) {
            ok = false;
            GetMasterView().PostMessage(UM_WAYBILL_IN_THIS_LIST, index);
        } else {
            BollettaLink.SetUnlistedOnly(false);
            const bool found = BollettaLink.LookUpValue(row->IdBolletta);
            BollettaLink.SetUnlistedOnly(true);
            if (!found) {
                ok = false;
                GetMasterView().PostMessage(UM_WAYBILL_MISSING, index);
            } else if (auto why = WhyGoneOut(*row, BollettaLink.Record)) {
                ok = false;
                RefuseEntry(index, std::move(*why));
            } else {
                // Noted before the question about the other list is posted, because the handler of
                // that message looks this note up with SightingOf.
                NoteEntry(*row, BollettaLink.Record, false);
                if (IsInOtherList(BollettaLink.Record)) {
                    ok = false;
                    GetMasterView().PostMessage(UM_WAYBILL_IN_OTHER_LIST, index);
                }
            }
        }
    }
    if (ok) RowsBinding.FillFromWaybill(*row);
    UpdateTotals();
}

// A row that names its waybill names another one once its year or kind changes.
void COrbDistinteDoc::OnRowKindOrYearChanged() {
    const TOrbDistinteRighe* row = RowsBinding.CurrentRow();
    if (!row) return;
    // Done for a blank number too, so that the next number typed is looked up under the new year
    // and kind.
    FollowRow(*row);
    if (!row->IdBolletta.IsBlank()) CheckTypedWaybill();
}

std::string COrbDistinteDoc::Caption(const TOrbDistinteRighe& row) const {
    return (row.Ritiro ? "Il ritiro N." : "La consegna N.") + row.AnnoBolletta.FormatText() + "/" +
           row.IdBolletta.FormatText();
}

// Only the number is cleared; the year and kind stay for the next try. The index must be that of
// an existing row, since the pointer is not checked here: callers test RowAt first.
void COrbDistinteDoc::ForgetWaybill(int index) {
    TOrbDistinteRighe& row = *RowAt(index);
    row.IdBolletta.Clear();
    RowsBinding.FillFromWaybill(row);
    UpdateTotals();
}

void COrbDistinteDoc::OnWaybillInThisList(int index) {
    // The refused scan added no row, so there is nothing to clear after the notice.
    if (index == FromBarcode) return (void)HostMessageBox(ScannedInThisList, BoxType::Notice);
    const TOrbDistinteRighe* row = RowAt(index);
    if (!row) return;
    HostMessageBox(Caption(*row) + " è già stata inserita in questa distinta!", BoxType::Notice);
    ForgetWaybill(index);
}

void COrbDistinteDoc::OnWaybillInOtherList(int index) {
    if (index == FromBarcode) return (void)HostMessageBox(ScannedInOtherList, BoxType::Notice);
    TOrbDistinteRighe* row = RowAt(index);
    if (!row) return;
    if (!HostConfirm(OtherListQuestion(*row))) return ForgetWaybill(index);
    // Taken by reference so that takenFrom is set in the document's own note. The row is filled
    // only now because CheckTypedWaybill left it unfilled until the clerk had answered.
    Sighting& seen = SightingOf(*row);
    seen.takenFrom = seen.holder;
    RowsBinding.FillFromWaybill(*row);
    UpdateTotals();
}

std::string COrbDistinteDoc::OtherListQuestion(const TOrbDistinteRighe& row) const {
    return Caption(row) +
           " è già stata inserita in un'altra distinta!\nVuoi inserirla comunque anche in questa distinta?";
}

// An empty result lets the waybill in. A delivery loaded from it is checked before its own
// delivery, because that text tells the clerk which waybill to enter instead. The date is added
// only when ConsEffettiva is filled.
std::optional<std::string> COrbDistinteDoc::WhyGoneOut(const TOrbDistinteRighe& row,
                                                       const TOrbBollette& waybill) const {
    if (const auto delivery = DeliveryLoadedFrom(waybill)) {
        return HostFormatText("%s è già stata caricata nella consegna N.%s/%s: in distinta va quella!",
                              Caption(row), delivery->year, delivery->number);
    }
    if (!HasBeenDelivered(waybill)) return std::nullopt;
    const std::string done =
        Caption(row) + (row.Ritiro ? " è già stata ritirata" : " è già stata consegnata");
    return waybill.ConsEffettiva.IsBlank() ? done + "!"
                                           : done + " il " + waybill.ConsEffettiva.FormatText() + "!";
}

// A posted message carries just an int, so the text waits in a queue. Texts and messages go out in
// the same order: of two refusals, the first message takes the first text. Whoever posts
// UM_WAYBILL_GONE_OUT must therefore queue a text with it.
void COrbDistinteDoc::RefuseEntry(int index, std::string why) {
    refusals_.push_back(std::move(why));
    GetMasterView().PostMessage(UM_WAYBILL_GONE_OUT, index);
}

void COrbDistinteDoc::OnWaybillGoneOut(int index) {
    if (refusals_.empty()) return;
    // The text leaves the queue before the box opens, so a further refusal handled meanwhile would
    // find its own text at the front.
    const std::string why = std::move(refusals_.front());
    refusals_.pop_front();
    HostMessageBox(why, BoxType::Notice);
    // After a scan there is no row to clear, which holds only while FromBarcode lies outside the
    // range of row indexes.
    if (RowAt(index)) ForgetWaybill(index);
}

void COrbDistinteDoc::OnWaybillMissing(int index) {
    if (index == FromBarcode) return (void)HostMessageBox(ScannedMissing, BoxType::Notice);
    const TOrbDistinteRighe* row = RowAt(index);
    if (!row) return;
    HostMessageBox(Caption(*row) + " non esiste!", BoxType::Notice);
    ForgetWaybill(index);
}

bool COrbDistinteDoc::CanCaricaLinea() const {
    const TOrbDistinte& list = MasterBinding.Record;
    return FormMode() == Mode::New && (!list.CodiceLinea.IsBlank() || !list.TargaAutomezzo.IsBlank());
}

// The waybills of the line, or else of the vehicle, of every year and kind that wait to go out, but those
// that are rows already.
void COrbDistinteDoc::OnCaricaLinea() {
    if (!CanCaricaLinea()) return;
    RefuseIfPaid();
    const TOrbDistinte& list = MasterBinding.Record;
    TOrbBollette waybill;
    // The cursor reads each record into waybill, so its fields name the columns in the query and
    // hold the current values in the loop. They change with each Next.
    TableCursor open(waybill);
    open.Select(waybill.IdDistinta);
    // The line wins when both are given; the vehicle is used only when the line is blank.
    if (!list.CodiceLinea.IsBlank()) {
        open.Where(waybill.CodiceLinea, list.CodiceLinea);
    } else {
        open.Where(waybill.TargaAutomezzo, list.TargaAutomezzo);
    }
    WhereWaitingToGoOut(open, waybill);
    int added = 0;
    for (open.Run(); open.HasRow(); open.Next()) {
        TOrbDistinteRighe loaded;
        PointAt(loaded, waybill.Ritiro, waybill.Anno, waybill.IdBolletta);
        // Skips what was typed, scanned or loaded before, so a second press for the same line does
        // not double the rows.
        if (IsInRows(loaded, -1)) continue;
        NoteEntry(loaded, waybill, false);
        TOrbDistinteRighe& row = RowsBinding.AddRow();
        PointAt(row, waybill.Ritiro, waybill.Anno, waybill.IdBolletta);
        RowsBinding.FillFromWaybill(row);
        SetModifiedFlag();
        ++added;
    }
    UpdateTotals();
    // A load that adds nothing would otherwise look like a button that does not work.
    if (added == 0) {
        HostMessageBox(
            list.CodiceLinea.IsBlank()
                ? HostFormatText("Nessuna bolletta da caricare per l'automezzo %s: non ce ne sono, o "
                                 "sono già tutte in una distinta.",
                                 list.TargaAutomezzo)
                : HostFormatText("Nessuna bolletta da caricare per la linea %s: non ce ne sono, o sono "
                                 "già tutte in una distinta.",
                                 list.CodiceLinea));
    }
}

// With three rows, step -1 from index 0 gives -1 and step 1 from index 2 gives 3, and both are
// refused. A negative current index returns before it is used as a subscript. Only the current row
// must name a waybill; the other may be blank.
bool COrbDistinteDoc::CanMoveWaybill(int step) const {
    const int index = RowsBinding.CurrentIndex();
    if (!IsEditing() || index < 0) return false;
    const int other = index + step;
    return RowsBinding.Rows()[static_cast<std::size_t>(index)].IdBolletta != 0 && other >= 0 &&
           other < RowsBinding.RowCount();
}

// The position stays where it is and the current row with it: after "Bolletta su" it holds the waybill
// that was above.
void COrbDistinteDoc::MoveWaybill(int step) {
    if (!CanMoveWaybill(step)) return;
    RefuseIfPaid();
    const int index = RowsBinding.CurrentIndex();
    TOrbDistinteRighe& current = RowsBinding.RowAt(index);
    TOrbDistinteRighe& other = RowsBinding.RowAt(index + step);
    SwapWaybills(current, other);
    // The swap moved only the fields that name the waybill and record its trip, so the rest of
    // both rows has to be filled again.
    RowsBinding.FillFromWaybill(current);
    RowsBinding.FillFromWaybill(other);
    // The current row may now name a waybill of another year or kind, and the link's filters must
    // match it.
    FollowRow(current);
    SetModifiedFlag();
    RefreshControls();
}

}  // namespace velonte
