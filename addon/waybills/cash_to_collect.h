#pragma once

#include "addon/tables/waybill.h"

namespace velonte {

// What the driver collects on delivering the waybill, in the waybill's currency: on a waybill of a
// receipt book the cash on delivery and what is collected for others, on a fiscal one its whole total.
// Nothing on a pickup, or where the freight term is unknown. The dispatch list asks the driver for this,
// and the waybill's print shows it.
double AmountToCollect(const TOrbBollette& waybill);

}  // namespace velonte
