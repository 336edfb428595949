#pragma once

#include <string>
#include <vector>

#include "host/database/operand.h"

namespace velonte {

// One call of a report function from a layout. The function may answer in its arguments as well as in
// its result.
struct ReportRequest {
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
    std::string html;
};

}  // namespace velonte
