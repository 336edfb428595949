#pragma once

#include <cstdint>
#include <functional>
#include <typeindex>

#include "host/database/catalog.h"
#include "host/forms/command_target.h"
#include "host/forms/toolbar.h"

// All that the host knows of a module.
namespace velonte {

class CAbstractFormDoc;
class CMasterFormView;
class CMasterFrame;
class HostApplication;
class HotKeyLink;

// How a module introduces itself.
struct AddOnApplication {
    std::string guid;
    std::string shortName;
    std::string productName;
    std::string longProductName;
    std::string version;
};

struct ComponentDescriptor {
    std::string guid;
    // Also the name of the module's folder.
    std::string name;
};

// The three classes that make a form.
struct DocumentTemplate {
    template <class Document, class Frame, class View>
    static DocumentTemplate Of(int id, std::string_view guid) {
        return {id,
                std::string(guid),
                typeid(View),
                [] { return std::make_unique<Document>(); },
                [] { return std::make_unique<Frame>(); },
                [] { return std::make_unique<View>(); }};
    }

    int id;
    std::string guid;
    std::type_index view;
    std::function<std::unique_ptr<CAbstractFormDoc>()> createDocument;
    std::function<std::unique_ptr<CMasterFrame>()> createFrame;
    std::function<std::unique_ptr<CMasterFormView>()> createView;
    // Set by the host.
    std::string module;
};

struct HotLinkDescriptor {
    template <class Link>
    static HotLinkDescriptor Of(std::string_view name) {
        return {std::string(name), [] { return std::make_unique<Link>(); }};
    }

    std::string name;
    std::function<std::unique_ptr<HotKeyLink>()> create;
};

// A client document: commands that one module adds to a form of another.
class CDocumentExtension : public CommandTarget {
public:
    virtual void AddToolbarButtons(CFrameToolBar& toolbar) = 0;
};

using DocumentExtensionList = std::vector<std::unique_ptr<CDocumentExtension>>;

// The host calls each operation once at start-up, and AttachClientDocuments for every form that opens.
class AddOnModule {
public:
    virtual ~AddOnModule() = default;

    virtual AddOnApplication CreateApplication() const = 0;
    virtual ComponentDescriptor DescribeLibrary() const = 0;
    virtual void RegisterModuleFiles(ModuleFileList& /*files*/) const {}
    virtual void RegisterTables(DatabaseCatalog& catalog) const = 0;
    virtual void RegisterDocumentTemplates(HostApplication& application) const = 0;
    virtual void RegisterLookups(HostApplication& /*application*/) const {}
    virtual void AttachClientDocuments(CAbstractFormDoc& /*server*/,
                                       DocumentExtensionList& /*clients*/) const {}
};

// Opens the command's form. Not 0 when it did.
using CommandCallback = int (*)();

// The exports of an add-on's library. The caller owns the module that CreateAddOn makes.
//
// EnumCommand lists the menu commands from index 0: it returns 1 for a command, 0 past the last, and -1
// for bad arguments. The command's place in the menus is the text `Menu/Title` that the module's string
// files give its string id.
using CreateAddOnExport = AddOnModule*();
using EnumCommandExport = int(int index, std::uint16_t* stringId, char* name, int nameSize,
                              CommandCallback* callback, std::uint32_t* flags);

}  // namespace velonte
