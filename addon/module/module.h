/*
 * Declares one module class whose const overrides answer the host's AddOnModule interface, each
 * filling or returning what the host hands over or asks for. The two C-linkage declarations after
 * it keep their names unmangled.
 */
#pragma once

#include "host/forms/add_on.h"

namespace velonte {

class COrbAddOnModule : public AddOnModule {
public:
    AddOnApplication CreateApplication() const override;
    ComponentDescriptor DescribeLibrary() const override;
    void RegisterModuleFiles(ModuleFileList& files) const override;
    void RegisterTables(DatabaseCatalog& catalog) const override;
    void RegisterDocumentTemplates(HostApplication& application) const override;
    void RegisterLookups(HostApplication& application) const override;
    void AttachClientDocuments(CAbstractFormDoc& server, DocumentExtensionList& clients) const override;
};

}  // namespace velonte

extern "C" velonte::CreateAddOnExport CreateAddOn;
extern "C" velonte::EnumCommandExport EnumCommand;
