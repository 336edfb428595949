#pragma once

#include "host/forms/dialog.h"

// The layouts of a document type are the files of a module's report folder whose names start with the
// type's key, or whose head says `Key = ` the type's key. The one with the shortest name is the default.
namespace velonte {

// Empty when the type has no layout.
std::string GetDefaultLayout(std::string_view module, std::string_view key);

// OK replaces the layout name it was given with the one chosen.
class CLayoutChooserDlg : public CParsedDialog {
public:
    static constexpr int LayoutControl = 2578;

    CLayoutChooserDlg(std::string& layout, std::string_view module, std::string_view key);

private:
    void OnInitDialog() override;
    void OnOK() override;
    void ShowTitle();

    std::string& layout_;
    std::string module_;
    std::string key_;
    StringValue chosen_;
    StringValue title_;
};

}  // namespace velonte
