/*
 * Turns a line of JSON into one act of a clerk on the application and answers with a line that
 * tells what is then in front. Request hands the act to turns_, and Obey picks the method for it
 * by the key it finds. A box or dialog that the act opens comes back into ShowBox or RunDialog,
 * which wait there while further requests are served. An open box bars the dialog or form behind
 * it, and a dialog bars the form. What a clerk could not do is thrown as Impossible and becomes
 * the reply's refusal.
 */
#include "tests/support/form_driver.h"

#include <chrono>

#include "host/forms/batch_document.h"
#include "host/forms/dialog.h"
#include "host/forms/working_date.h"
#include "tests/support/form_json.h"

namespace velonte {
namespace {

using Json = FormDriver::Json;

// Something that a clerk could not do.
struct Impossible : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Require(bool possible, const std::string& why) {
    if (!possible) throw Impossible(why);
}

// A read-only or disabled control passes here. RequireUsable is a step of its own, so Search can
// read the list of a field that cannot be changed.
template <class Kind>
Kind& ControlOf(const FormPage& page, int id) {
    auto* control = page.FindControl<Kind>(id);
    Require(control != nullptr, "unknown control " + std::to_string(id));
    Require(control->IsVisible(), "control " + std::to_string(id) + " is hidden");
    return *control;
}

void RequireUsable(const Control& control) {
    Require(control.IsUsable(), "control " + std::to_string(control.Id()) + " is read-only or disabled");
}

void Type(BoundControl& control, const Json& value) {
    RequireUsable(control);
    const auto text = TypedText(control.Value(), value);
    Require(text.has_value(), "a value is a string, a number or a boolean");
    if (const Refusal refusal = control.Type(*text)) throw Impossible(*refusal);
}

// A row of the grid; with `orPastTheLast`, also the place after its last row.
int RowOf(const CBodyEdit& grid, const Json& request, bool orPastTheLast = false) {
    // Read as 64 bits, so that 4294967296 is refused as a row and not cut down to 0. A grid of
    // three rows takes 0 to 2, and 3 as well with `orPastTheLast`.
    const auto row = request.at("row").get<std::int64_t>();
    const int places = grid.Binding().RowCount() + (orPastTheLast ? 1 : 0);
    Require(row >= 0 && row < places, "no such row");
    return static_cast<int>(row);
}

}  // namespace

FormDriver::FormDriver(const StartOptions& options)
    : application_(StartApplication(*this, options)), workingDate_(options.workingDate) {}

// Calls still waiting in ShowBox or RunDialog use this object, so they are brought to an end
// first. A question gets No and another box Cancel; without a box, Cancel's number is pressed in
// the front dialog. It loops because one way out may uncover or raise the next.
FormDriver::~FormDriver() {
    application_->MakeCurrent();
    while (box_ || !dialogs_.empty()) {
        const Answer wayOut = box_ && IsQuestion(box_->type) ? Answer::No : Answer::Cancel;
        turns_.Run([&] { Press(static_cast<int>(wayOut)); });
    }
}

std::string FormDriver::Request(const std::string& line) {
    application_->MakeCurrent();
    SetWorkingDate(workingDate_);
    refusal_.reset();
    fault_.reset();
    choices_.reset();
    // Bad JSON gives a discarded value here, not an exception. That is no object, so Obey refuses
    // it.
    const Json request = Json::parse(line, nullptr, false);
    const bool looks = request.is_object() && request.contains("look");
    if (!looks) {
        const auto taken = std::chrono::steady_clock::now();
        // The request is captured by value because the act may outlast this call: it can still be
        // waiting at a box when the reply goes out.
        turns_.Run([this, request] {
            try {
                Obey(request);
            } catch (const Impossible& failure) {
                refusal_ = failure.what();
            } catch (const Error& failure) {
                refusal_ = failure.what();
            } catch (const Json::exception& failure) {
                refusal_ = std::string("not a request: ") + failure.what();
            } catch (const std::exception& failure) {
                // What is neither a refusal nor a malformed request is told twice, as `why` and as
                // `fault`. This handler must stay last, since it would take the others' exceptions
                // too.
                refusal_ = failure.what();
                fault_ = failure.what();
            }
        });
        secondsWorked_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - taken).count();
    }
    Json reply = Reply();
    // A look is allowed behind an open box. With a dialog in front, the form's toolbars are left
    // out.
    if (looks) reply.update(Look(PageBehindBox(), dialogs_.empty() ? application_->FrontForm() : nullptr));
    // Without indentation the reply stays on one line, as line breaks within strings are escaped.
    // Invalid UTF-8 is replaced, where the default would throw.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json FormDriver::Reply() {
    Json reply = {{"ok", !refusal_}, {"window", ""}, {"mode", 0}, {"box", nullptr}};
    if (refusal_) reply["why"] = *refusal_;
    if (fault_) reply["fault"] = *fault_;
    if (choices_) reply["choices"] = *choices_;
    if (const CMasterFrame* form = application_->FrontForm()) {
        reply["window"] = form->GetDocument().Title();
        reply["mode"] = static_cast<int>(form->GetDocument().FormMode());
    }
    if (!dialogs_.empty()) reply["window"] = dialogs_.back()->Resource().title;
    if (box_) reply["box"] = {{"text", box_->text}, {"type", static_cast<int>(box_->type)}};
    // Each print job is told in one reply only, and the reply to a look uses them up too.
    reply["printed"] = std::exchange(printed_, Json::array());
    return reply;
}

