#include "tests/support/scratch_database.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace velonte {

ScratchFolder::ScratchFolder() : path_(std::filesystem::temp_directory_path() / "velonte-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::Write(const std::string& name, const std::string& content) const {
    std::ofstream(Path(name), std::ios::binary) << content;
    return Path(name);
}

}  // namespace velonte
