#pragma once

#include <QGridLayout>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "host/desktop/control_editors.h"
#include "host/forms/form_page.h"

namespace velonte {

// The widgets of a page, laid out by Qt from its dialog resource: stacks are grids whose first column
// holds the labels, groups are frames, rows are lines. A page that is a tab holds further pages.
class PageView : public EditorPage {
public:
    PageView(FormPage& page, QWidget* parent);
    ~PageView();
    PageView(const PageView&) = delete;
    PageView& operator=(const PageView&) = delete;

    QWidget* Widget() const { return widget_; }
    // Null once the form has gone.
    FormPage* Model() const { return page_; }
    // The form is going: nothing may reach its model any more.
    void Detach();

    void Refresh();
    // Whether a grid is on the page, or on one of its tabs: then the page takes whatever height it is given.
    bool HoldsGrid() const;

    // Hands over what the control that has the keyboard holds. False when the model refused it.
    bool CommitFocused() override;
    // Forgets whatever was typed and not handed over, in every control.
    void Discard();
    // Whether the control that has the keyboard holds something typed and not handed over.
    bool IsTyping() const;

    // Also inside tabs; a grid's for one of its columns.
    ControlEditor* EditorOf(const Control& control) const;
    ControlEditor* FirstUsable() const;
    const std::vector<std::unique_ptr<ControlEditor>>& Editors() const { return editors_; }

    // What the editors tell their page.
    void Changed() override;
    void Entered(ControlEditor& editor) override;
    void Focused(ControlEditor& editor) override;
    void Left(ControlEditor& editor) override;
    void Press(int button) override;

    // Runs after every change on a page that nobody else repaints, such as a modal dialog.
    std::function<void()> afterChange;
    // Enter in a control, once it is handed over. True when the window took it, as a form that is
    // being searched runs the search.
    std::function<bool()> takeEnter;

private:
    QWidget* Build(const DialogItem& item, QWidget* parent);
    void AddToStack(const DialogItem& item, QGridLayout& grid, QWidget* parent);
    QWidget* BuildRow(const DialogItem& row, QWidget* parent, QLabel** firstLabel);
    ControlEditor* AddEditor(const DialogItem& item, QWidget* parent);
    ControlEditor* FindEditor(const std::function<bool(ControlEditor&)>& matches) const;
    // Null when the keyboard is in none of them.
    ControlEditor* FocusedEditor() const;

    FormPage* page_;
    QWidget* widget_;
    std::vector<std::unique_ptr<ControlEditor>> editors_;
    // What the field under the keyboard put in the status bar; its prompt may have changed since, as when
    // a search ends.
    QString shownPrompt_;
};

}  // namespace velonte
