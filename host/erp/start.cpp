/*
 * Turns command-line arguments into StartOptions, then builds the running application from them,
 * with the working date set before the modules are added or the company is opened.
 */
#include "host/erp/start.h"

#include "host/database/module_files.h"
#include "host/erp/core_module.h"
#include "host/forms/working_date.h"

namespace velonte {

StartOptions ParseStartOptions(std::span<const std::string> arguments) {
    StartOptions options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string name = argument->substr(0, argument->find('='));
        // Takes both spellings: in --date=2005-03-15 the name is 6 characters long and the value
        // starts at index 7, while a bare --date moves the loop's own iterator on to the next
        // argument. So call it once per option, and only for an option that takes a value.
        const auto value = [&] {
            if (name != *argument) return argument->substr(name.size() + 1);
            if (++argument == arguments.end()) throw Error(HostFormatText("Manca il valore di %s.", name));
            return *argument;
        };
        if (name == "--sample") {
            options.ifEmpty = Company::Sample;
        } else if (name == "--database") {
            options.database = value();
        } else if (name == "--date") {
            const auto date = ParseIsoDate(value());
            if (!date) throw Error("La data di --date va scritta come 2005-03-15.");
            options.workingDate = *date;
        } else {
            // Anything but an option could be a URL with a password in it.
            throw Error(name.starts_with('-') ? "Opzione sconosciuta: " + name
                                              : "Argomento inatteso: usare --database.");
        }
    }
    return options;
}

std::unique_ptr<HostApplication> StartApplication(UserInterface& userInterface, const StartOptions& options) {
    SetWorkingDate(options.workingDate);
    auto application = std::make_unique<HostApplication>(userInterface);
    application->AddModule(CreateCoreModule());
    application->LoadAddOn(options.addOn.empty() ? ModuleFolder("Orb") + "/libOrb.so" : options.addOn);
    // The function that connects comes from the options, so a caller can supply another way to
    // reach the database.
    application->OpenCompany(options.connect(options.database), options.ifEmpty);
    return application;
}

}  // namespace velonte
