/*
 * Drives the program's forms with random requests through a driver process and stops at the first
 * crash, hang or internal error. Each move is chosen from the state left by the move before: an
 * open box is usually answered first, then a search list is used up, and otherwise a weighted draw
 * picks a field, cell, row, button or action. The reply and a second request that looks at the
 * form then renew that state and the store of texts to type again. The draws come from one seeded
 * generator, so a failure reports its seed, its move count and the latest moves.
 */
#include <nlohmann/json.hpp>

#include <deque>
#include <random>

#include "host/forms/host_application.h"
#include "host/values/text.h"
#include "tests/office/shared_company.h"
#include "tests/support/driver_process.h"

namespace velonte {
namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

// VELONTE_RANDOM_CLERK_SEED and VELONTE_RANDOM_CLERK_MOVES replay or explore another run, and
// VELONTE_RANDOM_CLERK_TRACE writes every move to the standard error.
constexpr std::uint64_t Seed = 20050315;
constexpr int Moves = 20000;
// A move that takes longer is taken for a hang.
constexpr auto MovePatience = std::chrono::seconds(60);
// Ends the run with its history before ctest would end it without one.
constexpr auto RunPatience = std::chrono::minutes(15);
constexpr std::size_t MovesRemembered = 40;

// An unset or empty variable gives the default. Other text must start with a number, as
// std::stoull throws otherwise, and it counts only as far as its digits go, so "12x" gives 12.
std::uint64_t FromEnvironment(const char* name, std::uint64_t otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::stoull(value) : otherwise;
}

// What a careless or hostile clerk types, beside the values he has seen on the forms.
const std::vector<Json>& HostileValues() {
    static const std::vector<Json> values = [] {
        // clang-format off
        std::vector<Json> all = {
            // numbers as text, well and badly written
            "", " ", "0", "-1", "-0", "+3", "--1", "1-", "00000000000000000000000000000001",
            "99999999999999999999999", "1e308", "-1e308", "1e-320", "NaN", "nan", "-nan", "inf", "-Infinity",
            "0x10", "1,5", "-0,001", "1.234.567,89", "12.5", "1 000",
            // dates that are none, or out of any range
            "31/02/2005", "00/00/0000", "29/02/2005", "32/13/2005", "01/01/0001", "31/12/9999", "15/03/10000",
            "2005-02-31", "0000-00-00", "15/03", "15032005",
            // quotes, wildcards and markup
            "'; --", "' OR '1'='1", "\"); DROP TABLE VlnBollette; --", "%", "_", "%%", "a%b_c", "\\", "\\'",
            "?", "*", "<b>grassetto</b>", "&amp;", "%s%n%d", "{0}",
            // control characters and other scripts
            "\t", "\n", "prima\nseconda", "\r", "\x01\x02\x03", "\x7f", "\x1b[31m", "Città d'Aosta",
            "日本語のテキスト", "Ελληνικά", "مرحبا", "😀🚚",
            // codes that name nothing
            "ZZZZZZ", "NONESISTE",
            // numbers, yes/no and enumeration items
            0, -1, 1, 2147483647, 2147483648LL, -2147483649LL, 9007199254740993LL, 1e308, -1e308, 1e-308,
            0.005, 0.0049, 999999999.99, -0.01, 12.345, true, false};
        // clang-format on
        all.emplace_back(std::string(300, 'W'));
        all.emplace_back(std::string(4000, '9'));
        std::string accented;
        // Each round adds two characters in five UTF-8 bytes, so the text ends at 300 characters
        // but 750 bytes and tells a limit in characters from one in bytes.
        for (int count = 0; count < 150; ++count) accented += "è日";
        all.emplace_back(accented);
        return all;
    }();
    return values;
}

const std::vector<std::string> Actions = {"new",      "edit", "save", "cancel", "delete", "first",
                                          "previous", "next", "last", "run",    "pick",   "close"};

// Works the form driver at random from a seed: any form, control, value, button and answer. A move is
// one request. What the program refuses is part of the game; a crash, a hang, a sanitizer's report or a
// failure that got past the program's own handlers ends it.
class RandomClerk {
public:
    RandomClerk(Clerk::Line line, std::uint64_t seed, std::vector<std::string> commands)
        : line_(std::move(line)), random_(seed), commands_(std::move(commands)) {}