Answer FormDriver::ShowBox(const std::string& text, BoxType type) {
    Box box{text, type, std::nullopt};
    // The box lives on this call's stack, so box_ may point to it only during the wait. AnswerBox
    // fills in the answer that ends the wait.
    box_ = &box;
    turns_.Serve([&] { return !box.answer; });
    box_ = nullptr;
    return *box.answer;
}

void FormDriver::RunDialog(CParsedDialog& dialog) {
    // Dialogs can open one another, so they form a stack whose last one is in front.
    dialogs_.push_back(&dialog);
    turns_.Serve([&] { return dialog.IsOpen(); });
    dialogs_.pop_back();
}

void FormDriver::Print(const PrintJob& job) {
    printed_.push_back({{"layout", job.report.layout}, {"preview", job.preview}, {"html", job.report.html}});
}

void FormDriver::BatchRefreshed(CMasterFrame& form) {
    // With `stop_after` 3, the third refresh presses Stop. The count then rests at 0, which means
    // no stop, so later refreshes press nothing.
    if (refreshesUntilStop_ > 0 && --refreshesUntilStop_ == 0) form.Press(commands::Stop);
}

FormPage* FormDriver::PageBehindBox() const {
    if (!dialogs_.empty()) return dialogs_.back();
    const CMasterFrame* form = application_->FrontForm();
    return form ? &form->GetView() : nullptr;
}

FormPage& FormDriver::Page() const {
    Require(!box_, "a box is open");
    Require(PageBehindBox() != nullptr, "no form is open");
    return *PageBehindBox();
}

CMasterFrame& FormDriver::Form() const {
    // Called for its checks alone. With no dialog open, the page it found is that of the front
    // form, which therefore exists below.
    Page();
    Require(dialogs_.empty(), "a dialog is open");
    return *application_->FrontForm();
}

void FormDriver::Obey(const Json& request) {
    Require(request.is_object(), "not a request");
    // The first key found in this order decides, so a request with both `set` and `press` is a
    // set.
    if (request.contains("open")) {
        Require(!box_ && dialogs_.empty(), "a box or dialog is open");
        Require(application_->RunCommand(request["open"].get<std::string>()), "unknown command");
    } else if (request.contains("do")) {
        Do(request);
    } else if (request.contains("find")) {
        Find(request["find"]);
    } else if (request.contains("set")) {
        Set(request);
    } else if (request.contains("press")) {
        Press(request["press"].get<int>());
    } else if (request.contains("search")) {
        Search(request);
    } else {
        ChangeGrid(request);
    }
}

void FormDriver::Do(const Json& request) {
    static const std::map<std::string, int> Actions = {
        {"new", commands::New},           {"edit", commands::Edit},     {"save", commands::Save},
        {"cancel", commands::Cancel},     {"delete", commands::Delete}, {"first", commands::First},
        {"previous", commands::Previous}, {"next", commands::Next},     {"last", commands::Last},
        {"run", commands::Run},           {"pick", commands::Pick},     {"close", commands::Close}};
    const auto action = Actions.find(request["do"].get<std::string>());
    Require(action != Actions.end(), "unknown action");
    const int command = action->second;
    // In a dialog, cancel and close both mean its own Cancel. Other actions are refused by Form,
    // as is any action while a box is open.
    if (!box_ && !dialogs_.empty() && (command == commands::Cancel || command == commands::Close)) {
        return Press(CParsedDialog::Cancel);
    }
    Require(Form().IsCommandEnabled(command), action->first + " is disabled");
    // Set before the press, as the command may refresh its batch before Press returns. A request
    // without it clears a count left from an earlier run.
    refreshesUntilStop_ = request.value("stop_after", 0);
    Form().Press(command);
}

