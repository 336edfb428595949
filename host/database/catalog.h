#pragma once

#include "host/database/record.h"

namespace velonte {

// The release that each table of a company's database has reached. A database without this table is
// not one of ours.
struct CatalogRecord : SqlRecord {
    static constexpr std::string_view TableName = "HostCatalog";
    CatalogRecord() { BindColumns(*this); }
    void Describe(Columns& columns);

    StringValue Table;
    StringValue Guid;
    StringValue Module;
    StringValue ModuleGuid;
    LongValue Release;
};

// What a database that is still empty starts with. The sample company comes with its masters, and as a
// user is given it to try the program, also with the work of the last few days before the working date.
enum class Company { New, Sample, SampleWithRecentWork };

// Knows the tables of every module, and brings a database up to them.
class DatabaseCatalog {
public:
    struct Module {
        // Also names the folder of the module's data files.
        std::string name;
        std::string guid;
        int release = 1;
    };

    // The tables and sample files registered next are this module's.
    void RegisterModule(Module module);
    void RegisterTable(const TableSchema& table, std::string_view guid = "");
    // A data file with rows of the sample company: its masters, or the recent work that comes on top of
    // those of every module.
    void RegisterSample(std::string_view file, Company kind = Company::Sample);

    std::vector<const TableSchema*> Tables() const;

    // Creates the missing tables of the current database with their default rows and upgrades the others,
    // all or nothing. Throws Error, having written nothing, for a database that is not ours or is of a
    // later release, or when a default or sample data file cannot be read whole: its file, line and reason
    // are in the message.
    void Install(Company company, Date today) const;

private:
    struct Table {
        const TableSchema* schema;
        std::string guid;
        Module module;
    };

    std::vector<const Table*> OutdatedTables() const;
    static void InstallTable(const Table& table, Date today);
    void LoadSamples(Company kind, Date today) const;

    Module module_;
    std::vector<Table> tables_;
    struct Sample {
        std::string module;
        std::string file;
        Company kind;
    };
    std::vector<Sample> samples_;
};

}  // namespace velonte
