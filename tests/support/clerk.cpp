/*
 * Turns the clerk's moves into one-line JSON requests and the replies into the state that the test
 * reads. Moves go through Send, which takes the window, mode, question, boxes and prints from each
 * reply. The getters for fields, grids, locks and unknown codes keep nothing: they ask for a fresh
 * look each time, so they show the form as it is after the last move.
 */
#include "tests/support/clerk.h"

#include "host/values/text.h"
#include "tests/support/form_driver.h"

namespace velonte {
namespace {

using Json = nlohmann::json;

Json Look(const Clerk::Line& line) { return Json::parse(line(R"({"look": true})")); }

// Without a row only the fields are searched. With one, the grids are gone through for the first
// that has both that row, counted from 0, and that column, so the caller need not name the grid.
Json ValueOf(const Clerk::Line& line, int control, std::optional<int> row) {
    const Json look = Look(line);
    const std::string id = std::to_string(control);
    if (!row && look["fields"].contains(id)) return look["fields"][id];
    for (const Json& rows : look["grids"]) {
        if (row && *row < std::ssize(rows) && rows.at(*row).contains(id)) return rows.at(*row)[id];
    }
    throw Refused("the window shows no such value of control " + id);
}

bool Lists(const Json& ids, int control) { return std::find(ids.begin(), ids.end(), control) != ids.end(); }

}  // namespace

// Dumping through Json adds the quotes and escapes a quote or backslash inside the text, so the
// request stays valid JSON.
Entry::Entry(const std::string& text) : json(Json(text).dump()) {}

// The dump keeps enough digits to read back the same double, where std::to_string would stop at
// six decimals.
Entry::Entry(double number) : json(Json(number).dump()) {}

// The line holds its own share of the driver, which therefore lives as long as any copy of the
// line. It is built from driver_, so that member must stay declared first.
Clerk::Clerk(const StartOptions& options)
    : driver_(std::make_shared<FormDriver>(options)),
      line_([driver = driver_](const std::string& line) { return driver->Request(line); }) {}

double Clerk::SecondsWorked() const {
    if (!driver_) throw std::logic_error("the clerk's program is not in this process");
    return driver_->SecondsWorked();
}

Clerk& Clerk::Send(std::string request) {
    // Goes round once more for each box that asks nothing: a save that shows two such boxes in
    // turn takes three requests, the save and two presses.
    while (true) {
        const Json reply = Json::parse(line_(request));
        // Thrown before anything is taken over, so window_, mode_ and question_ still hold the
        // previous reply's state, and the message can name the question that was open.
        if (!reply["ok"]) throw Refused(request + ": " + reply["why"].get<std::string>() + " " + question_);
        window_ = reply["window"];
        mode_ = static_cast<Mode>(reply["mode"].get<int>());
        for (const Json& print : reply["printed"])
            printed_.push_back({print["layout"], print["preview"], print["html"]});

        const Json& box = reply["box"];
        const BoxType type = box.is_null() ? BoxType::Plain : static_cast<BoxType>(box["type"].get<int>());
        const bool asks = IsQuestion(type);
        question_ = asks ? box["text"] : "";
        enterSaysNo_ = type == BoxType::StopYesNoDefaultNo;
        if (box.is_null() || asks) return *this;
        boxes_.push_back(box["text"]);
        request = R"({"press": 1})";
    }
}

Clerk& Clerk::Open(std::string_view command) { return Send(HostFormatText(R"({"open": "%s"})", command)); }

Clerk& Clerk::Do(std::string_view action) { return Send(HostFormatText(R"({"do": "%s"})", action)); }

Clerk& Clerk::Run(int stopAfter) {
    return Send(HostFormatText(R"({"do": "run", "stop_after": %s})", stopAfter));
}

// JSON wants its names quoted, so control 12 with "Rossi" and control 15 with 3 become {"find":
// {"12": "Rossi", "15": 3}}.
Clerk& Clerk::Find(const std::vector<std::pair<int, Entry>>& criteria) {
    std::vector<std::string> members;
    for (const auto& [control, value] : criteria)
        members.push_back(HostFormatText(R"("%s": %s)", control, value.json));
    return Send(HostFormatText(R"({"find": {%s}})", Join(members, ", ")));
}

Clerk& Clerk::Set(int control, const Entry& value) {
    return Send(HostFormatText(R"({"set": %s, "value": %s})", control, value.json));
}

Clerk& Clerk::Set(int column, int row, const Entry& value) {
    return Send(HostFormatText(R"({"set": %s, "row": %s, "value": %s})", column, row, value.json));
}

Clerk& Clerk::SetAuto(int control, bool automatic) {
    return Send(HostFormatText(R"({"set": %s, "auto": %s})", control, Entry(automatic).json));
}

Clerk& Clerk::AddRow(int grid) { return Send(HostFormatText(R"({"add_row": %s})", grid)); }

Clerk& Clerk::InsertRow(int grid, int row) {
    return Send(HostFormatText(R"({"insert_row": %s, "row": %s})", grid, row));
}

Clerk& Clerk::DeleteRow(int grid, int row) {
    return Send(HostFormatText(R"({"delete_row": %s, "row": %s})", grid, row));
}

Clerk& Clerk::SelectRow(int grid, int row) {
    return Send(HostFormatText(R"({"select_row": %s, "row": %s})", grid, row));
}

Clerk& Clerk::Press(int command) { return Send(HostFormatText(R"({"press": %s})", command)); }

// The conversion from Json checks the kind: asking for the text of a number throws the JSON
// library's type error, not Refused.
std::string Clerk::Text(int control, std::optional<int> row) { return ValueOf(line_, control, row); }

double Clerk::Number(int control, std::optional<int> row) { return ValueOf(line_, control, row); }

bool Clerk::Flag(int control, std::optional<int> row) { return ValueOf(line_, control, row); }

int Clerk::RowCount(int grid) {
    return static_cast<int>(Look(line_)["grids"].at(std::to_string(grid)).size());
}

bool Clerk::IsLocked(int control) { return Lists(Look(line_)["locked"], control); }

bool Clerk::IsHidden(int control) { return Lists(Look(line_)["hidden"], control); }

bool Clerk::IsUnknownCode(int control) { return Lists(Look(line_)["unknown"], control); }

}  // namespace velonte
