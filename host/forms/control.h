#pragma once

#include "host/forms/amount_format.h"
#include "host/forms/dialog_resource.h"
#include "host/forms/hot_key_link.h"

namespace velonte {

class FormPage;

// One item of a dialog, alive on a page. On its own it is a push button.
class Control {
public:
    Control(FormPage& page, const DialogItem& item)
        : page_(page), id_(item.id), kind_(item.kind), label_(item.label), prompt_(item.prompt) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    FormPage& Page() const { return page_; }
    int Id() const { return id_; }
    ItemKind Kind() const { return kind_; }

    const std::string& Label() const { return label_; }
    void SetLabel(std::string_view label) { label_ = label; }
    // For the status bar; often empty.
    const std::string& Prompt() const { return prompt_; }

    // The label comes and goes with its control.
    bool IsVisible() const { return visible_; }
    void Show(bool visible) { visible_ = visible; }

    // Switches the control off, whatever the form and the value would allow.
    void EnableControl(bool enabled) { enabled_ = enabled; }

    // Whether the clerk can type into it, or press it, just now.
    bool IsUsable() const { return visible_ && enabled_ && AcceptsInput(); }

    // The controls inside a grid or a set of tabs.
    virtual std::vector<Control*> Children() const { return {}; }

protected:
    virtual bool AcceptsInput() const;

private:
    FormPage& page_;
    int id_;
    ItemKind kind_;
    std::string label_;
    std::string prompt_;
    bool visible_ = true;
    bool enabled_ = true;
};

// Why a control did not take what was typed; nothing when it did.
using Refusal = std::optional<std::string>;

// A control that shows a value and lets the clerk change it. The value's kind decides how.
class BoundControl : public Control {
public:
    BoundControl(FormPage& page, const DialogItem& item, DataValue& value)
        : Control(page, item), value_(value) {}

    virtual DataValue& Value() const { return value_; }

    // The lookup that serves the code, if it is one.
    HotKeyLink* Link() const { return link_; }
    BoundControl& SetLink(HotKeyLink* link);

    // Amounts show that currency's decimals, and what is typed is rounded to them.
    BoundControl& AttachCurrencyContext(const AmountFormat& currency);
    // A price per unit, which may have more decimals than its currency.
    BoundControl& AsUnitPrice();
    // Typed digits are padded to six.
    BoundControl& AsDocumentNumber();
    // The value is computed while the flag is set. Typing one clears the flag.
    BoundControl& BindAutoFlag(BoolValue& flag);
    // Enter in this control presses that button.
    BoundControl& SetDefaultButton(int button);

    const BoolValue* AutoFlag() const { return autoFlag_; }
    int DefaultButton() const { return defaultButton_; }

    std::string Text() const { return TextOf(Value()); }
    std::string TextOf(const DataValue& value) const;
    // The text to start typing from: without thousands separators.
    std::string EditText() const;

    // The code stays as typed, but names no row.
    virtual bool IsUnknownCode() const;
    // A save refuses a code that names no row, unless the control keeps such codes.
    BoundControl& KeepUnknownCodes();
    bool KeepsUnknownCodes() const { return keepsUnknownCodes_; }

    // The clerk types a text and leaves the control: "1" or "0" for a yes/no, the item's number for an
    // enumeration. A refusal leaves the old value, and it is for the caller to show.
    [[nodiscard]] Refusal Type(std::string_view text);

    // The clerk passes through the control, or types what it holds: the code is looked up in the table as
    // it is now. One that names a row only now, as when the clerk has just added it from the table's own
    // form, is followed up as if it had just been typed.
    void LookUpAgain();

    // The clerk switches the automatic flag.
    void SwitchAutoFlag(bool automatic);

protected:
    bool AcceptsInput() const override;

    // Sees every value but a blank one before it is stored, and may tidy it.
    virtual Refusal Validate(DataValue& typed);

private:
    NumberFormat FormatOf(const DoubleValue& number) const;
    void Store(const DataValue& typed);

    DataValue& value_;
    HotKeyLink* link_ = nullptr;
    const AmountFormat* currency_ = nullptr;
    BoolValue* autoFlag_ = nullptr;
    int defaultButton_ = 0;
    bool isUnitPrice_ = false;
    bool isDocumentNumber_ = false;
    bool keepsUnknownCodes_ = false;
};

// Refuses a year that can only be a slip of the hand.
using CDateEdit = BoundControl;

// A text with a list of items to choose from.
class CStrCombo : public BoundControl {
public:
    using BoundControl::BoundControl;

    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(std::vector<std::string> items) { items_ = std::move(items); }

    // Called as the clerk types, and with the whole text before it is validated.
    virtual void OnEditTextChanged(std::string_view /*text*/) {}

protected:
    // Only a listed item is valid. Case does not matter: the value takes the item's spelling.
    Refusal Validate(DataValue& typed) override;

private:
    std::vector<std::string> items_;
};

}  // namespace velonte
