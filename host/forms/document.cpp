/*
 * Serves a form's document: it remembers the value before a change, keeps lookups in step with
 * their code fields, shows collected messages and runs the report. FollowChangedCodes leaves its
 * errors in Messages, which ShowMessages empties into one box.
 */
#include "host/forms/document.h"

#include <algorithm>

#include "host/database/module_files.h"
#include "host/forms/frame.h"
#include "host/forms/host_application.h"
#include "host/forms/layout_chooser.h"
#include "host/forms/working_date.h"

namespace velonte {

CMasterFormView& CAbstractFormDoc::GetMasterView() const { return frame_->GetView(); }

void CAbstractFormDoc::RefreshControls() { frame_->MarkForRepaint(); }

void CAbstractFormDoc::NoteChange(const DataValue& previous) {
    previousValue_ = previous.Clone();
    // Outside an edit the previous value is still kept, but the document does not count as
    // modified.
    if (IsEditing()) modified_ = true;
}

HotKeyLink* CAbstractFormDoc::HotLinkOf(const DataValue& field) const {
    // Matches the field's address, not its content, so a copy of the field finds no link.
    const auto entry = std::ranges::find(hotLinks_, &field, &decltype(hotLinks_)::value_type::second);
    return entry == hotLinks_.end() ? nullptr : entry->first;
}

bool CAbstractFormDoc::LookUp(const DataValue& field) {
    HotKeyLink* link = HotLinkOf(field);
    if (!link) throw std::logic_error("the field has no hot link");
    return link->LookUpValue(field);
}

void CAbstractFormDoc::FollowChangedCodes() {
    // The first error ends the whole round with one message, and the links after it are not asked.
    try {
        for (const auto& [link, field] : hotLinks_) {
            if (!link->WasAskedFor(*field)) link->LookUpValue(*field);
        }
    } catch (const Error& error) {
        Messages.AddMessage(error.what());
    }
}

void CAbstractFormDoc::ShowMessages() {
    if (Messages.IsEmpty()) return;
    const std::string text = Messages.Text();
    // Cleared before the box opens, so that a call made while it is up does not show the same text
    // twice.
    Messages.Clear();
    HostMessageBox(text);
}

void CAbstractFormDoc::ShowStatus(const std::string& text) const {
    HostApplication::Current().GetUserInterface().ShowStatus(*frame_, text);
}

void CAbstractFormDoc::OnChooseLayout() {
    CLayoutChooserDlg(ReportName, frame_->Template().module, GetFincatoKey()).DoModal();
}

bool CAbstractFormDoc::HasLayout() const {
    return ResolveModuleFile(ModuleFolder(frame_->Template().module), ReportName).has_value();
}

void CAbstractFormDoc::RunReport(bool preview) {
    HostApplication::Current().Print(
        {RenderReport(ModuleFolder(frame_->Template().module), ReportName, *this, GetWorkingDate()), preview,
         frame_->Handle()});
}

}  // namespace velonte
