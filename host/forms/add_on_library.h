#pragma once

#include "host/forms/add_on.h"

namespace velonte {

// An add-on's shared library, loaded for as long as this object lives.
class AddOnLibrary {
public:
    struct Command {
        int stringId;
        std::string name;
        CommandCallback callback;
    };

    // Throws Error for a library that is missing, broken or no add-on.
    explicit AddOnLibrary(const std::string& path);

    std::unique_ptr<AddOnModule> CreateModule() const;
    std::vector<Command> Commands() const;

private:
    std::unique_ptr<void, int (*)(void*)> handle_;
    CreateAddOnExport* createAddOn_ = nullptr;
    EnumCommandExport* enumCommand_ = nullptr;
};

}  // namespace velonte