    // What went wrong; empty when the move went well.
    std::string Move() {
        Json request;
        try {
            request = Choose();
            const std::string sent = request.dump();
            const Json reply = Json::parse(line_(sent));
            Remember(sent, reply);
            if (reply.contains("fault")) return "an exception got past the program: " + reply["fault"].dump();
            // The reply is const, and a const Json may only be indexed by a key that exists, so a
            // reply without a fault must hold both box and window; a null box means that none is
            // open.
            if (const Json& box = reply["box"]; !box.is_null()) {
                const std::string text = box["text"];
                if (text.find("Errore interno") != std::string::npos) return "the program failed: " + text;
                boxType_ = box["type"];
            } else {
                boxType_.reset();
            }
            // The request is kept beside its rows because Choice sends the picked code to the same
            // field, and to the same grid row if there was one.
            if (reply.contains("choices")) choices_ = {request, reply["choices"]};
            window_ = reply["window"];
            // Looks again after every successful move, since the ids, rows and locks that the next
            // Choose draws from may have changed. Collect reads this fresh look too, so it has to
            // come after.
            look_ = Json::parse(line_(R"({"look": true})"));
            Collect(reply);
            return "";
        } catch (const std::exception& failure) {
            // A reply that is not JSON or has a wrong type ends here. Replacing invalid UTF-8
            // keeps dump from throwing again inside the handler.
            Remember(request.dump(-1, ' ', false, Json::error_handler_t::replace),
                     {{"failure", failure.what()}});
            return failure.what();
        }
    }

    std::string History() const {
        std::string history;
        for (const std::string& move : history_) history += move + "\n";
        return history;
    }

private:
    // Takes the remainder of the generator's raw output, which the standard fixes for a given
    // seed, whereas its distributions may differ between libraries. A count of zero gives 0
    // without using up a draw.
    std::uint64_t Below(std::size_t count) { return count == 0 ? 0 : random_() % count; }
    bool OneIn(std::size_t count) { return Below(count) == 0; }
    // Returns a reference into items, which must not be empty: Below(0) is 0 and would lead to the
    // end iterator.
    template <class Items>
    const auto& AnyOf(const Items& items) {
        return *std::next(std::begin(items), static_cast<std::ptrdiff_t>(Below(std::size(items))));
    }

    // The object must have a member. The pointer leads into the object itself, so one taken from
    // look_ holds only until the next look replaces it.
    std::pair<std::string, const Json*> AnyMember(const Json& object) {
        auto member = object.begin();
        std::advance(member, static_cast<std::ptrdiff_t>(Below(object.size())));
        return {member.key(), &member.value()};
    }

    Json Choose() {
        if (boxType_ && !OneIn(20)) {
            // Mostly a button that the box has, sometimes one that it has not.
            const bool asks = IsQuestion(static_cast<BoxType>(*boxType_));
            if (OneIn(10)) return {{"press", AnyOf(std::array{1, 2, 6, 7})}};
            return {{"press", asks ? AnyOf(std::array{6, 7}) : AnyOf(std::array{1, 2})}};
        }
        // Also opens another form over the current one, one time in forty. A pending search list
        // survives this and an answered box, as both return before it is dropped.
        if (window_.empty() || OneIn(40)) return {{"open", AnyOf(commands_)}};
        if (choices_ && !choices_->second.empty() && !OneIn(4)) return Choice();
        choices_.reset();
        // How often each kind of move comes, out of the sum of the weights.
        using Maker = Json (RandomClerk::*)();
        // The weights add up to 20, the range of the draw below, and have to keep doing so: a
        // larger sum would starve the last kinds, a smaller one would add to Close.
        static constexpr std::pair<int, Maker> Kinds[] = {
            {6, &RandomClerk::SetField},    {2, &RandomClerk::SetCell},    {1, &RandomClerk::ChangeRows},
            {3, &RandomClerk::PressButton}, {3, &RandomClerk::DoAction},   {1, &RandomClerk::Find},
            {2, &RandomClerk::Search},      {1, &RandomClerk::SwitchAuto}, {1, &RandomClerk::Close}};
        auto pick = static_cast<int>(Below(20));
        // Subtracts the weights until the draw falls below zero. A draw of 7 gives 1 after
        // SetField and -1 after SetCell, so SetCell is made; 9 goes 3, 1, 0, -3 and ends at
        // PressButton.
        for (const auto& [weight, make] : Kinds) {
            if ((pick -= weight) < 0) return (this->*make)();
        }
        return Close();
    }

    Json SwitchAuto() { return {{"set", AnyFieldId()}, {"auto", OneIn(2)}}; }
    Json Close() { return {{"do", "close"}}; }

