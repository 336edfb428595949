#pragma once

#include <deque>
#include <utility>

#include "host/forms/body_edit.h"
#include "host/forms/form_page.h"

namespace velonte {

class CAbstractFormDoc;

// A page of a form. A change is notified to the page's own handler first, then to the document's.
class DocumentPage : public FormPage {
public:
    // Links the page to its document; the host calls it once.
    void Attach(CAbstractFormDoc& document);

    CAbstractFormDoc& GetDocument() const { return *document_; }

    template <class Doc>
    Doc& Document() const {
        return dynamic_cast<Doc&>(*document_);
    }

    bool AcceptsInput(const DataValue& value) const override;
    bool IsCommandEnabled(int command) const override;
    bool IsFinding() const override;
    void SetCriterion(DataValue& field, const DataValue& sought) override;
    void NotifyTyped(int control, const DataValue& previous) override;
    void Perform(const std::function<void()>& action) override;
    std::function<void()> MakeCheckpoint() override;

protected:
    using FormPage::FormPage;

    // Links the controls and registers the page's handlers. The document is set up by now.
    virtual void BuildControlLinks() = 0;

    template <class Grid = CBodyEdit>
    Grid& AddBodyEdit(int id, AbstractRows& rows) {
        Grid& grid = Add<Grid>(id, rows);
        static_cast<CBodyEdit&>(grid).BuildColumns();
        return grid;
    }

private:
    void RunCommand(int command) override;
    HotKeyLink* LinkOf(const DataValue& field) const override;

    CAbstractFormDoc* document_ = nullptr;
};

// One tab, titled as its dialog is.
class CTabDialog : public DocumentPage {
public:
    const std::string& Guid() const { return guid_; }

protected:
    using DocumentPage::DocumentPage;

private:
    friend class CTabManager;

    std::string guid_;
};

class CTabManager : public Control {
public:
    using Control::Control;

    virtual void BuildTabs() {}

    template <class Tab, class... Arguments>
    void AddTab(std::string_view guid = "", Arguments&&... arguments) {
        Adopt(std::make_unique<Tab>(std::forward<Arguments>(arguments)...), guid);
    }

    const std::vector<std::unique_ptr<CTabDialog>>& Tabs() const { return tabs_; }
    std::vector<Control*> Children() const override;

    int ActiveTab() const { return activeTab_; }
    void SetActiveTab(int index) { activeTab_ = index; }

    DocumentPage& GetFormView() const { return dynamic_cast<DocumentPage&>(Page()); }

private:
    bool AcceptsInput() const override { return true; }
    void Adopt(std::unique_ptr<CTabDialog> tab, std::string_view guid);

    std::vector<std::unique_ptr<CTabDialog>> tabs_;
    int activeTab_ = 0;
};

// The main page of a form.
class CMasterFormView : public DocumentPage {
public:
    // The message reaches its handler once what the clerk did has been dealt with, so that is the place
    // to ask a question that a cascade of handlers came upon.
    void PostMessage(int message, int parameter = 0) { posted_.emplace_back(message, parameter); }
    bool IsPosted(int message) const;
    // False when there was none.
    bool DeliverPostedMessage();

    // Brings the control's tab to the front, and asks for the keyboard to go there.
    void SetControlFocus(int id);
    // The same for whichever control or grid cell shows the value.
    void SetFieldFocus(const DataValue& field);
    // The first code that the clerk can correct and that names no row of its table, with the field to take
    // the clerk to. A blank code, and one on a control that keeps unknown codes, is no error.
    std::optional<RowError> FindUnknownCode();
    // Each code of the form, outside its grids, is looked up in the table as it is now: see
    // BoundControl::LookUpAgain.
    void LookUpCodesAgain();
    // The control, outside the grids, that shows the value; null when there is none.
    BoundControl* ControlOf(const DataValue& field) const;
    // The control last asked for, once.
    Control* TakeFocusRequest() { return std::exchange(focusRequest_, nullptr); }

protected:
    using DocumentPage::DocumentPage;

    template <class Tabber = CTabManager>
    Tabber& AddTabManager(int id) {
        Tabber& tabs = Add<Tabber>(id);
        static_cast<CTabManager&>(tabs).BuildTabs();
        return tabs;
    }

    // The handler takes the message's parameter.
    template <class Handler>
    void OnMessage(int message, Handler handler) {
        messageHandlers_[message] = Bound(handler);
    }

private:
    std::map<int, std::function<void(int)>> messageHandlers_;
    std::deque<std::pair<int, int>> posted_;
    Control* focusRequest_ = nullptr;
};

}  // namespace velonte
