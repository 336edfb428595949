#pragma once

#include "host/forms/form_page.h"
#include "host/forms/user_interface.h"

namespace velonte {

// A modal dialog. Its resource has the buttons Ok and Cancel.
class CParsedDialog : public FormPage {
public:
    static constexpr int Ok = static_cast<int>(Answer::Ok);
    static constexpr int Cancel = static_cast<int>(Answer::Cancel);

    // True when it was closed with OK. Never while the database is being written.
    bool DoModal();
    bool IsOpen() const { return isOpen_; }

    bool AcceptsInput(const DataValue& value) const override { return !value.IsReadOnly(); }
    bool IsCommandEnabled(int command) const override { return Enables(command); }
    void NotifyTyped(int control, const DataValue& /*previous*/) override { NotifyChanged(control); }
    void Perform(const std::function<void()>& action) override;

protected:
    explicit CParsedDialog(DialogResource resource);

    // Links the controls, and gives them their first values and states.
    virtual void OnInitDialog() = 0;
    // An override that does not close the dialog leaves it open.
    virtual void OnOK() { CloseDialog(Answer::Ok); }
    void CloseDialog(Answer answer);

private:
    void RunCommand(int command) override { Execute(command); }

    bool isOpen_ = false;
    bool accepted_ = false;
};

}  // namespace velonte
