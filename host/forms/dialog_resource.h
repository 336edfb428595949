#pragma once

#include <string>
#include <vector>

namespace velonte {

enum class ItemKind { Stack, Group, Beside, Row, Edit, Memo, Static, Check, Combo, Button, Grid, Tabs };

// A control, or an arrangement of further items. The toolkit works out sizes and positions.
struct DialogItem {
    // In characters, where the width that the bound value suggests does not suit.
    DialogItem Width(int characters) && {
        width = characters;
        return std::move(*this);
    }

    // What the status bar says while the control has the keyboard.
    DialogItem Prompt(std::string text) && {
        prompt = std::move(text);
        return std::move(*this);
    }

    // This control or one within it.
    const DialogItem* Find(int controlId) const;

    ItemKind kind;
    int id = 0;
    // An & marks the letter of the shortcut.
    std::string label;
    int width = 0;
    std::string prompt;
    std::vector<DialogItem> items;
};

struct DialogResource {
    int id;
    std::string title;
    DialogItem content;
};

// The words in which a dialog is declared. The clerk's Tab key follows the order of declaration.
namespace dialog {

// One item under the other. The first labels of its rows line up.
template <class... Items>
DialogItem Stack(Items... items) {
    return {.kind = ItemKind::Stack, .items = {std::move(items)...}};
}

// A Stack in a frame.
template <class... Items>
DialogItem Group(std::string title, Items... items) {
    return {.kind = ItemKind::Group, .label = std::move(title), .items = {std::move(items)...}};
}

// Stacks and groups side by side.
template <class... Items>
DialogItem Beside(Items... items) {
    return {.kind = ItemKind::Beside, .items = {std::move(items)...}};
}

// Controls on one line, each after its label.
template <class... Items>
DialogItem Row(Items... items) {
    return {.kind = ItemKind::Row, .items = {std::move(items)...}};
}

template <class... Items>
DialogResource Dialog(int id, std::string title, Items... items) {
    return {id, std::move(title), Stack(std::move(items)...)};
}

template <ItemKind Kind>
struct ControlWord {
    DialogItem operator()(int id) const { return {.kind = Kind, .id = id}; }
    DialogItem operator()(std::string label, int id) const {
        return {.kind = Kind, .id = id, .label = std::move(label)};
    }
};

inline constexpr ControlWord<ItemKind::Edit> Edit;
// An edit of several lines.
inline constexpr ControlWord<ItemKind::Memo> Memo;
// Only shows its value.
inline constexpr ControlWord<ItemKind::Static> Static;
inline constexpr ControlWord<ItemKind::Check> Check;
// The items of an enumeration, or a text with suggestions.
inline constexpr ControlWord<ItemKind::Combo> Combo;
// Its id is the command that it runs.
inline constexpr ControlWord<ItemKind::Button> Button;
inline constexpr ControlWord<ItemKind::Grid> Grid;
inline constexpr ControlWord<ItemKind::Tabs> Tabs;

}  // namespace dialog
}  // namespace velonte
