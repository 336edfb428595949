#pragma once

#include <deque>

#include "host/forms/add_on_library.h"
#include "host/forms/frame.h"

namespace velonte {

struct MenuCommand {
    std::string name;
    std::string menu;
    std::string title;
    std::function<void()> run;
};

// One clerk's running program: its modules, its company and its open forms.
class HostApplication {
public:
    explicit HostApplication(UserInterface& userInterface);
    ~HostApplication();
    HostApplication(const HostApplication&) = delete;
    HostApplication& operator=(const HostApplication&) = delete;

    // The one made last, unless another is made current.
    static HostApplication& Current();
    void MakeCurrent();

    // Start-up: first the modules, then the company. All three throw Error. A company that cannot be set
    // up is closed again, and a new one is removed.
    void AddModule(std::unique_ptr<AddOnModule> module);
    void LoadAddOn(const std::string& libraryPath);
    void OpenCompany(std::unique_ptr<Connection> connection, Company ifEmpty);

    // For modules to call while they are being added.
    void RegisterDocTemplate(DocumentTemplate documentTemplate);
    void RegisterLookup(HotLinkDescriptor lookup) { lookups_.push_back(std::move(lookup)); }
    void RegisterCommand(MenuCommand command) { commands_.push_back(std::move(command)); }

    // The company may only be read (see Connection::IsReadOnly): no form adds, changes or deletes a
    // record, and no batch runs.
    bool IsReadOnly() const { return database_ && database_->GetConnection().IsReadOnly(); }

    UserInterface& GetUserInterface() const { return userInterface_; }
    const ModuleFileList& Strings() const { return strings_; }
    const DatabaseCatalog& Catalog() const { return catalog_; }
    // In the order they were added.
    const std::vector<AddOnApplication>& Applications() const { return applications_; }
    const std::deque<DocumentTemplate>& Templates() const { return templates_; }
    // In the order of the menus: an add-on's come before those of the modules it builds on.
    const std::vector<MenuCommand>& Commands() const { return commands_; }
    // Null for a name that no module registered.
    std::unique_ptr<HotKeyLink> CreateLookup(std::string_view name) const;
    DocumentExtensionList ClientDocumentsFor(CAbstractFormDoc& server) const;

    // Runs something that the clerk asked for, and turns a failure into a message. When the outermost
    // such action is over, the forms' messages are shown, posted messages are delivered, closed forms
    // are destroyed and the others repainted.
    void Perform(const std::function<void()>& action);

    // The clerk chooses a menu command. False when there is none of that name.
    bool RunCommand(std::string_view name);

    // Opens the form, or raises it when it is open from the same opener already.
    CMasterFrame& OpenForm(int documentId, CMasterFrame* opener = nullptr);
    // The clerk asks, from a code's list, for the form of the lookup's table: a code that names nothing
    // is the one he means to add there.
    void OpenTableForm(HotKeyLink& link, const DataValue& code);
    int DocumentIdOf(std::type_index view) const;

    // Closes the forms linked to it first. False when the clerk prefers to keep unsaved changes.
    bool CloseForm(CMasterFrame& form);
    bool CloseAllForms();

    // From the back to the front.
    std::vector<CMasterFrame*> Forms() const;
    CMasterFrame* FrontForm() const;
    // A form that comes to the front reads its record again.
    void BringToFront(CMasterFrame& form);

    // Notices and prints wait while the database is being written, until ShowDeferred.
    Answer ShowBox(std::string_view text, BoxType type);
    void Print(PrintJob job);
    void ShowDeferred();

private:
    void Settle();
    void RemoveClosedForms();
    // The form in front, when it is another than last time, reads its record again. False when it is not.
    bool FollowFront();

    UserInterface& userInterface_;
    // Everything below may hold code of the libraries, so they go last.
    std::vector<AddOnLibrary> libraries_;
    std::vector<std::unique_ptr<AddOnModule>> modules_;
    std::vector<AddOnApplication> applications_;
    ModuleFileList strings_;
    DatabaseCatalog catalog_;
    std::deque<DocumentTemplate> templates_;
    std::vector<HotLinkDescriptor> lookups_;
    std::vector<MenuCommand> commands_;
    std::unique_ptr<Database> database_;
    std::vector<std::unique_ptr<CMasterFrame>> forms_;
    std::deque<std::function<void()>> deferred_;
    // The form that was in front when the clerk last left the program to itself.
    const CMasterFrame* front_ = nullptr;
    int lastHandle_ = 0;
    int actionDepth_ = 0;
};

// What to tell the clerk about an exception.
std::string ExplainFailure(const std::exception& failure);

// For a menu command's callback.
template <class View, OpenMode Wanted = OpenMode::Normal>
int HostOpenForm() {
    HostApplication& application = HostApplication::Current();
    CMasterFrame& form = application.OpenForm(application.DocumentIdOf(typeid(View)));
    form.OpenedAs = Wanted;
    return form.Handle();
}

// Opens a form that belongs to the caller's: it gets the caller as its open argument, and closes with it.
template <class View>
void HostOpenLinkedForm(CAbstractFormDoc& caller) {
    HostApplication& application = HostApplication::Current();
    application.OpenForm(application.DocumentIdOf(typeid(View)), &caller.GetFrame());
}

}  // namespace velonte
