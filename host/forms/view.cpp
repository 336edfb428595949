/*
 * Connects the pages of a form to their document, and lets the main page move the focus, check
 * codes and deliver posted messages. Pages pass questions about input, commands and changes on to
 * the document, so Attach must come before any of them. FindUnknownCode reports a bad field by its
 * address, and SetFieldFocus takes such an address to find the control or grid cell again. Fields
 * are therefore matched by identity, not by content.
 */
#include "host/forms/view.h"

#include <algorithm>

#include "host/forms/frame.h"
#include "host/forms/strings.h"

namespace velonte {
namespace {

// The label as the clerk reads it: without the mnemonic's mark and the colon.
std::string ReadableLabel(std::string_view label) {
    // A single mark is dropped and a doubled one gives one ampersand: "&Codice:" becomes "Codice"
    // and "A && B" becomes "A & B". A mark at the very end has nothing to underline and is kept.
    std::string text;
    for (std::size_t at = 0; at < label.size(); ++at) {
        if (label[at] == '&' && at + 1 < label.size() && label[at + 1] != '&') continue;
        text += label[at];
        if (label[at] == '&') ++at;
    }
    while (!text.empty() && (text.back() == ':' || text.back() == ' ')) text.pop_back();
    return text;
}

// The error points at the form's own value, not at a copy, so that SetFieldFocus can recognise the
// field by its address.
RowError UnknownCode(const BoundControl& control, const DataValue& code) {
    return {
        HostFormatText("%s: il codice \"%s\" non esiste. Correggilo, o aggiungilo con \"Apri la scheda\".",
                       ReadableLabel(control.Label()), code.FormatText()),
        &code};
}

// Each row is made the current one in turn, as a row's lookup may depend on the row's other columns.
std::optional<RowError> FindUnknownCell(const BodyEditColumn& column) {
    AbstractRows& rows = column.Grid().Binding();
    const int current = rows.CurrentIndex();
    std::optional<RowError> unknown;
    for (int row = 0; row < rows.RowCount() && !unknown; ++row) {
        rows.SelectRow(row);
        const DataValue& code = column.ValueAt(row);
        if (column.IsUsable() && !code.IsBlank() && !column.Link()->Names(code))
            unknown = UnknownCode(column, code);
    }
    // The former row comes back only when every code was found. After an error the grid stays on
    // the faulty row.
    if (!unknown && current >= 0) rows.SelectRow(current);
    return unknown;
}

}  // namespace

void DocumentPage::Attach(CAbstractFormDoc& document) {
    // The document is stored first because BuildControlLinks may already use it, for example when
    // a tab manager attaches its tabs.
    document_ = &document;
    BuildControlLinks();
}

bool DocumentPage::AcceptsInput(const DataValue& value) const {
    return IsFinding() ? value.IsFindable() : document_->TakesInput() && !value.IsReadOnly();
}

bool DocumentPage::IsCommandEnabled(int command) const {
    // A document that takes no input disables the page's own commands too, not just those that
    // fall through to it.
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
    // The document receives the previous value before either handler runs, as a handler may go on
    // to change more fields.
    document_->NoteChange(previous);
    NotifyChanged(control);
    document_->NotifyChanged(control);
}

void DocumentPage::Perform(const std::function<void()>& action) { document_->GetFrame().Perform(action); }

std::function<void()> DocumentPage::MakeCheckpoint() { return document_->MakeCheckpoint(); }

HotKeyLink* DocumentPage::LinkOf(const DataValue& field) const { return document_->HotLinkOf(field); }

void CTabManager::Adopt(std::unique_ptr<CTabDialog> tab, std::string_view guid) {
    // The page that holds the manager must be attached already, since its document is passed on.
    // The tab is in the list before Attach runs, so Children includes it while its controls are
    // being built.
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
    // The message leaves the queue before its handler runs, so a handler can post the same message
    // again and IsPosted does not count the one being handled. One call delivers one message,
    // oldest first.
    posted_.pop_front();
    messageHandlers_.at(message)(parameter);
    return true;
}

void CMasterFormView::SetControlFocus(int id) {
    focusRequest_ = &GetControl(id);
    // A control on a tab is reached by activating the tab whose page is the control's page. For a
    // control on the main page no tab matches, and the active tabs stay as they are.
    for (Control* control : AllControls()) {
        auto* tabs = dynamic_cast<CTabManager*>(control);
        for (int index = 0; tabs && index < std::ssize(tabs->Tabs()); ++index) {
            if (tabs->Tabs()[static_cast<std::size_t>(index)].get() == &focusRequest_->Page())
                tabs->SetActiveTab(index);
        }
    }
}

std::optional<RowError> CMasterFormView::FindUnknownCode() {
    for (Control* control : AllControls()) {
        auto* bound = dynamic_cast<BoundControl*>(control);
        if (!bound || !bound->Link() || bound->KeepsUnknownCodes()) continue;
        if (const auto* column = dynamic_cast<BodyEditColumn*>(bound)) {
            if (auto unknown = FindUnknownCell(*column)) return unknown;
            continue;
        }
        const DataValue& code = bound->Value();
        if (!bound->IsUsable() || code.IsBlank()) continue;
        // A code that named nothing when it was typed may have been added since.
        HotKeyLink& link = *bound->Link();
        // An earlier answer is reused only if it was for this same code and found a row. Otherwise
        // the code is looked up again before it is called unknown.
        if (!link.WasAskedFor(code) || !link.Found()) link.LookUpValue(code);
        if (!link.Found()) return UnknownCode(*bound, code);
    }
    return std::nullopt;
}

void CMasterFormView::LookUpCodesAgain() {
    for (Control* control : AllControls()) {
        auto* bound = dynamic_cast<BoundControl*>(control);
        if (bound && !dynamic_cast<BodyEditColumn*>(bound)) bound->LookUpAgain();
    }
}

BoundControl* CMasterFormView::ControlOf(const DataValue& field) const {
    for (Control* control : AllControls()) {
        auto* bound = dynamic_cast<BoundControl*>(control);
        // Addresses are compared, so two fields with equal contents are not confused.
        if (bound && !dynamic_cast<BodyEditColumn*>(bound) && &bound->Value() == &field) return bound;
    }
    return nullptr;
}

void CMasterFormView::SetFieldFocus(const DataValue& field) {
    for (Control* control : AllControls()) {
        if (const auto* column = dynamic_cast<BodyEditColumn*>(control)) {
            AbstractRows& rows = column->Grid().Binding();
            for (int row = 0; row < rows.RowCount(); ++row) {
                // Selecting the row that holds the field lets the comparison of Value() below
                // match a grid cell as it does a plain control. When nothing shows the field, the
                // focus does not change.
                if (&column->ValueAt(row) == &field) rows.SelectRow(row);
            }
        }
        const auto* bound = dynamic_cast<BoundControl*>(control);
        if (bound && &bound->Value() == &field) return SetControlFocus(control->Id());
    }
}

}  // namespace velonte
