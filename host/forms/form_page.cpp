#include "host/forms/form_page.h"

#include <algorithm>

namespace velonte {

FormPage::FormPage(DialogResource resource) : resource_(std::move(resource)) {
    AddButtons(resource_.content);
}

void FormPage::AddButtons(const DialogItem& item) {
    if (item.kind == ItemKind::Button) Add<Control>(item.id);
    for (const DialogItem& inner : item.items) AddButtons(inner);
}

const DialogItem& FormPage::ItemOf(int id) const {
    const DialogItem* item = resource_.content.Find(id);
    if (!item || FindAnyControl(id)) {
        throw std::logic_error("control " + std::to_string(id) + " is not in its dialog, or is linked twice");
    }
    return *item;
}

std::vector<Control*> FormPage::AllControls() const {
    std::vector<Control*> all;
    for (const auto& control : controls_) {
        all.push_back(control.get());
        std::ranges::copy(control->Children(), std::back_inserter(all));
    }
    return all;
}

Control* FormPage::FindAnyControl(int id) const {
    const auto own = std::ranges::find(controls_, id, &Control::Id);
    if (own != controls_.end()) return own->get();
    const std::vector<Control*> all = AllControls();
    const auto inner = std::ranges::find(all, id, &Control::Id);
    return inner == all.end() ? nullptr : *inner;
}

Control& FormPage::GetControl(int id) const {
    Control* control = FindAnyControl(id);
    if (!control) throw std::logic_error("control " + std::to_string(id) + " is not linked");
    return *control;
}

void FormPage::Press(int command) {
    if (IsCommandEnabled(command)) Perform([&] { RunCommand(command); });
}

}  // namespace velonte
