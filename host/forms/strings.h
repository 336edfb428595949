#pragma once

#include <optional>
#include <vector>

#include "host/values/format.h"

namespace velonte {

// An entry of a module's compiled string table.
struct StringResource {
    operator std::string_view() const { return text; }

    int id;
    std::string_view text;
};

template <class... Arguments>
std::string HostLoadString(const StringResource& resource, const Arguments&... arguments) {
    return HostFormatText(resource.text, arguments...);
}

// The text that a loaded module's string files give this id.
std::string HostLoadString(int id);

// The texts that modules keep in files: titles of menu commands and of grid columns, and names of report
// functions. Each line is `id = text`, the id in decimal or as 0x…; `#` starts a comment line.
class ModuleFileList {
public:
    // Throws Error for a missing or broken file.
    void AddFile(std::string_view module, std::string_view name);

    // Among all the texts, in the order they were read.
    std::optional<std::size_t> PositionOf(int id) const;
    const std::string& Text(int id) const;

private:
    std::vector<std::pair<int, std::string>> texts_;
};

}  // namespace velonte
