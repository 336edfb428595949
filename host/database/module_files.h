#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velonte {

// The folder in which a module's layouts and data are installed, beside the host's own libraries.
std::string ModuleFolder(std::string_view module);

// The path of an existing file, named within the folder with slashes or backslashes. A name that leads
// out of the folder gives nothing.
std::optional<std::string> ResolveModuleFile(const std::string& folder, std::string_view name);

// Throws Error when the file cannot be read.
std::string ReadTextFile(const std::string& path);

}  // namespace velonte
