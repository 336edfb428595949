#pragma once

#include <stdexcept>

namespace velonte {

// A failure that the clerk is told about as it stands, so its text is Italian.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace velonte
