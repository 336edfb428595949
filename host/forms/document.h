#pragma once

#include "host/database/record_lock.h"
#include "host/forms/bindings.h"
#include "host/forms/command_target.h"
#include "host/forms/hot_key_link.h"
#include "host/forms/message_collector.h"
#include "host/forms/strings.h"
#include "host/forms/user_interface.h"

namespace velonte {

class CMasterFormView;

enum class Mode { Browse = 1, New = 2, Edit = 3, Find = 4 };

// The data and the rules of one open form. Its bindings and lookups are members of the derived class.
//
// The hooks and handlers may throw: the exception becomes a message, and the form stays usable.
class CAbstractFormDoc : public CommandTarget, public ReportFunctions {
public:
    // Shown in one box when what the clerk asked for is over.
    MessageCollector Messages;
    // The layout that the form prints, within its module's folder.
    std::string ReportName;

    const std::string& Title() const { return title_; }
    CMasterFrame& GetFrame() const { return *frame_; }
    CMasterFormView& GetMasterView() const;

    Mode FormMode() const { return mode_; }
    bool IsEditing() const { return mode_ == Mode::New || mode_ == Mode::Edit; }
    // Whether the controls that are not read-only can be typed into.
    virtual bool TakesInput() const { return IsEditing(); }

    // Typing sets it too. A modified record is not abandoned without a question.
    bool IsModified() const { return modified_; }
    void SetModifiedFlag() { modified_ = true; }

    // The form is repainted after everything that the clerk does to it. This is for changes made from
    // elsewhere, and for a batch to show its progress.
    virtual void RefreshControls();

    // During a change notification, what the control held before.
    const DataValue& PreviousValue() const { return *previousValue_; }

    // Looks a code field up with its hot link, as typing it would. True when the code exists.
    bool LookUp(const DataValue& field);
    HotKeyLink* HotLinkOf(const DataValue& field) const;

    // The key of the document type, for a form that lets the clerk choose among that type's layouts. Such
    // a form starts with the type's default layout.
    virtual std::string GetFincatoKey() const { return ""; }
    void OnChooseLayout();
    // Whether ReportName names a layout.
    bool HasLayout() const;
    // Renders ReportName now, and shows or prints it as soon as the database is not being written.
    void RunReport(bool preview);

    // What the standard commands do, for the frame to call.
    bool HasRecord() const { return master_ && master_->AsRead(); }
    // Puts back, when called, the record on screen and its rows as they are now.
    Checkpoint MakeCheckpoint() const;
    virtual bool CanAddRecord() const { return master_ != nullptr; }
    virtual bool CanEditRecord() const { return master_ != nullptr; }
    virtual bool CanDeleteRecord() const { return master_ != nullptr; }
    void GoToEnd(Direction direction);
    void GoToNeighbour(Direction direction);
    // Stands on the stored record with that one's key. False when there is none.
    bool BrowseRecord(const SqlRecord& key);
    void NewRecord();
    void EditRecord();
    void SaveRecord();
    void DeleteRecord();
    // Shows the record as it is stored now, for the form comes to the front: another form, or another
    // clerk, may have changed or deleted it meanwhile. A record that is gone gives way to the nearest
    // one, or to an empty form, and the status bar says so. While a record is entered, its codes are
    // looked up again instead.
    void ReadAgain();
    // A form opened from a lookup's list to add a code that names nothing starts a new record with it.
    void NewRecordFor(HotKeyLink& link, const DataValue& code);
    // Prints the record shown, once it is read again: one that is gone is refused.
    void PrintRecord(bool preview);
    // Ends an edit or a search without a question.
    void CancelRecord();
    // Asks, if there is anything to lose; the answer that is offered keeps it.
    bool ConfirmDiscard() const;

    void BeginFind();
    void SetCriterion(DataValue& field, const DataValue& sought);
    // Stands on the first match; while there are others, browsing keeps to them. False when there is
    // none, and the criteria stay for another try.
    bool RunFind();
    bool HasSearch() const { return master_ && master_->HasSearch(); }

protected:
    CAbstractFormDoc() = default;

