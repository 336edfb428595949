#pragma once

#include <string>

#include "host/reports/report.h"

namespace velonte {

class CMasterFrame;
class CParsedDialog;

enum class BoxType { Plain = 0, Stop = 16, Notice = 32, YesNo = 36, StopYesNoDefaultNo = 0x114 };
enum class Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

constexpr bool IsQuestion(BoxType type) {
    return type == BoxType::YesNo || type == BoxType::StopYesNoDefaultNo;
}

struct PrintJob {
    RenderedReport report;
    bool preview = false;
    // The Handle of the form that asked for it.
    int form = 0;
};

// Whatever shows the forms to a clerk. It draws them from their model, and tells the model what the
// clerk does. No box, dialog or print reaches it while the database is being written.
class UserInterface {
public:
    virtual ~UserInterface() = default;

    virtual Answer ShowBox(const std::string& text, BoxType type) = 0;

    // Lets the clerk work the dialog, and nothing else, for as long as it IsOpen.
    virtual void RunDialog(CParsedDialog& dialog) = 0;

    // Never waits for the clerk.
    virtual void Print(const PrintJob& job) = 0;

    // The form was opened, or asked for again, and comes to the front.
    virtual void ShowForm(CMasterFrame& /*form*/) {}
    // The form is about to be destroyed.
    virtual void RemoveForm(CMasterFrame& /*form*/) {}
    virtual void Repaint(CMasterFrame& /*form*/) {}
    // A word about what the form just did, for the status bar: it asks nothing of the clerk.
    virtual void ShowStatus(CMasterFrame& /*form*/, const std::string& /*text*/) {}

    // A running batch has something new to show, maybe thousands of times a second. This is the moment
    // to pass on a press of Stop, and no other input.
    virtual void BatchRefreshed(CMasterFrame& /*form*/) {}
};

// Shows a box. While the database is being written a notice waits until that is over, and a question
// is a programming error.
Answer HostMessageBox(std::string_view text, BoxType type = BoxType::Plain);

// True for Yes.
inline bool HostConfirm(std::string_view question, BoxType type = BoxType::YesNo) {
    return HostMessageBox(question, type) == Answer::Yes;
}

}  // namespace velonte
