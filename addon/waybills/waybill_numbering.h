#pragma once

#include <span>

#include "addon/tables/waybill.h"
#include "addon/tables/waybill_parcel.h"

// A waybill has a number of its own in the series of its kind and year, and an issued delivery has a
// fiscal number besides. While a waybill is being entered its numbers are only proposed, and a colleague
// may take them first. The save takes them inside its Transaction, so a save that is refused gives them
// back. A series that has given its last number throws Error: it never starts again from 1.
namespace velonte {

// As the clerk reads it: its year, then its own number.
std::string WaybillNumber(const TOrbBollette& waybill);

// Dates a new waybill on the working day, a delivery also expected that day, and shows the number
// that its series would give it in the working year. Writes nothing.
void ProposeWaybillId(TOrbBollette& waybill);

// Takes the next number of the working year for good. A date that the clerk typed stays. The parcels'
// labels that are still the default for the number proposed follow the number taken.
void TakeWaybillId(TOrbBollette& waybill, std::span<TOrbBolletteColli> parcels);

// The fiscal number comes from the receipt book or, when there is none, from the VAT register, in the
// waybill's year. A pickup has none, and a delivery with neither keeps its Numero.
void ProposeFiscalNumber(TOrbBollette& waybill);
void TakeFiscalNumber(TOrbBollette& waybill);

// A receipt book has no holes: an issued delivery leaves it only while its book has given no later number
// in its year, and gives its number back, with the date of the delivery before it, as it goes.
bool IsPassedInReceiptBook(const TOrbBollette& waybill);
void GiveBackReceiptBookNumber(const TOrbBollette& waybill);

}  // namespace velonte
