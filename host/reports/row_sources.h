#pragma once

#include "host/reports/layout.h"
#include "host/reports/report.h"
#include "host/reports/report_data.h"

namespace velonte {

// Runs the queries and calls, in their order, for every row of the set, and nests their rows in it.
void ReadRowSources(const std::vector<RowSource>& sources, RowSet& set, const RowScope* outer,
                    ReportFunctions& functions);

}  // namespace velonte
