#include "host/database/catalog.h"

#include <algorithm>
#include <iostream>
#include <map>

#include "host/database/cursor.h"
#include "host/database/data_file.h"
#include "host/database/module_files.h"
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

// The table is of use without its default rows, so a file that fails is only reported.
void LoadDefaults(const TableSchema& table, const std::string& module, Date today) {
    try {
        Transaction transaction;
        LoadDataFile(DataFile(module, table.defaultRows), table, today);
        transaction.Commit();
    } catch (const Error& error) {
        std::cerr << error.what() << '\n';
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
    tables_.push_back({&table, std::string(guid), module_});
}

void DatabaseCatalog::RegisterSample(std::string_view file, Company kind) {
    samples_.push_back({module_.name, std::string(file), kind});
}

std::vector<const TableSchema*> DatabaseCatalog::Tables() const {
    std::vector<const TableSchema*> schemas;
    for (const Table& table : tables_) schemas.push_back(table.schema);
    return schemas;
}

std::vector<const DatabaseCatalog::Table*> DatabaseCatalog::OutdatedTables() const {
    std::map<std::string, int> releases;
    CatalogRecord entry;
    for (TableCursor entries(entry); entries.Next();) releases[entry.Table.Get()] = entry.Release;

    std::vector<const Table*> outdated;
    for (const Table& table : tables_) {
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
    if (Read(entry)) {
        UpgradeTable(schema, entry.Release, table.module.release);
        Delete(entry);
    } else {
        CreateTable(schema);
        if (!schema.defaultRows.empty()) LoadDefaults(schema, table.module.name, today);
    }
    entry.Guid = table.guid;
    entry.Module = table.module.name;
    entry.ModuleGuid = table.module.guid;
    entry.Release = table.module.release;
    Insert(entry);
}

void DatabaseCatalog::LoadSamples(Company kind, Date today) const {
    for (const Sample& sample : samples_) {
        if (sample.kind != kind) continue;
        const std::string path = DataFile(sample.module, sample.file);
        for (const Table& table : tables_) LoadDataFile(path, *table.schema, today);
    }
}

void DatabaseCatalog::Install(Company company, Date today) const {
    if (HasCatalog() && OutdatedTables().empty()) return;

    // Another user may be starting too, so everything is looked at again as the only writer.
    Transaction transaction;
    transaction.Begin();
    const bool wasEmpty = !HasCatalog();
    if (wasEmpty) CreateTable(SchemaOf<CatalogRecord>());
    for (const Table* table : OutdatedTables()) InstallTable(*table, today);
    if (wasEmpty && company != Company::New) LoadSamples(Company::Sample, today);
    if (wasEmpty && company == Company::SampleWithRecentWork) LoadSamples(company, today);
    transaction.Commit();
}

}  // namespace velonte
