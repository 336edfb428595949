#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "addon/tables/waybill_parcel.h"

namespace velonte {

// The label that a parcel gets unless the clerk types one: the year, the waybill's number in at least five
// digits and the parcel's in at least two. 2005, 123 and 4 give 20050012304. It is never cut.
std::string DefaultParcelLabel(int year, int waybillId, int parcel);

// The parcel whose default label on that waybill this is; none for a label of any other making.
std::optional<int> ParcelOfDefaultLabel(std::string_view label, int year, int waybillId);

// The program's labels follow the rows: each parcel whose label is blank, or one of the waybill's default
// labels, takes the default label of its own number. A label typed by hand stays where it is.
void LabelParcels(std::span<TOrbBolletteColli> parcels, int year, int waybillId);

// Why a label typed on one parcel cannot be its own: another parcel of the waybill has it, or it is the
// default label of another of its parcels, which the program gives that parcel.
struct LabelClash {
    enum class Kind { Taken, DueToAnother } kind;
    int parcel;
};
std::optional<LabelClash> FindLabelClash(std::span<const TOrbBolletteColli> parcels, std::size_t typedOn,
                                         int year, int waybillId);

}  // namespace velonte
