/*
 * Empties a range whose box is unticked, then opens or closes it for typing.
 */
#include "addon/controls/range_selection.h"

namespace velonte {

void RangeSelection::Follow() const {
    if (!selected) Clear(from, to);
    ApplyState();
}

}  // namespace velonte
