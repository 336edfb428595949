/*
 * Decides what the driver has to collect by looking up the waybill's freight term; every case but
 * pickup depends on that term's TipoBolletta.
 */
#include "addon/waybills/cash_to_collect.h"

#include "addon/tables/freight_term.h"
#include "host/database/rows.h"

namespace velonte {

double AmountToCollect(const TOrbBollette& waybill) {
    if (waybill.Ritiro) return 0;
    const auto term = Find<TOrbPorti>(waybill.Porto);
    if (!term) return 0;
    if (term->TipoBolletta == TipoBolletta::ReceiptBook) return waybill.Contrassegno + waybill.ImportoCTerzi;
    return waybill.TotaleDaPagare;
}

}  // namespace velonte
