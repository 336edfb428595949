#pragma once

#include "host/forms/command_target.h"
#include "host/forms/control.h"

namespace velonte {

// A dialog resource whose controls are linked to values: a form's view, one of its tabs, or a modal
// dialog. Every control of the resource but the buttons must be linked.
class FormPage : public CommandTarget {
public:
    const DialogResource& Resource() const { return resource_; }

    // Those on tabs and the columns of grids too.
    std::vector<Control*> AllControls() const;
    // Null when there is none of that id and class.
    template <class Kind = Control>
    Kind* FindControl(int id) const {
        return dynamic_cast<Kind*>(FindAnyControl(id));
    }
    Control& GetControl(int id) const;

    // The clerk presses a button.
    void Press(int command);

    // What controls ask of their page.
    virtual bool AcceptsInput(const DataValue& value) const = 0;
    virtual bool IsCommandEnabled(int command) const = 0;
    virtual bool IsFinding() const { return false; }
    virtual void SetCriterion(DataValue& /*field*/, const DataValue& /*sought*/) {}
    virtual void NotifyTyped(int control, const DataValue& previous) = 0;
    // Runs something that the clerk asked for: see HostApplication::Perform.
    virtual void Perform(const std::function<void()>& action) = 0;
    // Puts back, when called, what the page shows as it is now, beyond the value of one control.
    virtual std::function<void()> MakeCheckpoint() {
        return [] {};
    }

protected:
    explicit FormPage(DialogResource resource);

    virtual void RunCommand(int command) = 0;
    virtual HotKeyLink* LinkOf(const DataValue& /*field*/) const { return nullptr; }

    // The value must outlive the page. A field that has a hot link brings its lookup along.
    template <class Kind = BoundControl>
    Kind& AddControlLink(int id, DataValue& value) {
        Kind& control = Add<Kind>(id, value);
        control.SetLink(LinkOf(value));
        return control;
    }

    template <class Kind, class... Arguments>
    Kind& Add(int id, Arguments&... arguments) {
        return static_cast<Kind&>(
            *controls_.emplace_back(std::make_unique<Kind>(*this, ItemOf(id), arguments...)));
    }

private:
    const DialogItem& ItemOf(int id) const;
    Control* FindAnyControl(int id) const;
    void AddButtons(const DialogItem& item);

    DialogResource resource_;
    std::vector<std::unique_ptr<Control>> controls_;
};

}  // namespace velonte
