#include "host/forms/layout_chooser.h"

#include <algorithm>
#include <filesystem>

#include "host/database/module_files.h"
#include "host/reports/layout.h"

namespace velonte {
namespace {

constexpr int ChooserDialogId = 2576;
constexpr int TitleControl = 2579;

// A broken layout belongs to no type but the one it is named after.
bool DeclaresKey(const std::string& folder, const std::string& layout, std::string_view key) {
    try {
        return ReadLayout(folder, layout).key == key;
    } catch (const Error&) {
        return false;
    }
}

std::vector<std::string> LayoutsOf(std::string_view module, std::string_view key) {
    std::vector<std::string> layouts;
    if (key.empty()) return layouts;
    const std::string folder = ModuleFolder(module);
    std::error_code noFolder;
    for (const auto& file : std::filesystem::directory_iterator(folder + "/report", noFolder)) {
        const std::string name = file.path().filename();
        const std::string layout = "report\\" + name;
        if (name.ends_with(".wrm") && (name.starts_with(key) || DeclaresKey(folder, layout, key)))
            layouts.push_back(layout);
    }
    std::ranges::sort(layouts, {}, [](const std::string& name) { return std::pair(name.size(), name); });
    return layouts;
}

DialogResource ChooserDialog() {
    using namespace dialog;
    return Dialog(ChooserDialogId, "Scelta del fincato",  //
                  Row(Combo("Fincato", CLayoutChooserDlg::LayoutControl).Width(36)),
                  Row(Static("Titolo", TitleControl).Width(36)),
                  Row(Button("OK", CParsedDialog::Ok), Button("&Annulla", CParsedDialog::Cancel)));
}

}  // namespace

std::string GetDefaultLayout(std::string_view module, std::string_view key) {
    const std::vector<std::string> layouts = LayoutsOf(module, key);
    return layouts.empty() ? "" : layouts.front();
}

CLayoutChooserDlg::CLayoutChooserDlg(std::string& layout, std::string_view module, std::string_view key)
    : CParsedDialog(ChooserDialog()), layout_(layout), module_(module), key_(key), chosen_(layout) {}

void CLayoutChooserDlg::OnInitDialog() {
    AddControlLink<CStrCombo>(LayoutControl, chosen_).SetItems(LayoutsOf(module_, key_));
    AddControlLink(TitleControl, title_);
    OnChanged(LayoutControl, &CLayoutChooserDlg::ShowTitle);
    ShowTitle();
}

void CLayoutChooserDlg::ShowTitle() {
    try {
        title_ = chosen_.IsBlank() ? "" : LayoutTitle(ModuleFolder(module_), chosen_.Get());
    } catch (const Error& error) {
        title_ = error.what();
    }
}

void CLayoutChooserDlg::OnOK() {
    layout_ = chosen_.Get();
    CloseDialog(Answer::Ok);
}

}  // namespace velonte
