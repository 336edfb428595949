/*
 * Presents the ERP core to the host as an AddOnModule, which answers with its names and passes the
 * registration of tables and forms on to RegisterCoreTables and RegisterCoreForms.
 */
#include "host/erp/core_module.h"

#include "host/erp/core_tables.h"
#include "host/erp/forms/core_forms.h"
#include "host/forms/host_application.h"

namespace velonte {
namespace {

// The overrides are private and the class is local to this unit, so callers reach them through the
// AddOnModule that CreateCoreModule returns.
class CoreModule : public AddOnModule {
    AddOnApplication CreateApplication() const override {
        return {.shortName = "MXW", .productName = "Gestionale"};
    }
    ComponentDescriptor DescribeLibrary() const override { return {.name = "Core"}; }
    void RegisterTables(DatabaseCatalog& catalog) const override { RegisterCoreTables(catalog); }
    void RegisterDocumentTemplates(HostApplication& application) const override {
        RegisterCoreForms(application);
    }
};

}  // namespace

std::unique_ptr<AddOnModule> CreateCoreModule() { return std::make_unique<CoreModule>(); }

}  // namespace velonte
