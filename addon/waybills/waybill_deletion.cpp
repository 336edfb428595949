#include <set>

#include "addon/tables/dispatch_row.h"
#include "addon/waybills/fixed_fields.h"
#include "addon/waybills/waybill_document.h"
#include "addon/waybills/waybill_numbering.h"
#include "host/database/rows.h"
#include "host/erp/movements.h"
#include "host/values/text.h"

// A waybill that the road, the books or another waybill rest on is not deleted: the clerk is told what
// holds it and what to undo first. One that nothing holds gives back what it took: its receipt-book
// number, and the pickup or stored delivery that it was loaded from.
namespace velonte {
namespace {

constexpr StringResource HeldByList{31572,
                                    "La bolletta %s è %s: per eliminarla, toglierla prima dalla distinta."};
constexpr StringResource MarkedDelivered{31573, "La bolletta %s risulta %s il %s: non può essere eliminata."};
constexpr StringResource MarkedStored{31574,
                                      "La bolletta %s è %s con il numero %s: non può essere eliminata."};
constexpr StringResource Invoiced{
    31575, "La bolletta %s è fatturata con la fattura %s: per eliminarla, annullare prima la fattura."};
constexpr StringResource LoadedIntoDelivery{
    31576,
    "La bolletta %s è stata caricata nella bolletta di consegna %s: per eliminarla, eliminare prima "
    "quella."};
constexpr StringResource LaterNumberGiven{
    31577,
    "La bolletta %s ha il numero %s del bollettario %s, che ha già dato numeri successivi: si può "
    "eliminare solo la bolletta con l'ultimo numero."};

// "nella distinta 2005/1", or "nelle distinte 2005/1, 2005/3".
std::string ListsHolding(const TOrbBollette& waybill) {
    TOrbDistinteRighe row;
    TableCursor query(row);
    query.Where(row.AnnoBolletta, waybill.Anno)
        .Where(row.IdBolletta, waybill.IdBolletta)
        .Where(row.Ritiro, waybill.Ritiro);
    std::set<std::pair<int, long>> keys;
    for (query.Run(); query.HasRow(); query.Next()) keys.emplace(row.Anno.Get(), row.IdDistinta.Get());
    std::vector<std::string> lists;
    for (const auto& [year, number] : keys)
        lists.push_back(std::to_string(year) + "/" + std::to_string(number));
    if (lists.empty()) return "";
    return (lists.size() == 1 ? "nella distinta " : "nelle distinte ") + Join(lists, ", ");
}

// The movement goes once the waybill no longer names it.
void DeleteStockMovement(const TOrbBollette& waybill) {
    const long movement = waybill.IdMovMag.Get();
    if (movement == 0) return;
    Change(waybill, [](TOrbBollette& stored) { stored.IdMovMag = 0; });
    MessageCollector messages;
    if (!HostDeleteDocument<ADMMovimentiMagazzinoObj>(static_cast<int>(movement), messages))
        throw Error(messages.Text());
}

}  // namespace

std::string COrbBolletteDoc::DeletionSubject() const {
    const TOrbBollette& waybill = Waybill();
    return std::string(waybill.Ritiro ? "della bolletta di ritiro " : "della bolletta di consegna ") +
           WaybillNumber(waybill) + " del " + waybill.Data.FormatText();
}

// Asked again inside the deletion's transaction, of the waybill as it is stored then.
void COrbBolletteDoc::RefuseDeletion() const {
    TOrbBollette stored;
    stored.CopyKeyFrom(Waybill());
    if (!Read(stored)) return;
    const std::string number = WaybillNumber(stored);
    if (const std::string lists = ListsHolding(stored); !lists.empty())
        throw Error(HostLoadString(HeldByList, number, lists));
    if (!stored.ConsEffettiva.IsBlank()) {
        throw Error(HostLoadString(MarkedDelivered, number, stored.Ritiro ? "ritirata" : "consegnata",
                                   stored.ConsEffettiva));
    }
    if (stored.Giacente) {
        throw Error(HostLoadString(MarkedStored, number, stored.Ritiro ? "un mancato ritiro" : "in giacenza",
                                   stored.IdGiacenza));
    }
    if (stored.IdFattura != 0) throw Error(HostLoadString(Invoiced, number, InvoiceCaptionOf(stored)));
    if (stored.IdBollCons != 0) {
        throw Error(HostLoadString(LoadedIntoDelivery, number,
                                   stored.AnnoBollCons.FormatText() + "/" + stored.IdBollCons.FormatText()));
    }
    if (IsPassedInReceiptBook(stored))
        throw Error(HostLoadString(LaterNumberGiven, number, stored.Numero, stored.Bollettario));
}

// The goods of a waybill that never was did not move. The pickup is not delivered any more, and the stored
// delivery is back in storage under the number it had there.
bool COrbBolletteDoc::OnDeleteRecord() {
    const TOrbBollette& delivery = Waybill();
    DeleteStockMovement(delivery);
    if (delivery.Ritiro) return true;
    GiveBackReceiptBookNumber(delivery);
    TOrbBollette source;
    TableCursor query(source);
    query.Where(source.AnnoBollCons, delivery.Anno).Where(source.IdBollCons, delivery.IdBolletta);
    for (const TOrbBollette& loaded : ReadAll(query, source)) {
        Change(loaded, [](TOrbBollette& given) {
            if (!given.Ritiro) given.Giacente = true;
            Clear(given.AnnoBollCons, given.IdBollCons);
        });
    }
    return true;
}

}  // namespace velonte
