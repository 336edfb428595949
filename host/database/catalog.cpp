/*
 * Brings a company's database up to the tables that the modules have registered. The object in
 * memory holds the releases wanted, HostCatalog in the database those reached, and the difference
 * decides which tables are created or upgraded. Registration must therefore be over before
 * Install, which compares, installs and loads sample rows in one transaction.
 */
#include "host/database/catalog.h"

#include <algorithm>
#include <map>

#include "host/database/cursor.h"
#include "host/database/data_file.h"
#include "host/database/module_files.h"
#include "host/database/references.h"
#include "host/database/table_definition.h"
#include "host/values/format.h"

namespace velonte {
namespace {

// False for an empty database.
bool HasCatalog() {
    const std::vector<std::string> tables = Database::Current().GetConnection().TableNames();
    if (tables.empty()) return false;
    if (std::ranges::find(tables, CatalogRecord::TableName) != tables.end()) return true;
    throw Error("Il database indicato non è il database di un'azienda.");
}

std::string DataFile(const std::string& module, const std::string& name) {
    const auto path = ResolveModuleFile(ModuleFolder(module), name);
    if (!path) throw Error(HostFormatText("Manca il file %s del modulo %s.", name, module));
    return *path;
}

// A data file that cannot be read whole, whose rows the company would go without.
class DataFileFailure : public Error {
public:
    using Error::Error;
};

void LoadData(const std::string& module, const std::string& file, const TableSchema& table, Date today,
              DataReleases releases = {}) {
    // The file is looked up inside the try as well, so a missing file and a failed load both reach
    // Install as DataFileFailure, the one error to which it adds whether the company was being
    // created or updated.
    try {
        LoadDataFile(DataFile(module, file), table, today, releases);
    } catch (const Error& error) {
        throw DataFileFailure(error.what());
    }
}

}  // namespace

void CatalogRecord::Describe(Columns& columns) {
    columns.Key("Table", Table, 63);
    columns.Stored("Guid", Guid, 38);
    columns.Stored("Module", Module, 16);
    columns.Stored("ModuleGuid", ModuleGuid, 38);
    columns.Stored("Release", Release);
}

void DatabaseCatalog::RegisterModule(Module module) { module_ = std::move(module); }

void DatabaseCatalog::RegisterTable(const TableSchema& table, std::string_view guid) {
    // Only the pointer to the schema is kept, so the schema must outlive the catalog. The module
    // is copied, and a later RegisterModule leaves this entry as it is.
    tables_.push_back({&table, std::string(guid), module_});
    KnowTable(table);
}

void DatabaseCatalog::RegisterSample(std::string_view file, Company kind) {
    samples_.push_back({module_.name, std::string(file), kind});
}

std::vector<const TableSchema*> DatabaseCatalog::Tables() const {
    std::vector<const TableSchema*> schemas;
    for (const Table& table : tables_) schemas.push_back(table.schema);
    return schemas;
}

// HostCatalog must exist by now. The pointers returned lead into tables_ and hold only while no
// further table is registered.
std::vector<const DatabaseCatalog::Table*> DatabaseCatalog::OutdatedTables() const {
    std::map<std::string, int> releases;
    CatalogRecord entry;
    for (TableCursor entries(entry); entries.Next();) releases[entry.Table.Get()] = entry.Release;

    std::vector<const Table*> outdated;
    for (const Table& table : tables_) {
        // A table without an entry counts as release 0 and so as missing. With the module at 5, an
        // entry at 3 is outdated, one at 5 is skipped and one at 6 stops the whole installation.
        const int release = releases[table.schema->name];
        if (release > table.module.release) {
            throw Error(
                HostFormatText("Il database è della release %s, più recente di questo programma (%s).",
                               release, table.module.release));
        }
        if (release < table.module.release) outdated.push_back(&table);
    }
    return outdated;
}

void DatabaseCatalog::InstallTable(const Table& table, Date today) {
    const TableSchema& schema = *table.schema;
    auto entry = WithKey<CatalogRecord>(schema.name);
    // A table that is there already gets only the rows of the releases that its upgrade brings.
    const bool upgrading = Read(entry);
    const DataReleases releases{.from = upgrading ? static_cast<int>(entry.Release) : 0,
                                .to = table.module.release};
    if (upgrading) {
        UpgradeTable(schema, releases.from, releases.to);
        // The table's name is the key, so the old entry has to go before the new one is inserted
        // below.
        Delete(entry);
    } else {
        CreateTable(schema);
    }
    if (!schema.defaultRows.empty()) LoadData(table.module.name, schema.defaultRows, schema, today, releases);
    entry.Guid = table.guid;
    entry.Module = table.module.name;
    entry.ModuleGuid = table.module.guid;
    entry.Release = table.module.release;
    Insert(entry);
}

void DatabaseCatalog::LoadSamples(Company kind, Date today) const {
    for (const Sample& sample : samples_) {
        if (sample.kind != kind) continue;
        // Each file is loaded against the tables of all modules, not just its own module's, in the
        // order of registration.
        for (const Table& table : tables_) LoadData(sample.module, sample.file, *table.schema, today);
    }
}

void DatabaseCatalog::Install(Company company, Date today) const {
    // A start with nothing to do ends here, without waiting to be the writer. For an empty
    // database HasCatalog is false, which keeps OutdatedTables from reading a table that is not
    // there.
    if (HasCatalog() && OutdatedTables().empty()) return;

    // Another user may be starting too, so everything is looked at again as the only writer.
    Transaction transaction;
    transaction.Begin();
    // Asked before the catalog table is created, as the answer changes then. If another user has
    // finished the setup meanwhile, it is false, no table is outdated and no samples are loaded
    // twice.
    const bool wasEmpty = !HasCatalog();
    // A company without the rows that it starts with, its freight terms for one, is not made at all.
    try {
        if (wasEmpty) CreateTable(SchemaOf<CatalogRecord>());
        for (const Table* table : OutdatedTables()) InstallTable(*table, today);
        if (wasEmpty && company != Company::New) LoadSamples(Company::Sample, today);
        if (wasEmpty && company == Company::SampleWithRecentWork) LoadSamples(company, today);
    } catch (const DataFileFailure& failure) {
        throw Error((wasEmpty ? "L'azienda non è stata creata. " : "L'azienda non è stata aggiornata. ") +
                    std::string(failure.what()));
    }
    transaction.Commit();
}

}  // namespace velonte
