#include "host/database/references.h"
#include "host/forms/document.h"
#include "host/forms/host_application.h"
#include "host/forms/view.h"

namespace velonte {

void CAbstractFormDoc::OnOpened() {
    if (master_) GoToEnd(openingEnd_);
}

void CAbstractFormDoc::EnterMode(Mode mode, Lookups lookups) {
    mode_ = mode;
    modified_ = false;
    if (mode != Mode::Edit) lock_.reset();
    if (HasRecord()) lastShown_ = master_->AsRead()->Clone();
    for (const auto& [link, field] : hotLinks_) {
        if (lookups == Lookups::Again || !link->WasAskedFor(*field)) link->LookUpValue(*field);
    }
    RefreshDerivedData();
}

void CAbstractFormDoc::ShowRow(const SqlRecord* row) {
    mode_ = Mode::Browse;
    row ? master_->Show(row->Clone()) : master_->Empty();
    EnterMode(Mode::Browse);
}

void CAbstractFormDoc::ShowStoredOrNearest(const SqlRecord* row, Lookups lookups) {
    const ReadTogether shown;
    // Whatever fails from here on, the form is browsing and holds no lock.
    mode_ = Mode::Browse;
    lock_.reset();
    master_->Empty();
    if (row && BrowseRecord(*row, lookups)) return;
    auto nearest = master_->Seek(Direction::Ascending, row);
    if (!nearest) nearest = master_->Seek(Direction::Descending, nullptr);
    ShowRow(nearest.get());
}

void CAbstractFormDoc::GoToEnd(Direction direction) {
    const ReadTogether shown;
    ShowRow(master_->Seek(direction, nullptr).get());
}

// Under a search, the clerk is told when he has come to the last record found.
void CAbstractFormDoc::GoToNeighbour(Direction direction) {
    const ReadTogether shown;
    if (const auto row = master_->Seek(direction, master_->AsRead())) ShowRow(row.get());
    if (direction == Direction::Ascending && HasSearch() && HasRecord() &&
        !master_->Seek(direction, master_->AsRead())) {
        ShowStatus(HostFormatText("È l'ultimo dei %s record trovati.", master_->CountBrowsed()));
    }
}

bool CAbstractFormDoc::BrowseRecord(const SqlRecord& key) { return BrowseRecord(key, Lookups::Again); }

bool CAbstractFormDoc::BrowseRecord(const SqlRecord& key, Lookups lookups) {
    if (!master_->Reread(key)) return false;
    EnterMode(Mode::Browse, lookups);
    return true;
}

void CAbstractFormDoc::NewRecord() {
    master_->SetSearch({});
    master_->BeginNew();
    EnterMode(Mode::New);
}

RecordLock CAbstractFormDoc::LockAndReread() {
    const auto shown = master_->AsRead()->Clone();
    auto lock = RecordLock::TryAcquire(*shown);
    if (!lock) throw Error(RecordLock::GetLockMessage());
    if (!BrowseRecord(*shown)) {
        (void)GiveWayToNearest(*shown);
        throw MissingRow(*shown);
    }
    return std::move(*lock);
}

void CAbstractFormDoc::RequireStored() {
    const auto shown = master_->AsRead()->Clone();
    if (!BrowseRecord(*shown)) throw Error(GiveWayToNearest(*shown));
}

std::string CAbstractFormDoc::GiveWayToNearest(const SqlRecord& gone) {
    ShowStoredOrNearest(&gone);
    std::string text = HostFormatText("Il record '%s' è stato eliminato.", gone.KeyText());
    if (!HasRecord()) text += " Non ci sono altri record.";
    ShowStatus(text);
    return text;
}

void CAbstractFormDoc::ReadAgain() {
    if (IsEditing()) return GetMasterView().LookUpCodesAgain();
    if (mode_ != Mode::Browse || !HasRecord()) return;
    const ReadTogether shown;
    const auto row = master_->AsRead()->Clone();
    if (!BrowseRecord(*row)) (void)GiveWayToNearest(*row);
}

void CAbstractFormDoc::NewRecordFor(HotKeyLink& link, const DataValue& code) {
    if (!master_ || mode_ != Mode::Browse || !CanAddRecord() || code.IsBlank()) return;
    SqlRecord& record = master_->GetRecord();
    if (&record.Schema() != &link.GetRecord().Schema() || link.Names(code)) return;
    const auto typed = code.Clone();
    NewRecord();
    DataValue& field = record.Value(link.GetRecord().ColumnOf(link.GetLinkedValue()));
    // A code that the program gives, such as a document's number, is not the clerk's to add.
    BoundControl* control = GetMasterView().ControlOf(field);
    if (!control || !control->IsUsable()) return CancelRecord();
    // Typed, so that what follows from the code follows as it would from the clerk's typing.
    if (const Refusal refusal = control->Type(typed->FormatText())) Messages.AddMessage(*refusal);
    // The clerk has typed nothing yet, and may close the form unasked.
    modified_ = false;
}

void CAbstractFormDoc::PrintRecord(bool preview) {
    RequireStored();
    RunReport(preview);
}

void CAbstractFormDoc::EditRecord() {
    RecordLock lock = LockAndReread();
    if (!CanEditRecord()) return;
    master_->BeginEdit();
    lock_ = std::move(lock);
    EnterMode(Mode::Edit);
}

Checkpoint CAbstractFormDoc::MakeCheckpoint() const {
    if (!master_) return [] {};
    return master_->MakeCheckpoint();
}

void CAbstractFormDoc::ConfirmLock() const {
    if (lock_ && !lock_->Confirm()) throw Error(RecordLock::GetLockMessage());
}

bool CAbstractFormDoc::WriteRecord() {
    Transaction transaction(SavesWhole() ? Transaction::Inside::GoBackWithIt
                                         : Transaction::Inside::GoBackAlone);
    if (!PrepareSave()) return false;
    ConfirmLock();
    master_->Write();
    transaction.Commit();
    return true;
}

void CAbstractFormDoc::SaveRecord() {
    if (const auto error = master_->CheckRows()) {
        Messages.AddMessage(error->text);
        return GetMasterView().SetFieldFocus(*error->field);
    }
    if (const auto unknown = GetMasterView().FindUnknownCode()) {
        Messages.AddMessage(unknown->text);
        return GetMasterView().SetFieldFocus(*unknown->field);
    }
    // A lock that a lost connection dropped is taken again before the clerk answers any question of the
    // save, so that nobody starts on the record meanwhile; one that a colleague took is told at once.
    ConfirmLock();

    const Checkpoint restore = master_->MakeCheckpoint();
    try {
        if (!WriteRecord()) return restore();
    } catch (...) {
        restore();
        throw;
    }

    const bool wasNew = mode_ == Mode::New;
    lastShown_ = master_->GetRecord().Clone();
    // The record is stored. Were a failure to read it back to pass for a failed save, the clerk would
    // enter it a second time. Its codes were just checked against what their links found while it was
    // typed, and that is what it is shown with.
    try {
        ShowStoredOrNearest(lastShown_->Clone().get(), Lookups::AsAsked);
    } catch (const std::exception& failure) {
        Messages.AddMessage("Il record è stato salvato, ma non è stato possibile rileggerlo. " +
                            ExplainFailure(failure));
    }
    ShowMessages();
    wasNew ? AfterSaveNewRecord() : AfterSaveEditedRecord();
}

void CAbstractFormDoc::RefuseIfNamed() const {
    RefuseDeletion();
    const auto namings = RowsNaming(*master_->AsRead());
    if (!namings.empty()) {
        throw Error(
            HostFormatText("Il record non può essere eliminato: lo usano %s.", DescribeNamings(namings)));
    }
}

std::string CAbstractFormDoc::DeletionSubject() const {
    return HostFormatText("del record %s di %s", master_->AsRead()->KeyText(), title_);
}

// The clerk is told what keeps the record before he is asked; it is asked again once nobody else can
// write, since a colleague may have named the record meanwhile. A key pressed out of habit keeps the
// record: the answer that Enter gives is No.
void CAbstractFormDoc::DeleteRecord() {
    RequireStored();
    RefuseIfNamed();
    if (!HostConfirm(HostFormatText("Confermi l'eliminazione %s?", DeletionSubject()),
                     BoxType::StopYesNoDefaultNo))
        return;
    const RecordLock lock = LockAndReread();
    Transaction transaction;
    if (!OnDeleteRecord()) return;
    transaction.Begin();
    RefuseIfNamed();
    master_->DeleteStored();
    transaction.Commit();
    ShowStoredOrNearest(lastShown_->Clone().get());
}

void CAbstractFormDoc::CancelRecord() {
    if (!IsEditing()) master_->SetSearch({});
    ShowStoredOrNearest(lastShown_ ? lastShown_->Clone().get() : nullptr);
}

// A key pressed out of habit keeps the work: the answer that Enter gives is No.
bool CAbstractFormDoc::ConfirmDiscard() const {
    return !IsEditing() || !modified_ ||
           HostConfirm(HostFormatText("%s: le modifiche non sono state salvate. Vuoi abbandonarle?", title_),
                       BoxType::StopYesNoDefaultNo);
}

void CAbstractFormDoc::BeginFind() {
    criteria_.clear();
    master_->BeginFind();
    mode_ = Mode::Find;
}

void CAbstractFormDoc::SetCriterion(DataValue& field, const DataValue& sought) {
    field.Assign(sought);
    std::erase(criteria_, &field);
    if (!field.IsBlank() || field.GetDataType() == DataType::Bool) criteria_.push_back(&field);
}

bool CAbstractFormDoc::RunFind() {
    const ReadTogether shown;
    master_->SetSearch(criteria_);
    const std::size_t found = master_->CountBrowsed();
    const auto first = master_->Seek(Direction::Ascending, nullptr);
    if (found < 2) master_->SetSearch({});
    if (!first) return false;
    ShowRow(first.get());
    ShowStatus(found < 2 ? std::string("Trovato un record.")
                         : HostFormatText("Trovati %s record: Successivo e Precedente passano dall'uno "
                                          "all'altro, Esc torna a tutti.",
                                          found));
    return true;
}

}  // namespace velonte
