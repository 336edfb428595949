#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/values/error.h"

// A layout file taken apart. docs/layouts.md describes the format.
namespace velonte {

// A fault that already names its file and line.
class LayoutError : public Error {
public:
    using Error::Error;
};

struct LayoutPlace {
    [[noreturn]] void Fail(std::string_view reason) const;

    std::string file;
    int line = 1;
};

struct LayoutText {
    LayoutPlace start;
    std::string text;
};

// A section of the head: it gives a named set of rows.
struct RowSource {
    enum class Kind { Query, Call, RepeatedCall };

    Kind kind;
    std::string name;
    // The SQL or the call, placed at the section's heading.
    LayoutText statement;
    // Names the number of calls. Without it a repeated call goes on until its result is blank.
    std::string times;
    // Read again for each row of this one.
    std::vector<RowSource> nested;
};

struct Layout {
    std::string title;
    // Follows the title on the print, to tell which document it is.
    LayoutText reference;
    bool landscape = false;
    // The document type whose layout it is, for a file not named after the type.
    std::string key;
    std::vector<RowSource> sources;
    LayoutText body;
};

// Throws Error for a file that is missing, lies outside the module or is malformed.
Layout ReadLayout(const std::string& moduleFolder, const std::string& name);

}  // namespace velonte
