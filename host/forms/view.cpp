#include "host/forms/view.h"

#include <algorithm>

#include "host/forms/frame.h"

namespace velonte {

void DocumentPage::Attach(CAbstractFormDoc& document) {
    document_ = &document;
    BuildControlLinks();
}

bool DocumentPage::AcceptsInput(const DataValue& value) const {
    return IsFinding() ? value.IsFindable() : document_->TakesInput() && !value.IsReadOnly();
}

bool DocumentPage::IsCommandEnabled(int command) const {
    return document_->TakesInput() && (Handles(command) ? Enables(command) : document_->Enables(command));
}

void DocumentPage::RunCommand(int command) {
    Handles(command) ? Execute(command) : document_->Execute(command);
}

bool DocumentPage::IsFinding() const { return document_->FormMode() == Mode::Find; }

void DocumentPage::SetCriterion(DataValue& field, const DataValue& sought) {
    Perform([&] { document_->SetCriterion(field, sought); });
}

void DocumentPage::NotifyTyped(int control, const DataValue& previous) {
    document_->NoteChange(previous);
    NotifyChanged(control);
    document_->NotifyChanged(control);
}

void DocumentPage::Perform(const std::function<void()>& action) { document_->GetFrame().Perform(action); }

std::function<void()> DocumentPage::MakeCheckpoint() { return document_->MakeCheckpoint(); }

HotKeyLink* DocumentPage::LinkOf(const DataValue& field) const { return document_->HotLinkOf(field); }

void CTabManager::Adopt(std::unique_ptr<CTabDialog> tab, std::string_view guid) {
    tab->guid_ = guid;
    tabs_.emplace_back(std::move(tab))->Attach(GetFormView().GetDocument());
}

std::vector<Control*> CTabManager::Children() const {
    std::vector<Control*> children;
    for (const auto& tab : tabs_) std::ranges::copy(tab->AllControls(), std::back_inserter(children));
    return children;
}

bool CMasterFormView::IsPosted(int message) const {
    return std::ranges::find(posted_, message, &std::pair<int, int>::first) != posted_.end();
}

bool CMasterFormView::DeliverPostedMessage() {
    if (posted_.empty()) return false;
    const auto [message, parameter] = posted_.front();
    posted_.pop_front();
    messageHandlers_.at(message)(parameter);
    return true;
}

void CMasterFormView::SetControlFocus(int id) {
    focusRequest_ = &GetControl(id);
    for (Control* control : AllControls()) {
        auto* tabs = dynamic_cast<CTabManager*>(control);
        for (int index = 0; tabs && index < std::ssize(tabs->Tabs()); ++index) {
            if (tabs->Tabs()[static_cast<std::size_t>(index)].get() == &focusRequest_->Page())
                tabs->SetActiveTab(index);
        }
    }
}

void CMasterFormView::SetFieldFocus(const DataValue& field) {
    for (Control* control : AllControls()) {
        if (const auto* column = dynamic_cast<BodyEditColumn*>(control)) {
            AbstractRows& rows = column->Grid().Binding();
            for (int row = 0; row < rows.RowCount(); ++row) {
                if (&column->ValueAt(row) == &field) rows.SelectRow(row);
            }
        }
        const auto* bound = dynamic_cast<BoundControl*>(control);
        if (bound && &bound->Value() == &field) return SetControlFocus(control->Id());
    }
}

}  // namespace velonte
