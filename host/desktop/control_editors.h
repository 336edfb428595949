#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "host/forms/control.h"

namespace velonte {

class ControlEditor;

// What the editors of a page tell it, as the clerk works them.
class EditorPage {
public:
    EditorPage() = default;
    EditorPage(const EditorPage&) = delete;
    EditorPage& operator=(const EditorPage&) = delete;

    // A value was handed over to the model.
    virtual void Changed() = 0;
    // Enter, once the editor has handed its value over.
    virtual void Entered(ControlEditor& editor) = 0;
    virtual void Focused(ControlEditor& editor) = 0;
    virtual void Left(ControlEditor& editor) = 0;
    virtual void Press(int button) = 0;
    // Hands over what the control that has the keyboard holds. False when the model refused it.
    virtual bool CommitFocused() = 0;

protected:
    ~EditorPage() = default;
};

// The widgets of one control of a page. It shows the model's value and states, and hands the model what
// the clerk types when he leaves the control or presses Enter or Tab, so the model sees each change once,
// whole.
class ControlEditor : public QObject {
public:
    ControlEditor(Control& control, EditorPage& page);

    // Null once the form has gone.
    Control* Model() const { return control_; }
    void Detach() { control_ = nullptr; }

    // What the layout places, and the widget that takes the keyboard.
    virtual QWidget* Widget() const = 0;
    virtual QWidget* FocusWidget() const { return Widget(); }
    // Beside the widget, before it; null for the controls that carry their own text.
    QLabel* Label() const { return label_; }
    void SetLabel(QLabel* label);

    // Shows the model as it is now.
    virtual void Refresh();

    // Hands over what was typed. False when the model refused it: the clerk has been told, and the
    // control shows its old value.
    virtual bool Commit() { return true; }
    // The keyboard leaves the control: as Commit.
    virtual bool Leave() { return Commit(); }
    // Forgets what was typed and not handed over.
    virtual void Discard() {}
    // Whether something was typed and not handed over yet.
    virtual bool IsTyping() const { return false; }

    // F4: a search list or a calendar. False when the control has neither.
    virtual bool OpenHelper() { return false; }

    // Whether the keyboard can reach it with Tab just now.
    bool IsUsable() const { return control_ && control_->IsVisible() && control_->IsUsable(); }

    // What the status bar says while it has the keyboard.
    virtual QString Prompt() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Watches the keys and the focus of the widget.
    void Watch(QWidget* widget);
    // Shows the refusal, and puts the keyboard back here unless the caller does.
    void Refuse(const std::string& refusal, bool refocus = true);

    virtual void FocusEntered() {}
    virtual void FocusLeft() {}
    // Enter hands over what was typed and moves on. False leaves the key to the widget, as a memo takes
    // it for a new line.
    virtual bool OnEnter();

    EditorPage& page_;

private:
    Control* control_;
    QLabel* label_ = nullptr;
};

// A text, a number, a date or a code, on one line. A code with a lookup has a button for its search list,
// a date one for its calendar, and a computed value a switch for its automatic flag.
class LineEditor : public ControlEditor {
public:
    LineEditor(BoundControl& control, EditorPage& page, QWidget* parent);

    QWidget* Widget() const override { return box_; }
    QWidget* FocusWidget() const override { return edit_; }
    QLineEdit* Edit() const { return edit_; }

    void Refresh() override;
    bool Commit() override;
    bool Leave() override;
    void Discard() override { edited_ = false; }
    bool IsTyping() const override { return edited_; }
    bool OpenHelper() override;
    QString Prompt() const override;

private:
    BoundControl& Bound() const { return static_cast<BoundControl&>(*Model()); }
    bool IsDate() const;
    void FocusEntered() override;
    void FocusLeft() override;
    void OpenCalendar();
    void OpenSearchList();
    // As if the clerk had typed it and left.
    void Take(const QString& text);

    QWidget* box_;
    QLineEdit* edit_;
    QToolButton* helper_ = nullptr;
    QCheckBox* automatic_ = nullptr;
    bool edited_ = false;
};

class MemoEditor : public ControlEditor {
public:
    MemoEditor(BoundControl& control, EditorPage& page, QWidget* parent);

    QWidget* Widget() const override { return edit_; }
    void Refresh() override;
    bool Commit() override;
    void Discard() override { edited_ = false; }
    bool IsTyping() const override { return edited_; }

private:
    bool OnEnter() override { return false; }

    QPlainTextEdit* edit_;
    bool edited_ = false;
};

// A yes/no; its label is its own text.
class CheckEditor : public ControlEditor {
public:
    CheckEditor(BoundControl& control, EditorPage& page, QWidget* parent);

    QWidget* Widget() const override { return check_; }
    void Refresh() override;

private:
    QCheckBox* check_;
};

// The items of an enumeration, or a text among suggestions that the model may renew as the clerk types.
class ChoiceEditor : public ControlEditor {
public:
    ChoiceEditor(BoundControl& control, EditorPage& page, QWidget* parent);

    QWidget* Widget() const override { return combo_; }
    QComboBox* Combo() const { return combo_; }

    void Refresh() override;
    bool Commit() override;
    void Discard() override { edited_ = false; }
    bool IsTyping() const override { return edited_; }

private:
    CStrCombo* Suggesting() const { return dynamic_cast<CStrCombo*>(Model()); }
    void FocusLeft() override;
    void Choose(int index);
    void ShowItems(const std::vector<std::string>& items);

    QComboBox* combo_;
    std::vector<std::string> shownItems_;
    bool edited_ = false;
};

class ButtonEditor : public ControlEditor {
public:
    ButtonEditor(Control& control, EditorPage& page, QWidget* parent);

    QWidget* Widget() const override { return button_; }
    void Refresh() override;

private:
    bool OnEnter() override;

    QPushButton* button_;
};

// Characters to pixels, for a control of that many characters.
int WidthForCharacters(const QWidget& widget, int characters);
int WidthForDigits(const QWidget& widget, int digits);
// The width that suits the value, in characters, unless the dialog gives one.
int CharactersFor(const BoundControl& control);
// The width of the field in pixels, from its characters, or its digits for a number.
int FieldWidth(const QWidget& widget, const BoundControl& control);
bool IsNumber(const DataValue& value);
// The label without its shortcut mark.
QString PlainLabel(const std::string& label);

}  // namespace velonte
