#pragma once

#include <string>

namespace velonte {

// The label that a parcel gets unless the clerk types one: the year, the waybill's number in at least five
// digits and the parcel's in at least two. 2005, 123 and 4 give 20050012304. It is never cut.
std::string DefaultParcelLabel(int year, int waybillId, int parcel);

}  // namespace velonte
