/*
 * Finds a module's files beside the library that holds this code, and reads them whole.
 */
#include "host/database/module_files.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/values/error.h"

namespace velonte {

namespace fs = std::filesystem;

std::string ModuleFolder(std::string_view module) {
    static const fs::path installation = [] {
        // dladdr gives the path of the library whose image holds this address.
        static constexpr char InThisLibrary = 0;
        Dl_info library{};
        dladdr(&InThisLibrary, &library);
        return fs::absolute(library.dli_fname).parent_path().lexically_normal();
    }();
    return installation / module;
}

std::optional<std::string> ResolveModuleFile(const std::string& folder, std::string_view name) {
    std::string withSlashes(name);
    std::ranges::replace(withSlashes, '\\', '/');
    const fs::path relative = withSlashes;
    // Comes after the change of slashes, so `a\..\b` is seen as parts and refused, though it would
    // stay inside the folder.
    if (relative.is_absolute() || std::find(relative.begin(), relative.end(), "..") != relative.end()) {
        return std::nullopt;
    }
    const fs::path path = folder / relative;
    // Takes the error in place of an exception, so a path that can't be examined gives nothing.
    std::error_code unreadable;
    return fs::is_regular_file(path, unreadable) ? std::optional<std::string>(path) : std::nullopt;
}

std::string ReadTextFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw Error("Impossibile leggere il file " + path + ".");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace velonte
