#pragma once

#include <string>

namespace velonte {

// Runs a shell command and returns what it wrote to its standard output; empty when it could not start.
std::string OutputOf(const std::string& command);

}  // namespace velonte
