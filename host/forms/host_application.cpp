/*
 * Runs the clerk's program: it takes in modules, opens the company's database, and keeps the menu
 * commands, the document templates and the open forms. What the clerk asks for goes through
 * Perform, which counts nested actions and lets Settle run when the outermost one ends. The order
 * of forms_ is the stacking order, the last open form being the front one. CloseForm merely marks
 * a form, and RemoveClosedForms destroys it later. Boxes and prints raised during a database write
 * wait in deferred_.
 */
#include "host/forms/host_application.h"

#include <algorithm>

#include "host/forms/working_date.h"

namespace velonte {
namespace {

HostApplication* current = nullptr;

}  // namespace

HostApplication::HostApplication(UserInterface& userInterface) : userInterface_(userInterface) {
    MakeCurrent();
}

HostApplication::~HostApplication() {
    if (current == this) current = nullptr;
}

HostApplication& HostApplication::Current() {
    if (!current) throw std::logic_error("no application is running");
    return *current;
}

void HostApplication::MakeCurrent() {
    current = this;
    if (database_) database_->MakeCurrent();
}

void HostApplication::AddModule(std::unique_ptr<AddOnModule> module) {
    // The module goes into modules_ before it registers anything, because RegisterDocTemplate
    // takes the owner's name from the last entry.
    const AddOnModule& added = *modules_.emplace_back(std::move(module));
    applications_.push_back(added.CreateApplication());
    added.RegisterModuleFiles(strings_);
    added.RegisterTables(catalog_);
    added.RegisterDocumentTemplates(*this);
    added.RegisterLookups(*this);
}

void HostApplication::LoadAddOn(const std::string& libraryPath) {
    const AddOnLibrary& library = libraries_.emplace_back(libraryPath);
    AddModule(library.CreateModule());

    std::vector<AddOnLibrary::Command> offered = library.Commands();
    // The menus follow the order of the texts in the module files, not that of the ids. An id
    // without a text has an empty position, which sorts first, so Text throws before any command
    // is inserted.
    std::ranges::sort(offered, {},
                      [this](const auto& command) { return strings_.PositionOf(command.stringId); });
    auto position = commands_.begin();
    for (const auto& [stringId, name, callback] : offered) {
        const std::string& place = strings_.Text(stringId);
        const std::size_t slash = place.find('/');
        // Each command goes right after the previous one, ahead of those already there; the
        // position comes from insert, since growth invalidates older iterators. "Vendite/Ordini"
        // gives the menu Vendite and the title Ordini. Without a slash, npos + 1 wraps to 0 and
        // the whole text serves as both.
        position =
            commands_.insert(position, {name, place.substr(0, slash), place.substr(slash + 1), callback}) + 1;
    }
}

void HostApplication::OpenCompany(std::unique_ptr<Connection> connection, Company ifEmpty) {
    database_ = std::make_unique<Database>(std::move(connection));
    try {
        catalog_.Install(ifEmpty, GetWorkingDate());
    } catch (...) {
        database_->GetConnection().Abandon();
        database_.reset();
        throw;
    }
}

void HostApplication::RegisterDocTemplate(DocumentTemplate documentTemplate) {
    documentTemplate.module = modules_.back()->DescribeLibrary().name;
    templates_.push_back(std::move(documentTemplate));
}

std::unique_ptr<HotKeyLink> HostApplication::CreateLookup(std::string_view name) const {
    const auto lookup = std::ranges::find(lookups_, name, &HotLinkDescriptor::name);
    return lookup == lookups_.end() ? nullptr : lookup->create();
}

DocumentExtensionList HostApplication::ClientDocumentsFor(CAbstractFormDoc& server) const {
    DocumentExtensionList clients;
    for (const auto& module : modules_) module->AttachClientDocuments(server, clients);
    return clients;
}

std::string ExplainFailure(const std::exception& failure) {
    return (dynamic_cast<const Error*>(&failure) ? "" : "Errore interno: ") + std::string(failure.what());
}

void HostApplication::Perform(const std::function<void()>& action) {
    ++actionDepth_;
    std::optional<std::string> failure;
    try {
        action();
    } catch (const std::exception& exception) {
        failure = ExplainFailure(exception);
    }
    if (failure) ShowBox(*failure, BoxType::Stop);
    // The depth is still 1 while settling, so an action that Settle itself performs, such as the
    // rereading in FollowFront, does not start a second Settle inside this one.
    if (actionDepth_ == 1) Settle();
    --actionDepth_;
}

void HostApplication::Settle() {
    do {
        do {
            // any_of stops at the first form that had something to show or deliver, and the round
            // starts again with the deferred boxes. Rereading a new front form can bring further
            // messages, hence the outer loop; painting waits until nothing is left.
            ShowDeferred();
        } while (std::ranges::any_of(Forms(), &CMasterFrame::Settle));
        RemoveClosedForms();
    } while (FollowFront());
    for (CMasterFrame* form : Forms()) form->RepaintIfNeeded();
}

bool HostApplication::FollowFront() {
    CMasterFrame* front = FrontForm();
    if (front == front_) return false;
    // Set before the rereading, so that the next round finds the same front and Settle can end.
    front_ = front;
    if (front) front->Perform([front] { front->GetDocument().ReadAgain(); });
    return front != nullptr;
}

void HostApplication::RemoveClosedForms() {
    while (true) {
        const auto closed = std::ranges::find_if(forms_, [](const auto& form) { return form->isClosed_; });
        if (closed == forms_.end()) return;
        // Moved out of the list first, so the frame lives until the user interface has been told,
        // and is destroyed at the end of the round. front_ is cleared because a later form could
        // get the same address and pass for this one.
        const std::unique_ptr<CMasterFrame> form = std::move(*closed);
        forms_.erase(closed);
        if (front_ == form.get()) front_ = nullptr;
        userInterface_.RemoveForm(*form);
    }
}

bool HostApplication::RunCommand(std::string_view name) {
    const auto command = std::ranges::find(commands_, name, &MenuCommand::name);
    // A command that fails still counts as found: Perform turns its exception into a box.
    if (command != commands_.end()) Perform(command->run);
    return command != commands_.end();
}

int HostApplication::DocumentIdOf(std::type_index view) const {
    const auto found = std::ranges::find(templates_, view, &DocumentTemplate::view);
    if (found == templates_.end())
        throw std::logic_error(std::string("no template has the view ") + view.name());
    return found->id;
}

CMasterFrame& HostApplication::OpenForm(int documentId, CMasterFrame* opener) {
    for (CMasterFrame* form : Forms()) {
        if (form->Template().id != documentId || form->Opener() != opener) continue;
        BringToFront(*form);
        form->Reopen();
        userInterface_.ShowForm(*form);
        return *form;
    }
    const auto found = std::ranges::find(templates_, documentId, &DocumentTemplate::id);
    if (found == templates_.end())
        throw std::logic_error("no template has the id " + std::to_string(documentId));
    std::unique_ptr<CMasterFrame> created = found->createFrame();
    created->Create(*found, ++lastHandle_, opener);
    CMasterFrame& form = *forms_.emplace_back(std::move(created));
    // What it shows it has just read.
    front_ = &form;
    userInterface_.ShowForm(form);
    form.Open();
    return form;
}

void HostApplication::OpenTableForm(HotKeyLink& link, const DataValue& code) {
    // Copied, so that the form gets the code as typed, whatever the command does to the caller's
    // value. The outer Perform keeps Settle from running between opening the form and starting its
    // record.
    const auto typed = code.Clone();
    Perform([&] {
        if (!RunCommand(link.RunForm())) return;
        CMasterFrame* form = FrontForm();
        if (form) form->Perform([&] { form->GetDocument().NewRecordFor(link, *typed); });
    });
}

// Linked forms close first, at any depth, and the first refusal stops the rest; those closed by
// then stay closed. A form already marked is not asked again.
bool HostApplication::CloseForm(CMasterFrame& form) {
    for (CMasterFrame* linked : Forms()) {
        if (linked->Opener() == &form && !CloseForm(*linked)) return false;
    }
    form.isClosed_ = form.isClosed_ || form.GetDocument().ConfirmDiscard();
    return form.isClosed_;
}

bool HostApplication::CloseAllForms() {
    Perform([this] {
        while (FrontForm() && CloseForm(*FrontForm())) continue;
    });
    return FrontForm() == nullptr;
}

std::vector<CMasterFrame*> HostApplication::Forms() const {
    std::vector<CMasterFrame*> open;
    for (const auto& form : forms_) {
        if (!form->isClosed_) open.push_back(form.get());
    }
    return open;
}

CMasterFrame* HostApplication::FrontForm() const {
    const std::vector<CMasterFrame*> open = Forms();
    return open.empty() ? nullptr : open.back();
}

void HostApplication::BringToFront(CMasterFrame& form) {
    std::ranges::stable_partition(forms_, [&](const auto& other) { return other.get() != &form; });
    // Once what the clerk asked for is done; the window may bring a form forward by itself.
    if (actionDepth_ == 0) Perform([] {});
}

Answer HostApplication::ShowBox(std::string_view text, BoxType type) {
    if (database_ && database_->IsWriting()) {
        // A question needs its answer at once and cannot wait. A notice can: its caller gets Ok
        // straight away, and the text is copied because the view may be gone when it is shown.
        if (IsQuestion(type)) throw std::logic_error("a question inside a transaction");
        deferred_.emplace_back(
            [this, text = std::string(text), type] { userInterface_.ShowBox(text, type); });
        return Answer::Ok;
    }
    ShowDeferred();
    // The clerk reads the box beside the form as it stands now.
    for (CMasterFrame* form : Forms()) {
        if (form->needsRepaint_) userInterface_.Repaint(*form);
    }
    return userInterface_.ShowBox(std::string(text), type);
}

void HostApplication::Print(PrintJob job) {
    deferred_.emplace_back([this, job = std::move(job)] { userInterface_.Print(job); });
    ShowDeferred();
}

void HostApplication::ShowDeferred() {
    while (!deferred_.empty() && !database_->IsWriting()) {
        // Taken off the queue before it runs, so that a box or print raised by show() does not run
        // it twice.
        const std::function<void()> show = std::move(deferred_.front());
        deferred_.pop_front();
        show();
    }
}

Answer HostMessageBox(std::string_view text, BoxType type) {
    return HostApplication::Current().ShowBox(text, type);
}

}  // namespace velonte
