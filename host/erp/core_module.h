#pragma once

#include "host/forms/add_on.h"

namespace velonte {

// The ERP core is a module like an add-on, only built in.
std::unique_ptr<AddOnModule> CreateCoreModule();

}  // namespace velonte
