#pragma once

#include "host/values/values.h"

namespace velonte {

// A range of a batch form that its "Selezione" box opens. While the box is unticked the range is empty and
// cannot be typed into, and the run takes everything.
struct RangeSelection {
    const BoolValue& selected;
    DataValue& from;
    DataValue& to;

    // After the box changed: an unticked box empties the range too.
    void Follow() const;
    // The range open or closed as the box stands, its bounds left as they are.
    void ApplyState() const { SetReadOnly(!selected, from, to); }
    // Ticked with a bound left blank: the run has nothing to go by.
    bool IsIncomplete() const { return selected && (from.IsBlank() || to.IsBlank()); }
};

}  // namespace velonte
