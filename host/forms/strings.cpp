/*
 * Reads the modules' text files into one list of ids and texts, kept in the order of reading, and
 * looks texts up by id for the current application.
 */
#include "host/forms/strings.h"

#include <algorithm>
#include <cstdlib>

#include "host/database/module_files.h"
#include "host/forms/host_application.h"
#include "host/values/text.h"

namespace velonte {

std::string HostLoadString(int id) { return HostApplication::Current().Strings().Text(id); }

void ModuleFileList::AddFile(std::string_view module, std::string_view name) {
    const auto path = ResolveModuleFile(ModuleFolder(module), name);
    if (!path) throw Error(HostFormatText("Manca il file %s del modulo %s.", name, module));
    const std::string content = ReadTextFile(*path);
    for (std::string_view line : Split(content, '\n')) {
        line = Trim(line);
        if (line.empty() || line.starts_with('#')) continue;
        const std::size_t equals = line.find('=');
        // Base 0 takes decimal, 0x hexadecimal and leading-zero octal: "0x10 = Apri" has the id
        // 16. A line that does not start with a number yields 0, which is refused, so no text can
        // have the id 0.
        const auto id = static_cast<int>(std::strtol(std::string(line).c_str(), nullptr, 0));
        if (id == 0 || equals == std::string_view::npos) {
            throw Error(HostFormatText("%s: riga non valida: %s", *path, line));
        }
        texts_.emplace_back(id, Trim(line.substr(equals + 1)));
    }
}

std::optional<std::size_t> ModuleFileList::PositionOf(int id) const {
    // The first entry wins when an id occurs twice.
    const auto entry = std::ranges::find(texts_, id, &std::pair<int, std::string>::first);
    return entry == texts_.end() ? std::nullopt : std::optional<std::size_t>(entry - texts_.begin());
}

const std::string& ModuleFileList::Text(int id) const {
    const auto position = PositionOf(id);
    if (!position) throw Error(HostFormatText("Nei file dei testi manca il testo %s.", id));
    // A reference into the list, which a later AddFile may move.
    return texts_[*position].second;
}

}  // namespace velonte
