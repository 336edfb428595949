#pragma once

#include <string>

namespace velonte {

// A folder of its own for one test, removed with all that is in it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string Path(const std::string& name) const { return path_ + "/" + name; }

    // Returns the file's path.
    std::string Write(const std::string& name, const std::string& content) const;

private:
    std::string path_;
};

// The place of an empty database for one test, removed afterwards.
class ScratchDatabase {
public:
    // For OpenConnection and --database.
    std::string Location() const { return folder_.Path("company.db"); }

private:
    ScratchFolder folder_;
};

}  // namespace velonte
