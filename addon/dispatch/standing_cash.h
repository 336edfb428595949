#pragma once

#include <optional>

#include "addon/tables/dispatch_row.h"
#include "addon/tables/waybill.h"

namespace velonte {

// The row of a dispatch list whose outcome posted the waybill's cash that the books hold now, naming that
// entry. A waybill's cash stands in the books once at most.
std::optional<TOrbDistinteRighe> StandingCash(const TOrbBollette& waybill);

}  // namespace velonte
