/*
 * Finds the layout files that serve a document type, picks a default and lets the clerk choose
 * another. LayoutsOf gathers and sorts the names for both GetDefaultLayout and the dialog. The
 * dialog works with displayed names, which FileOf turns back into files, and writes to the
 * caller's string on OK alone, so that string must outlive it.
 */
#include "host/forms/layout_chooser.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "host/database/module_files.h"
#include "host/reports/layout.h"

namespace velonte {
namespace {

constexpr int ChooserDialogId = 2576;

// A layout whose head cannot be read names no key, and is offered only when named after one.
bool ServesKey(const std::string& moduleFolder, const std::string& name, std::string_view key) {
    // A name that starts with the key settles the matter without reading the file.
    if (name.starts_with(key)) return true;
    try {
        return ReadLayout(moduleFolder, "report/" + name).key == key;
    } catch (const Error&) {
        return false;
    }
}

std::vector<std::string> LayoutsOf(std::string_view module, std::string_view key) {
    std::vector<std::string> layouts;
    // Every name starts with an empty key, so without this line all the .wrm files would be
    // offered.
    if (key.empty()) return layouts;
    const std::string moduleFolder = ModuleFolder(module);
    std::error_code noFolder;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    for (const auto& file : std::filesystem::directory_iterator(moduleFolder + "/report", noFolder)) {
        const std::string name = file.path().filename();
        if (name.ends_with(".wrm") && ServesKey(moduleFolder, name, key))
            layouts.push_back("report\\" + name);
    }
    // Shortest first, then alphabetical, as the order of a directory listing is not fixed:
    // "report\ORD.wrm" has 14 characters and comes before "report\ORDA4.wrm" with 16.
    std::ranges::sort(layouts, {}, [](const std::string& name) { return std::pair(name.size(), name); });
    return layouts;
}

DialogResource ChooserDialog() {
    using namespace dialog;
    return Dialog(ChooserDialogId, "Scelta del fincato",  //
                  Row(Combo("Fincato", CLayoutChooserDlg::LayoutControl).Width(36)),
                  Row(Static("File", CLayoutChooserDlg::FileControl).Width(36)),
                  Row(Button("OK", CParsedDialog::Ok), Button("&Annulla", CParsedDialog::Cancel)));
}

}  // namespace

std::string GetDefaultLayout(std::string_view module, std::string_view key) {
    const std::vector<std::string> layouts = LayoutsOf(module, key);
    return layouts.empty() ? "" : layouts.front();
}

// A layout is offered under its title. Two of one title, or one whose head cannot be read, are told apart
// by their files.
CLayoutChooserDlg::CLayoutChooserDlg(std::string& layout, std::string_view module, std::string_view key)
    : CParsedDialog(ChooserDialog()), layout_(layout), module_(module) {
    const std::string moduleFolder = ModuleFolder(module_);
    std::map<std::string, int> titles;
    for (const std::string& file : LayoutsOf(module_, key)) {
        std::string title;
        try {
            title = LayoutTitle(moduleFolder, file);
        } catch (const Error&) {
        }
        offered_.push_back({title, file});
        ++titles[title];
    }
    for (Offered& layoutOffered : offered_) {
        const std::string plainFile = layoutOffered.file.substr(layoutOffered.file.find_last_of("\\/") + 1);
        if (layoutOffered.name.empty()) {
            layoutOffered.name = plainFile;
        } else if (titles[layoutOffered.name] > 1) {
            // Two layouts titled Standard become "Standard (ORD.wrm)" and "Standard (ORDA4.wrm)".
            // The count is kept by title, so renaming the first does not hide that the second
            // needs its file too.
            layoutOffered.name += " (" + plainFile + ")";
        }
    }
    const auto current = std::ranges::find(offered_, layout, &Offered::file);
    // A layout that is not on offer appears under its own name, and FileOf hands that back
    // unchanged, so OK without a new choice keeps it.
    chosen_ = current == offered_.end() ? layout : current->name;
}

void CLayoutChooserDlg::OnInitDialog() {
    std::vector<std::string> names;
    for (const Offered& layout : offered_) names.push_back(layout.name);
    AddControlLink<CStrCombo>(LayoutControl, chosen_).SetItems(std::move(names));
    AddControlLink(FileControl, file_);
    OnChanged(LayoutControl, &CLayoutChooserDlg::ShowFile);
    ShowFile();
}

std::string CLayoutChooserDlg::FileOf(const std::string& offered) const {
    const auto layout = std::ranges::find(offered_, offered, &Offered::name);
    return layout == offered_.end() ? offered : layout->file;
}

void CLayoutChooserDlg::ShowFile() { file_ = FileOf(chosen_.Get()); }

void CLayoutChooserDlg::OnOK() {
    layout_ = FileOf(chosen_.Get());
    CloseDialog(Answer::Ok);
}

}  // namespace velonte
