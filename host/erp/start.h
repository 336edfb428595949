#pragma once

#include "host/forms/host_application.h"

namespace velonte {

struct StartOptions {
    // A file name or a PostgreSQL URL.
    std::string database;
    Company ifEmpty = Company::New;
    Date workingDate = Today();
    // Empty for the add-on that is installed with the program.
    std::string addOn;
    std::function<std::unique_ptr<Connection>(const std::string& database)> connect = OpenConnection;
};

// Reads --database, --sample and --date. Throws Error for anything else.
StartOptions ParseStartOptions(std::span<const std::string> arguments);

// Loads the modules and then opens the company, so a broken add-on leaves the database alone. Throws Error.
std::unique_ptr<HostApplication> StartApplication(UserInterface& userInterface, const StartOptions& options);

}  // namespace velonte
