/*
 * Presents the add-on to the host: CreateAddOn makes the module object, whose methods then supply
 * its identity, files, tables and lookups. AttachClientDocuments works for each document it is
 * handed, and extends the invoice alone.
 */
#include "addon/module/module.h"

#include "addon/invoicing/invoice_reprint.h"
#include "addon/lookups/document_lookups.h"
#include "addon/lookups/master_lookups.h"
#include "addon/masters/invoice_commands.h"
#include "addon/tables/identity.h"
#include "addon/tables/registration.h"
#include "host/forms/host_application.h"

namespace velonte {
namespace {

// CreateApplication returns this by value as an AddOnApplication, which keeps the base part only.
// The type may therefore fill the base's fields but must not add any.
struct COrbApplication : AddOnApplication {
    COrbApplication()
        : AddOnApplication{.guid = "{E5A0D620-851E-486f-BFDE-C46B833C2D84}",
                           .shortName = "Vln",
                           .productName = "Velonte",
                           .longProductName = "Velonte x Windows",
                           .version = "1.2 Sp4 (Build 0302)"} {}
};

}  // namespace

AddOnApplication COrbAddOnModule::CreateApplication() const { return COrbApplication(); }

ComponentDescriptor COrbAddOnModule::DescribeLibrary() const {
    return {"{E4539758-ECBE-413e-9A82-27F1092279CA}", std::string(LibraryName)};
}

void COrbAddOnModule::RegisterModuleFiles(ModuleFileList& files) const {
    for (const char* name : {"Functions.st", "Titles.st", "Columns.st"}) files.AddFile(LibraryName, name);
}

void COrbAddOnModule::RegisterTables(DatabaseCatalog& catalog) const { RegisterOrbTables(catalog); }

// Each name is written by hand beside its type, so renaming a class does not change the name it is
// registered under.
void COrbAddOnModule::RegisterLookups(HostApplication& application) const {
    application.RegisterLookup(HotLinkDescriptor::Of<HKLOrbPaesi>("HKLOrbPaesi"));
    application.RegisterLookup(HotLinkDescriptor::Of<HKLOrbSpese>("HKLOrbSpese"));
    application.RegisterLookup(HotLinkDescriptor::Of<HKLOrbZone>("HKLOrbZone"));
    application.RegisterLookup(HotLinkDescriptor::Of<HKLOrbAutomezzi>("HKLOrbAutomezzi"));
    application.RegisterLookup(HotLinkDescriptor::Of<HKLOrbAutisti>("HKLOrbAutisti"));
    application.RegisterLookup(HotLinkDescriptor::Of<HKLOrbLinee>("HKLOrbLinee"));
    application.RegisterLookup(HotLinkDescriptor::Of<HKLOrbPorti>("HKLOrbPorti"));
    application.RegisterLookup(HotLinkDescriptor::Of<HKLOrbBollette>("HKLOrbBollette"));
    application.RegisterLookup(HotLinkDescriptor::Of<HKLOrbDistinte>("HKLOrbDistinte"));
}

// The vehicle's command comes first on the invoice's toolbar.
void COrbAddOnModule::AttachClientDocuments(CAbstractFormDoc& server, DocumentExtensionList& clients) const {
    // The cast picks out the invoices; for any other document it gives null and the list is left
    // as it was.
    auto* invoice = dynamic_cast<CInvoiceDoc*>(&server);
    if (!invoice) return;
    // The list owns the extensions, and each is built on the invoice it extends.
    clients.push_back(std::make_unique<COrbAutomezziClDoc>(*invoice));
    clients.push_back(std::make_unique<COrbContrattiAbbClDoc>(*invoice));
    clients.push_back(std::make_unique<COrbStampaFatturaClDoc>(*invoice));
}

}  // namespace velonte

// When memory runs out this returns null instead of throwing. Nothing here keeps the pointer, so
// the object is the caller's.
velonte::AddOnModule* CreateAddOn() { return new (std::nothrow) velonte::COrbAddOnModule; }
