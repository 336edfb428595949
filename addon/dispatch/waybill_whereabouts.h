#pragma once

#include <optional>
#include <string>

#include "addon/tables/dispatch_list.h"
#include "addon/tables/waybill.h"

// Which list a waybill goes out with, and what became of it once it has gone out. A waybill is the trip of
// the list whose key it carries; a list that has it among its rows without that key keeps the row as a
// record of an earlier trip, which is no longer the list's to change.
namespace velonte {

// A list by its year and number; the none of a waybill on no list is 0/0.
struct ListKey {
    int year = 0;
    int number = 0;

    bool IsNone() const { return number == 0; }
    bool operator==(const ListKey&) const = default;
};

ListKey HolderOf(const TOrbBollette& waybill);
ListKey ListKeyOf(const TOrbDistinte& list);

// The delivery that a waybill went on as: a pickup made into a delivery, or a stored delivery loaded
// into a new one.
std::optional<ListKey> DeliveryLoadedFrom(const TOrbBollette& waybill);

// Delivered or picked up, or its cash collected, on some trip.
bool HasBeenDelivered(const TOrbBollette& waybill);

// What the waybill went on with after a list: another list or a delivery, as the clerk reads it.
struct WentOnWith {
    bool isDelivery = false;
    ListKey key;

    // "distinta 2005/2", "consegna 2005/4"
    std::string Caption() const;
};

// Where the waybill went after the list, when the list's trip is no longer its own: the delivery loaded
// from it, the list whose key it carries, or, once no list holds it, a later list that had it among its
// rows. Nothing while the waybill is the list's. A list not yet numbered holds no waybill and has none
// after it.
std::optional<WentOnWith> WentOnAfter(const TOrbBollette& waybill, const TOrbDistinte& list);

}  // namespace velonte
