#pragma once

#include <vector>

#include "host/forms/strings.h"

namespace velonte {

// The commands that the host gives forms.
namespace commands {
enum : int {
    New = 2561,
    Edit,
    Save,
    Cancel,
    Delete,
    Find,
    First,
    Previous,
    Next,
    Last,
    Print,
    Run,
    Stop,
    Pick,
    Close,
    ChooseLayout = 2577,
};
}

// What a button's picture shows; the toolkit draws it.
enum class Icon {
    New,
    Edit,
    Save,
    Cancel,
    Delete,
    Find,
    First,
    Previous,
    Next,
    Last,
    Print,
    Layout,
    Run,
    Stop,
    Pick,
    Close,
    Load,
    Storage,
    Copy,
    Remove,
    InsertRow,
    Up,
    Down,
    Done,
    Undone,
    Cash,
    NoCash,
    Vehicle,
    Tariff,
};

struct ToolButton {
    int command;
    Icon icon;
    std::string text;
    // For the status bar.
    std::string prompt;
    bool startsGroup = false;
};

class CFrameToolBar {
public:
    // The string's id is the command. Its text is the prompt, a line break and the button's text, or
    // one text for both.
    void AddButton(const StringResource& command, Icon icon);
    void AddSeparator() { separatorPending_ = !buttons_.empty(); }

    const std::vector<ToolButton>& Buttons() const { return buttons_; }

private:
    std::vector<ToolButton> buttons_;
    bool separatorPending_ = false;
};

}  // namespace velonte