    // Visible fields first; now and then a hidden or locked one, which the program must refuse.
    int AnyFieldId() {
        std::vector<int> visible;
        std::vector<int> all;
        for (const auto& [id, value] : look_["fields"].items()) {
            all.push_back(std::stoi(id));
            if (!Lists(look_["hidden"], all.back()) && !Lists(look_["locked"], all.back()))
                visible.push_back(all.back());
        }
        if (all.empty()) return 1;
        return visible.empty() || OneIn(15) ? AnyOf(all) : AnyOf(visible);
    }

    // Two values in five are hostile whatever the control holds. The others follow the current
    // value: a whole number gives -1 to 10, another number 0.00 to 999.99, and null is treated as
    // empty text.
    Json Value(const Json& current) {
        if (Below(5) < 2) return AnyOf(HostileValues());
        if (current.is_boolean()) return OneIn(2);
        if (current.is_number_integer()) return static_cast<int>(Below(12)) - 1;
        if (current.is_number()) return static_cast<double>(Below(100000)) / 100.0;
        const std::string text = current.is_string() ? current.get<std::string>() : "";
        // Ten bytes with dashes at 4 and 7, as in 2005-03-15, count as an ISO date. The new one
        // lies in 2004 to 2006 and stops at day 28, which every month has.
        if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
            const auto part = [this](int first, std::size_t count) {
                return first + static_cast<int>(Below(count));
            };
            return FormatIsoDate(MakeDate(part(2004, 3), part(1, 12), part(1, 28)));
        }
        if (!seen_.empty() && !OneIn(4)) return AnyOf(seen_);
        return OneIn(2) ? Json(std::to_string(Below(30))) : Json(text);
    }

    Json SetField() {
        const int id = AnyFieldId();
        const std::string key = std::to_string(id);
        // The key is missing when AnyFieldId fell back to 1 on a form without fields; Value then
        // gets null.
        return {{"set", id}, {"value", Value(look_["fields"].contains(key) ? look_["fields"][key] : Json())}};
    }

    // A grid, its rows and one of its columns; null when the form has no grid.
    std::optional<std::pair<int, const Json*>> AnyGrid() {
        if (look_["grids"].empty()) return std::nullopt;
        const auto [id, rows] = AnyMember(look_["grids"]);
        return std::pair{std::stoi(id), rows};
    }

    Json SetCell() {
        const auto grid = AnyGrid();
        if (!grid || grid->second->empty()) return grid ? Json{{"add_row", grid->first}} : SetField();
        // One time in twenty the range grows by one, so with 3 rows the row may be 3, just past
        // the end. The column and current value then come from the last row, as std::min brings
        // the index back to 2.
        const int row = static_cast<int>(Below(grid->second->size() + (OneIn(20) ? 1 : 0)));
        const Json& cells = grid->second->at(std::min<std::size_t>(row, grid->second->size() - 1));
        const auto [column, current] = AnyMember(cells);
        return {{"set", std::stoi(column)}, {"row", row}, {"value", Value(*current)}};
    }

    Json ChangeRows() {
        const auto grid = AnyGrid();
        if (!grid) return SetField();
        const int row = static_cast<int>(Below(grid->second->size() + 1));
        switch (Below(3)) {
            case 0:
                return {{"add_row", grid->first}};
            case 1:
                return {{"delete_row", grid->first}, {"row", row}};
            default:
                return {{"select_row", grid->first}, {"row", row}};
        }
    }

    Json PressButton() {
        std::vector<int> usable;
        for (const Json& button : look_["buttons"]) {
            if (!Lists(look_["locked"], button.get<int>())) usable.push_back(button);
        }
        if (usable.empty() || OneIn(20)) {
            return look_["buttons"].empty() ? DoAction() : Json{{"press", AnyOf(look_["buttons"])}};
        }
        return {{"press", AnyOf(usable)}};
    }

    Json DoAction() {
        const std::string& action = AnyOf(Actions);
        if (action == "run" && OneIn(3)) return {{"do", action}, {"stop_after", 1 + Below(4)}};
        return {{"do", action}};
    }

    Json Find() {
        Json criteria = Json::object();
        for (std::uint64_t count = 1 + Below(2); count > 0; --count) {
            const std::string key = std::to_string(AnyFieldId());
            criteria[key] = OneIn(3) ? AnyOf(HostileValues()) : look_["fields"].value(key, Json(""));
        }
        return {{"find", criteria}};
    }

    Json Search() {
        Json request = {{"by", OneIn(2) ? "code" : "description"}};
        const std::string text = seen_.empty() ? "" : AnyOf(seen_);
        const Json& hostile = AnyOf(HostileValues());
        request["text"] = !OneIn(3)             ? Json(std::string(FirstCharacters(text, Below(3))))
                          : hostile.is_string() ? hostile
                                                : Json(hostile.dump());
        const auto grid = AnyGrid();
        if (grid && !grid->second->empty() && OneIn(3)) {
            // Column and row go together: Choice passes the row on, which makes the pick set the
            // cell instead of a plain field.
            request["search"] = std::stoi(AnyMember(grid->second->front()).first);
            request["row"] = Below(grid->second->size());
        } else {
            request["search"] = AnyFieldId();
        }
        return request;
    }

