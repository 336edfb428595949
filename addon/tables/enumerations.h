#pragma once

#include "host/values/values.h"

// The numbers of the items are stored in the database.
namespace velonte {

// The rule that a contract prices by. Taxable weight is in the contract's unit of weight and yields to
// the bulk of the goods; actual weight is in kilograms.
enum class TipoContratto {
    BracketByTaxableWeight = 0,
    PerParcel = 1,
    ScaledByTaxableWeight = 2,
    Flat = 3,
    Subscription = 4,
    BracketByActualWeight = 5,
    PercentOfValue = 6,
    BracketByVolume = 7,
    ScaledByVolume = 8,
    ProgressiveByTaxableWeight = 9,
    ProgressiveByVolume = 10,
    ScaledByActualWeight = 11,
};
const Enumeration& EnumerationOf(TipoContratto);

// A contract's unit of weight.
enum class RapportoKG { Kilograms = 0, TenKilograms = 1, Quintals = 2, Tonnes = 3 };
const Enumeration& EnumerationOf(RapportoKG);

// Whether a contract's charge goes on a waybill.
enum class TipoSpesa { Always = 0, OnRequest = 1, Never = 2 };
const Enumeration& EnumerationOf(TipoSpesa);

// The party of a waybill that is its customer, and pays.
enum class AssegnaCliente { Sender = 0, Recipient = 1 };
const Enumeration& EnumerationOf(AssegnaCliente);

// A fiscal waybill is numbered in a VAT register, and is an invoice in itself.
enum class TipoBolletta { ReceiptBook = 0, Fiscal = 1 };
const Enumeration& EnumerationOf(TipoBolletta);

// The series of numbers, each of which starts afresh every year.
enum class TipoId {
    SeriesDeliveryWaybill = 0,
    SeriesPickupWaybill = 1,
    SeriesDispatchList = 2,
    SeriesStoredDelivery = 3,
    SeriesStoredPickup = 4,
};
const Enumeration& EnumerationOf(TipoId);

// What a band's forwarding price is charged for.
enum class TipoInoltro {
    InTariff = 0,
    Flat = 1,
    PerParcel = 2,
    PerKilogram = 3,
    PerQuintal = 4,
    PerTonne = 5,
    PerVolume = 6,
    PerSurface = 7,
    PerMetre = 8,
};
const Enumeration& EnumerationOf(TipoInoltro);

}  // namespace velonte
