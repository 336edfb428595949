#pragma once

#include "host/forms/dialog.h"

// The layouts of a document type are the files of a module's report folder whose names start with the
// type's key, or whose head names it (Key = ...). The one with the shortest name is the default.
namespace velonte {

// Empty when the type has no layout.
std::string GetDefaultLayout(std::string_view module, std::string_view key);

// OK replaces the layout name it was given with the one chosen. The clerk chooses among the layouts'
// titles, and sees the file of the one chosen.
class CLayoutChooserDlg : public CParsedDialog {
public:
    static constexpr int LayoutControl = 2578;
    static constexpr int FileControl = 2579;

    CLayoutChooserDlg(std::string& layout, std::string_view module, std::string_view key);

private:
    void OnInitDialog() override;
    void OnOK() override;
    void ShowFile();
    // The file of the layout offered under that name; the name itself when none is.
    std::string FileOf(const std::string& offered) const;

    struct Offered {
        std::string name;
        std::string file;
    };

    std::string& layout_;
    std::string module_;
    std::vector<Offered> offered_;
    StringValue chosen_;
    StringValue file_;
};

}  // namespace velonte
