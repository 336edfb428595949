#pragma once

#include <map>
#include <memory>
#include <optional>

#include "host/erp/start.h"

namespace velonte {

class FormDriver;

// The clerk tried something that the form does not let him do.
class Refused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a clerk types: a text, a number, a yes/no, an enumeration's item or a date.
struct Entry {
    Entry(const char* text) : Entry(std::string(text)) {}
    Entry(const std::string& text);
    Entry(bool flag) : json(flag ? "true" : "false") {}
    Entry(int number) : json(std::to_string(number)) {}
    Entry(double number);
    Entry(Enumerated auto item) : Entry(static_cast<int>(item)) {}
    Entry(Date date) : Entry(FormatIsoDate(date)) {}

    std::string json;
};

// Works the forms through the form driver. What he cannot do throws Refused.
//
// He dismisses every box that has only an OK button and remembers its text. A question or a dialog stays
// open until the test answers it.
class Clerk {
public:
    struct Print {
        std::string layout;
        bool preview;
        std::string html;
    };

    // Sends a request line to a form driver and returns its reply.
    using Line = std::function<std::string(const std::string&)>;

    // With a program of his own in this process. Between his moves its database is the current one.
    explicit Clerk(const StartOptions& options);
    explicit Clerk(Line line) : line_(std::move(line)) {}

    // How long his own program has worked on his moves so far; see FormDriver::SecondsWorked.
    double SecondsWorked() const;

    Clerk& Open(std::string_view command);
    Clerk& New() { return Do("new"); }
    Clerk& Edit() { return Do("edit"); }
    Clerk& Save() { return Do("save"); }
    Clerk& Cancel() { return Do("cancel"); }
    Clerk& Delete() { return Do("delete"); }
    Clerk& First() { return Do("first"); }
    Clerk& Previous() { return Do("previous"); }
    Clerk& Next() { return Do("next"); }
    Clerk& Last() { return Do("last"); }
    Clerk& Pick() { return Do("pick"); }
    Clerk& Close() { return Do("close"); }
    // Presses Stop at that refresh of the batch, unless it is 0.
    Clerk& Run(int stopAfter = 0);
    Clerk& Find(const std::vector<std::pair<int, Entry>>& criteria);

    Clerk& Set(int control, const Entry& value);
    Clerk& Set(int column, int row, const Entry& value);
    Clerk& SetAuto(int control, bool automatic);
    Clerk& AddRow(int grid);
    // An empty row before that one, which moves down with those below; it becomes the current row.
    Clerk& InsertRow(int grid, int row);
    Clerk& DeleteRow(int grid, int row);
    Clerk& SelectRow(int grid, int row);

    Clerk& Press(int command);
    Clerk& Ok() { return Press(static_cast<int>(Answer::Ok)); }
    Clerk& Yes() { return Press(static_cast<int>(Answer::Yes)); }
    Clerk& No() { return Press(static_cast<int>(Answer::No)); }

    const std::string& Window() const { return window_; }
    Mode FormMode() const { return mode_; }
    // The open question; empty when there is none.
    const std::string& Question() const { return question_; }
    // The open question answers No to Enter.
    bool EnterSaysNo() const { return enterSaysNo_; }
    // The boxes dismissed and the prints made since these were last asked for.
    std::vector<std::string> Boxes() { return std::exchange(boxes_, {}); }
    std::vector<Print> Printed() { return std::exchange(printed_, {}); }

    // A field, or with a row a grid cell. A date reads as 2005-03-15, an enumeration as its item number.
    std::string Text(int control, std::optional<int> row = {});
    double Number(int control, std::optional<int> row = {});
    bool Flag(int control, std::optional<int> row = {});
    int RowCount(int grid);
    // For a grid column, in the current row. Toolbar commands count too.
    bool IsLocked(int control);
    bool IsHidden(int control);
    // The control holds a code that names no row; for a grid column, in the current row.
    bool IsUnknownCode(int control);

private:
    Clerk& Do(std::string_view action);
    Clerk& Send(std::string request);

    std::shared_ptr<FormDriver> driver_;
    Line line_;
    std::string window_;
    Mode mode_ = Mode::Browse;
    std::string question_;
    bool enterSaysNo_ = false;
    std::vector<std::string> boxes_;
    std::vector<Print> printed_;
};

}  // namespace velonte