    // Gives the title, attaches the bindings, adds the hot links and registers the handlers.
    virtual void SetUpDocument() = 0;

    // The form was opened, or asked for again, from another one. That one outlives it.
    virtual void ReceiveOpenArgument(CAbstractFormDoc& /*caller*/) {}

    // The record has changed: it was browsed to, started, or put into edit. The hot links are looked up.
    virtual void RefreshDerivedData() {}

    // Runs inside the save's transaction, so a question must come before the first write. False, like an
    // exception, undoes all that it wrote and all that it changed in the bindings.
    virtual bool PrepareSave() { return true; }
    // True when no part of the save may fail and leave the rest standing: a part that goes back takes
    // the whole save back with it, and the parts need no savepoints of their own.
    virtual bool SavesWhole() const { return false; }
    virtual void AfterSaveNewRecord() {}
    virtual void AfterSaveEditedRecord() {}

    // What the question before a deletion calls the record shown: "del record MI di Zone", or a form's
    // own words, "della distinta 2005/1 del 15/03/2005".
    virtual std::string DeletionSubject() const;
    // Throws Error, saying what keeps it, for a record that may not be deleted whoever names it. Asked
    // before the clerk is, and again inside the deletion's transaction, before the rows that name the
    // record are counted.
    virtual void RefuseDeletion() const {}
    // Runs inside the deletion's transaction, after the clerk has confirmed it and before the record is
    // checked again. False keeps the record.
    virtual bool OnDeleteRecord() { return true; }

    void SetTitle(std::string_view title) { title_ = title; }
    void AttachMasterDBT(AbstractMaster& master) { master_ = &master; }
    // For documents that pile up, where the latest is the one of interest.
    void OpenOnLastRecord() { openingEnd_ = Direction::Descending; }

    // The lookup follows the field: whenever the record changes or the clerk types it, and before the
    // form is repainted. A handler that assigns the field and then needs the row calls LookUp.
    void AddHotLink(HotKeyLink& link, const DataValue& field) { hotLinks_.emplace_back(&link, &field); }

    // What the form shows once its view is built.
    virtual void OnOpened();
    void ShowMessages();
    // For the status bar, once what the clerk asked for is done.
    void ShowStatus(const std::string& text) const;

private:
    friend class CMasterFrame;
    friend class DocumentPage;

    // What the hot links hold when the form enters a mode: each code looked up again, or, for a code that
    // is still the one asked for, what the link found then.
    enum class Lookups { Again, AsAsked };

    void NoteChange(const DataValue& previous);
    void FollowChangedCodes();
    void EnterMode(Mode mode, Lookups lookups = Lookups::Again);
    void ShowRow(const SqlRecord* row);
    void ShowStoredOrNearest(const SqlRecord* row, Lookups lookups = Lookups::Again);
    bool BrowseRecord(const SqlRecord& key, Lookups lookups);
    RecordLock LockAndReread();
    // Throws Error, having shown the nearest record instead, when the one shown is no longer stored.
    void RequireStored();
    // Shows the nearest record in place of one that is gone, and says so. The text is returned.
    std::string GiveWayToNearest(const SqlRecord& gone);
    // Throws when the record may not be deleted, or rows of other records name it.
    void RefuseIfNamed() const;
    // Throws when the record edited is no longer this form's to write.
    void ConfirmLock() const;
    bool WriteRecord();

    CMasterFrame* frame_ = nullptr;
    std::string title_;
    AbstractMaster* master_ = nullptr;
    std::vector<std::pair<HotKeyLink*, const DataValue*>> hotLinks_;
    Direction openingEnd_ = Direction::Ascending;

    Mode mode_ = Mode::Browse;
    bool modified_ = false;
    std::optional<RecordLock> lock_;
    // Where to return when a new record, an edit or a search is abandoned.
    std::unique_ptr<SqlRecord> lastShown_;
    std::vector<const DataValue*> criteria_;
    std::unique_ptr<DataValue> previousValue_;
};

}  // namespace velonte
