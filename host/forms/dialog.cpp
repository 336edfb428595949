/*
 * Runs a modal dialog: DoModal prepares it and hands it to the user interface, and CloseDialog
 * records the answer that DoModal returns.
 */
#include "host/forms/dialog.h"

#include "host/forms/host_application.h"

namespace velonte {

CParsedDialog::CParsedDialog(DialogResource resource) : FormPage(std::move(resource)) {
    // Bound through a member pointer to a virtual function, so a derived OnOK is the one that
    // runs.
    OnCommand(Ok, &CParsedDialog::OnOK);
    OnCommand(Cancel, [this] { CloseDialog(Answer::Cancel); });
}

bool CParsedDialog::DoModal() {
    if (Database::Current().IsWriting()) throw std::logic_error("a dialog inside a transaction");
    OnInitDialog();
    isOpen_ = true;
    HostApplication::Current().GetUserInterface().RunDialog(*this);
    return accepted_;
}

void CParsedDialog::Perform(const std::function<void()>& action) {
    HostApplication::Current().Perform(action);
}

void CParsedDialog::CloseDialog(Answer answer) {
    accepted_ = answer == Answer::Ok;
    isOpen_ = false;
}

}  // namespace velonte
