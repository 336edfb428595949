#pragma once

#include <optional>

#include "host/erp/start.h"

// What the program makes of its command line and its surroundings before it opens a window.
namespace velonte {

struct DesktopStart {
    enum class Action { Run, Help, Version };

    Action action = Action::Run;
    StartOptions options;
};

// Besides the options of ParseStartOptions, --help and --version. Without --database it opens the
// sample company, in a file of its own among the user's data. The sample that it makes, there or with
// --sample, has the last few days of work in it. Throws Error.
DesktopStart ParseDesktopOptions(std::span<const std::string> arguments);

std::string UsageText();
std::string VersionText();

// Where the sample company is kept between runs.
std::string SampleDatabasePath();

// The one line to print when there is no screen to open the window on; nothing when there is one.
std::optional<std::string> MissingDisplay();

}  // namespace velonte