void FormDriver::Find(const Json& criteria) {
    CMasterFrame& form = Form();
    Require(criteria.is_object() && form.IsCommandEnabled(commands::Find), "find is disabled");
    CAbstractFormDoc& document = form.GetDocument();
    form.Perform([&] { document.BeginFind(); });
    try {
        for (const auto& [id, value] : criteria.items())
            Type(ControlOf<BoundControl>(form.GetView(), std::stoi(id)), value);
        bool found = false;
        form.Perform([&] { found = document.RunFind(); });
        Require(found, "nothing found");
    } catch (const std::exception&) {
        // Whether a criterion was refused or nothing was found, the form must not be left in the
        // middle of a search.
        form.Press(commands::Cancel);
        throw;
    }
}

void FormDriver::Set(const Json& request) {
    auto& control = ControlOf<BoundControl>(Page(), request["set"].get<int>());
    // A column stands for a whole grid, so its row is selected before anything is typed or
    // switched.
    if (const auto* column = dynamic_cast<BodyEditColumn*>(&control)) {
        column->Grid().SelectRow(RowOf(column->Grid(), request));
    }
    if (!request.contains("auto")) return Type(control, request.at("value"));
    Require(control.AutoFlag() != nullptr, "the control has no automatic flag");
    RequireUsable(control);
    control.SwitchAutoFlag(request["auto"].get<bool>());
}

void FormDriver::Search(const Json& request) {
    auto& control = ControlOf<BoundControl>(Page(), request["search"].get<int>());
    if (const auto* column = dynamic_cast<BodyEditColumn*>(&control)) {
        column->Grid().SelectRow(RowOf(column->Grid(), request));
    }
    Require(control.Link() != nullptr, "control " + std::to_string(control.Id()) + " has no search list");
    // Any other value of `by` searches by code.
    const SearchBy by = request.value("by", "code") == "description" ? SearchBy::Description : SearchBy::Code;
    Json choices = Json::array();
    for (const auto& [code, description] : control.Link()->Search(by, request.value("text", "")))
        choices.push_back({{"code", code}, {"description", description}});
    choices_ = std::move(choices);
}

void FormDriver::Press(int command) {
    if (box_) return AnswerBox(command);
    // A button of the page in front goes before a form command of the same number. In a dialog, a
    // number that is no button is refused by Form.
    if (const Control* button = Page().FindControl(command); button && button->Kind() == ItemKind::Button) {
        RequireUsable(*button);
        return button->Page().Press(command);
    }
    Require(Form().IsCommandEnabled(command),
            "command " + std::to_string(command) + " is unknown or disabled");
    Form().Press(command);
}

void FormDriver::AnswerBox(int button) {
    const auto answer = static_cast<Answer>(button);
    Require(IsQuestion(box_->type) ? answer == Answer::Yes || answer == Answer::No
                                   : answer == Answer::Ok || answer == Answer::Cancel,
            "the box has no such button");
    box_->answer = answer;
}

void FormDriver::ChangeGrid(const Json& request) {
    // Null when the request lacks the verb; a verb with an unusable id throws instead of falling
    // through to the next.
    const auto gridOf = [&](const char* verb) {
        return request.contains(verb) ? &ControlOf<CBodyEdit>(Page(), request[verb].get<int>()) : nullptr;
    };
    if (CBodyEdit* growing = gridOf("add_row")) {
        Require(growing->CanAddRow(), "the grid takes no row");
        growing->AddRow();
    } else if (CBodyEdit* widening = gridOf("insert_row")) {
        Require(widening->CanInsertRow(), "the grid takes no row");
        widening->InsertRow(RowOf(*widening, request, true));
    } else if (CBodyEdit* shrinking = gridOf("delete_row")) {
        Require(shrinking->CanDeleteRow(), "the grid gives up no row");
        shrinking->DeleteRow(RowOf(*shrinking, request));
    } else if (CBodyEdit* grid = gridOf("select_row")) {
        grid->SelectRow(RowOf(*grid, request));
    } else {
        throw Impossible("not a request");
    }
}

}  // namespace velonte