    // The clerk chooses a row of the search list that he has just opened.
    Json Choice() {
        // Choose has checked that a list with rows is there. The exchange empties choices_, so a
        // list is picked from once only.
        auto [search, choices] = *std::exchange(choices_, std::nullopt);
        Json request = {{"set", search["search"]}, {"value", AnyOf(choices)["code"]}};
        if (search.contains("row")) request["row"] = search["row"];
        return request;
    }

    // Remembers short texts from the forms and the search lists, codes mostly, to type them elsewhere.
    void Keep(const Json& value) {
        if (!value.is_string()) return;
        const std::string text = value;
        // The length counts bytes, not characters. The store takes up to 401 texts and then
        // nothing new, which also bounds the linear search for duplicates.
        if (text.empty() || text.size() > 20 || seen_.size() > 400) return;
        if (std::ranges::find(seen_, text) == seen_.end()) seen_.push_back(text);
    }

    void Collect(const Json& reply) {
        for (const Json& choice : reply.value("choices", Json::array())) Keep(choice["code"]);
        for (const auto& [id, value] : look_["fields"].items()) Keep(value);
        for (const auto& [id, rows] : look_["grids"].items()) {
            for (const Json& row : rows) {
                for (const auto& [column, value] : row.items()) Keep(value);
            }
        }
    }

    void Remember(const std::string& request, Json reply) {
        if (reply.contains("printed")) {
            Json printed = Json::array();
            for (const Json& print : reply["printed"]) printed.push_back(print["layout"]);
            reply["printed"] = printed;
        }
        std::string line = request + "  ->  " + reply.dump(-1, ' ', false, Json::error_handler_t::replace);
        if (line.size() > 600) line = std::string(FirstCharacters(line, 600)) + "…";
        if (trace_) std::fprintf(stderr, "%s\n", line.c_str());
        history_.push_back(std::move(line));
        if (history_.size() > MovesRemembered) history_.pop_front();
    }

    // A missing list counts as empty: indexing look_ by an absent key puts a null there, and a
    // null iterates as nothing.
    static bool Lists(const Json& ids, int id) { return std::ranges::find(ids, Json(id)) != ids.end(); }

    Clerk::Line line_;
    std::mt19937_64 random_;
    std::vector<std::string> commands_;
    std::string window_;
    Json look_ = Json::object();
    std::optional<int> boxType_;
    // The search just made, and the rows that it listed.
    std::optional<std::pair<Json, Json>> choices_;
    std::vector<std::string> seen_;
    std::deque<std::string> history_;
    // Any value turns the trace on, even an empty one.
    bool trace_ = std::getenv("VELONTE_RANDOM_CLERK_TRACE") != nullptr;
};

using ARandomClerk = SharedCompany;

TEST_F(ARandomClerk, WorksEveryFormWithHostileValuesAndAnyAnswerWithoutAFault) {
    std::vector<std::string> commands;
    Prepare([&] {
        for (const MenuCommand& command : HostApplication::Current().Commands())
            commands.push_back(command.name);
    });
    const std::uint64_t seed = FromEnvironment("VELONTE_RANDOM_CLERK_SEED", Seed);
    const auto moves = static_cast<int>(FromEnvironment("VELONTE_RANDOM_CLERK_MOVES", Moves));

    DriverProcess driver(options, 0, MovePatience);
    RandomClerk clerk(driver.Line(), seed, commands);
    const Clock::time_point deadline = Clock::now() + RunPatience;
    std::string fault;
    int move = 0;
    // The count goes up after a failed move too, so a fault in the first move reports move 1, and
    // setting VELONTE_RANDOM_CLERK_MOVES to the reported number ends a replay at that same move.
    for (; move < moves && fault.empty(); ++move) {
        fault = clerk.Move();
        if (fault.empty() && Clock::now() > deadline) fault = "the run took too long";
    }
    if (fault.empty()) fault = driver.Quit();
    const std::string replay =
        HostFormatText("seed %s, move %s of %s; the last moves:\n%s", seed, move, moves, clerk.History());
    ASSERT_EQ(fault, "") << replay;
    Prepare([&] { EXPECT_THAT(BooksAreWhole(), IsEmpty()) << replay; });
}

}  // namespace
}  // namespace velonte
