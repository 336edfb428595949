#include "addon/waybills/parcel_labels.h"

#include "host/values/text.h"

namespace velonte {

std::string DefaultParcelLabel(int year, int waybillId, int parcel) {
    return std::to_string(year) + PadWithZeros(std::to_string(waybillId), 5) +
           PadWithZeros(std::to_string(parcel), 2);
}

}  // namespace velonte
