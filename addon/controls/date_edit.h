#pragma once

#include "host/forms/control.h"

namespace velonte {

// The module sets no range of its own, so its dates are valid exactly when the host's are.
using COrbDateEdit = CDateEdit;

}  // namespace velonte
