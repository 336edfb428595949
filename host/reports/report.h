#pragma once

#include <string>
#include <vector>

#include "host/database/operand.h"
#include "host/values/dates.h"

namespace velonte {

// One call of a report function from a layout. The function may answer in its arguments as well as in
// its result.
struct ReportRequest {
    // An argument that the layout left out reads as empty, and what is answered in it is dropped.
    Operand& Argument(std::size_t position) {
        if (position >= arguments.size()) arguments.resize(position + 1);
        return arguments[position];
    }

    std::string name;
    int id = 0;
    std::vector<Operand> arguments;
    Operand result;
};

// What a layout can ask of the form that prints it.
class ReportFunctions {
public:
    virtual ~ReportFunctions() = default;

    // The id of the function with the request's name, or 0.
    virtual int FindReportFunction(const ReportRequest& /*request*/) const { return 0; }

    // False when the request's id is not one of this form's functions.
    virtual bool AnswerReportFunction(ReportRequest& /*request*/) { return false; }
};

struct RenderedReport {
    // The layout's name, as the form knows it.
    std::string layout;
    std::string title;
    bool landscape = false;
    // A whole document, which tells its title and orientation too.
    std::string html;
};

inline constexpr std::string_view LandscapeMark = R"(<meta name="orientation" content="landscape">)";

// Fills a layout, named like "report\\Zone.wrm", from the current database and the form's functions.
// It is dated printedOn: the day that the clerk works on, which need not be the computer's.
// Throws Error, naming the file and the line, for a layout that is missing or broken.
RenderedReport RenderReport(const std::string& moduleFolder, const std::string& layoutName,
                            ReportFunctions& functions, Date printedOn);

// Reads no data. Throws Error as RenderReport does.
std::string LayoutTitle(const std::string& moduleFolder, const std::string& layoutName);

}  // namespace velonte
