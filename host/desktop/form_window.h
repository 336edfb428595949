#pragma once

#include <QAction>
#include <QProgressBar>
#include <QToolBar>
#include <QWidget>

#include "host/desktop/page_view.h"
#include "host/forms/frame.h"

namespace velonte {

// An open form as the clerk sees it: its toolbars, its page in a scroll area, and for a batch the progress.
// It draws the model when the model asks, and hands each press and each typed value to it.
class FormWindow : public QWidget {
public:
    FormWindow(CMasterFrame& frame, QWidget* parent);

    // Null once the form has gone.
    CMasterFrame* Frame() const { return frame_; }
    // The form is going: nothing may reach its model any more.
    void Detach();

    PageView& Page() { return page_; }
    QString Title() const;

    void Refresh();
    // Hands over what the control that has the keyboard holds. False when the model refused it.
    bool CommitFocused();
    // The clerk presses a toolbar button, or its keys.
    void Run(int command);
    // Null when the form has no such command.
    QAction* ActionOf(int command) const;
    // The toolbar button of the command; null when there is none.
    QWidget* ButtonOf(int command) const;
    bool IsBatchRunning() const;

    // The keyboard goes to the control that the form asks for, else to the first that takes input.
    void TakeFocus();
    // The form is in front again: the keyboard goes back where it was.
    void ResumeFocus();
    // A box or a dialog over the form has closed: the keyboard goes to the control that the form asks for,
    // else back to where it was, else to the first control.
    void GiveFocusBack(QWidget* before);

private:
    // True when the form had asked for a control, which now has the keyboard.
    bool FocusRequested();
    void AddButtons(QToolBar& bar, const CFrameToolBar& buttons);

    CMasterFrame* frame_;
    QToolBar* toolbar_;
    QToolBar* extraToolbar_;
    PageView page_;
    QProgressBar* progress_;
    std::vector<std::pair<int, QAction*>> actions_;
    // Alt+1, Alt+2... go to the form's own buttons, over both its toolbars.
    int ownButtons_ = 0;
    Mode shownMode_ = Mode::Browse;
};

}  // namespace velonte
