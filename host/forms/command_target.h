#pragma once

#include <functional>
#include <map>

namespace velonte {

// Something that handles a form's commands and the changes of its controls. A handler is a function or
// a member of the target; a later one for the same id replaces the earlier.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    CommandTarget(const CommandTarget&) = delete;
    CommandTarget& operator=(const CommandTarget&) = delete;

    bool Handles(int command) const { return commands_.contains(command); }
    bool Enables(int command) const;
    void Execute(int command) { commands_.at(command).run(); }

    void NotifyChanged(int control);

protected:
    CommandTarget() = default;

    // Runs after the clerk has changed the control, when the value is stored and its code looked up.
    template <class Handler>
    void OnChanged(int control, Handler handler) {
        changeHandlers_[control] = Bound(handler);
    }

    template <class Handler>
    void OnCommand(int command, Handler handler) {
        commands_[command] = {Bound(handler), nullptr};
    }

    template <class Handler, class Condition>
    void OnCommand(int command, Handler handler, Condition isEnabled) {
        commands_[command] = {Bound(handler), Bound(isEnabled)};
    }

    template <class Function>
    static Function Bound(Function function) {
        return function;
    }

    template <class Member, class Target>
    auto Bound(Member Target::*member) {
        return std::bind_front(member, static_cast<Target*>(this));
    }

private:
    struct Command {
        std::function<void()> run;
        std::function<bool()> isEnabled;
    };

    std::map<int, std::function<void()>> changeHandlers_;
    std::map<int, Command> commands_;
};

}  // namespace velonte
