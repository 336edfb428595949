/*
 * Tells from a waybill's own fields which list holds it and whether it has gone on, and searches
 * the dispatch rows only when those fields leave the question open. WentOnAfter joins the helpers:
 * it looks for a delivery first, then for the holder, and last for a later list.
 */
#include "addon/dispatch/waybill_whereabouts.h"

#include "addon/tables/dispatch_row.h"
#include "host/database/cursor.h"

namespace velonte {
namespace {

// The year counts before the number: 2006/1 is later than 2005/9, and no list is later than
// itself.
bool IsLater(const TOrbDistinteRighe& row, const ListKey& list) {
    return row.Anno > list.year || (row.Anno == list.year && row.IdDistinta > list.number);
}

// Read only for a waybill that no list holds, which is rare: the rows are not kept by waybill.
std::optional<ListKey> LaterListWith(const TOrbBollette& waybill, const ListKey& list) {
    TOrbDistinteRighe row;
    TableCursor later(row);
    later.Where(row.AnnoBolletta, waybill.Anno).Where(row.IdBolletta, waybill.IdBolletta);
    later.Where(row.Ritiro, waybill.Ritiro);
    for (later.Run(); later.HasRow(); later.Next()) {
        if (IsLater(row, list)) return ListKey{row.Anno, row.IdDistinta};
    }
    return std::nullopt;
}

}  // namespace

ListKey HolderOf(const TOrbBollette& waybill) {
    // The number alone decides, so a year left beside number 0 still gives the none key 0/0.
    if (waybill.IdDistinta == 0) return {};
    return {waybill.AnnoDistinta, waybill.IdDistinta};
}

ListKey ListKeyOf(const TOrbDistinte& list) { return {list.Anno, list.IdDistinta}; }

std::optional<ListKey> DeliveryLoadedFrom(const TOrbBollette& waybill) {
    if (waybill.IdBollCons == 0) return std::nullopt;
    return ListKey{waybill.AnnoBollCons, waybill.IdBollCons};
}

bool HasBeenDelivered(const TOrbBollette& waybill) {
    return !waybill.ConsEffettiva.IsBlank() || waybill.Incassata;
}

std::string WentOnWith::Caption() const {
    return (isDelivery ? "consegna " : "distinta ") + std::to_string(key.year) + "/" +
           std::to_string(key.number);
}

std::optional<WentOnWith> WentOnAfter(const TOrbBollette& waybill, const TOrbDistinte& list) {
    // Asked before the holder, because a waybill that still carries this list's key has gone on
    // once a delivery was loaded from it.
    if (const auto delivery = DeliveryLoadedFrom(waybill)) return WentOnWith{true, *delivery};
    const ListKey own = ListKeyOf(list);
    const ListKey holder = HolderOf(waybill);
    if (!holder.IsNone()) {
        if (own.IsNone() || holder != own) return WentOnWith{false, holder};
        return std::nullopt;
    }
    if (own.IsNone()) return std::nullopt;
    if (const auto later = LaterListWith(waybill, own)) return WentOnWith{false, *later};
    return std::nullopt;
}

}  // namespace velonte
