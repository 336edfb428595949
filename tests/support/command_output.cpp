/*
 * Drains the command's pipe piece by piece; pclose, called by the unique_ptr, then waits for the
 * command, and its status is dropped.
 */
#include "tests/support/command_output.h"

#include <cstdio>
#include <memory>

namespace velonte {

std::string OutputOf(const std::string& command) {
    const std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    char buffer[256];
    while (pipe && fgets(buffer, sizeof buffer, pipe.get())) output += buffer;
    return output;
}

}  // namespace velonte
