/*
 * Makes parcel labels from year, waybill and parcel number, and reads them back to tell the
 * program's labels from typed ones. A label counts as a default one only if making it again gives
 * the same text. Relabelling relies on this to decide what it may overwrite, and the clash check
 * to find whose label was typed.
 */
#include "addon/waybills/parcel_labels.h"

#include <algorithm>

#include "host/values/text.h"

namespace velonte {

std::string DefaultParcelLabel(int year, int waybillId, int parcel) {
    return std::to_string(year) + PadWithZeros(std::to_string(waybillId), 5) +
           PadWithZeros(std::to_string(parcel), 2);
}

std::optional<int> ParcelOfDefaultLabel(std::string_view label, int year, int waybillId) {
    const std::string waybill = DefaultParcelLabel(year, waybillId, 0);
    // Parcel 0 is padded to two digits, so cutting two leaves the front that the waybill's labels
    // share: 2005 and 123 give 200500123.
    const std::string_view front = std::string_view(waybill).substr(0, waybill.size() - 2);
    if (!label.starts_with(front)) return std::nullopt;
    const std::string_view digits = label.substr(front.size());
    // A parcel's number has at most five digits.
    if (digits.empty() || digits.size() > 5 ||
        !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int parcel = std::stoi(std::string(digits));
    // Making the label again refuses surplus zeros: after that front, 04 is parcel 4 but 004 is no
    // default label.
    if (parcel < 1 || DefaultParcelLabel(year, waybillId, parcel) != label) return std::nullopt;
    return parcel;
}

void LabelParcels(std::span<TOrbBolletteColli> parcels, int year, int waybillId) {
    for (TOrbBolletteColli& parcel : parcels) {
        // A row renumbered from 4 to 3 still carries the label ending in 04, which is recognised
        // here and becomes 03.
        if (parcel.Segnacollo.IsBlank() || ParcelOfDefaultLabel(parcel.Segnacollo.Get(), year, waybillId))
            parcel.Segnacollo = DefaultParcelLabel(year, waybillId, parcel.Collo);
    }
}

std::optional<LabelClash> FindLabelClash(std::span<const TOrbBolletteColli> parcels, std::size_t typedOn,
                                         int year, int waybillId) {
    const TOrbBolletteColli& typed = parcels[typedOn];
    if (typed.Segnacollo.IsBlank()) return std::nullopt;
    for (std::size_t other = 0; other < parcels.size(); ++other) {
        // This comes before the test for default labels, so a label that meets both conditions is
        // reported as Taken.
        if (other != typedOn && parcels[other].Segnacollo.Get() == typed.Segnacollo.Get())
            return LabelClash{LabelClash::Kind::Taken, parcels[other].Collo};
    }
    const auto due = ParcelOfDefaultLabel(typed.Segnacollo.Get(), year, waybillId);
    if (due && *due != typed.Collo) return LabelClash{LabelClash::Kind::DueToAnother, *due};
    return std::nullopt;
}

}  // namespace velonte
