#pragma once

#include <string>
#include <vector>

#include "tests/support/scratch_database.h"

namespace velonte::bench {

// Named company databases on one engine, which can be copied whole so that every run starts from the
// same rows. On PostgreSQL they are databases of the server that VELONTE_TEST_POSTGRES names.
class Copies {
public:
    explicit Copies(bool postgres);
    ~Copies();
    Copies(const Copies&) = delete;
    Copies& operator=(const Copies&) = delete;

    bool IsPostgres() const { return postgres_; }
    std::string Location(const std::string& name) const;
    // An empty database; returns its location.
    std::string Create(const std::string& name);
    // Nobody may be connected to either.
    void Copy(const std::string& from, const std::string& to);
    void Remove(const std::string& name);
    // Has the server take the statistics of every table, as a server in use has them.
    void Analyze(const std::string& name);

private:
    bool postgres_;
    ScratchFolder folder_;
    std::vector<std::string> databases_;
};

}  // namespace velonte::bench
