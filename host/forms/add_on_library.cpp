/*
 * Loads an add-on's shared library, finds its two exports, and uses them to create the module and
 * list its menu commands.
 */
#include "host/forms/add_on_library.h"

#include <dlfcn.h>

#include "host/values/error.h"

namespace velonte {

// If an export turns out to be absent, the throw below still closes the library, through handle_.
AddOnLibrary::AddOnLibrary(const std::string& path) : handle_(dlopen(path.c_str(), RTLD_NOW), dlclose) {
    if (!handle_) throw Error(HostFormatText("Impossibile caricare il modulo: %s", dlerror()));
    createAddOn_ = reinterpret_cast<CreateAddOnExport*>(dlsym(handle_.get(), "CreateAddOn"));
    enumCommand_ = reinterpret_cast<EnumCommandExport*>(dlsym(handle_.get(), "EnumCommand"));
    if (!createAddOn_ || !enumCommand_) throw Error(HostFormatText("La libreria %s non è un modulo.", path));
}

// The module's code lives in the library, so destroy the module before this object.
std::unique_ptr<AddOnModule> AddOnLibrary::CreateModule() const {
    std::unique_ptr<AddOnModule> module(createAddOn_());
    if (!module) throw Error("Impossibile avviare il modulo.");
    return module;
}

std::vector<AddOnLibrary::Command> AddOnLibrary::Commands() const {
    std::vector<Command> commands;
    std::uint16_t stringId = 0;
    std::array<char, 128> name{};
    CommandCallback callback = nullptr;
    std::uint32_t flags = 0;
    // Any result but 1 ends the list, -1 as well as 0.
    for (int index = 0; enumCommand_(index, &stringId, name.data(), name.size(), &callback, &flags) == 1;
         ++index) {
        commands.push_back({stringId, name.data(), callback});
    }
    return commands;
}

}  // namespace velonte
