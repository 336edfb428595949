#include "addon/dispatch/dispatch_document.h"
#include "addon/dispatch/standing_cash.h"
#include "host/database/rows.h"
#include "host/erp/invoice_records.h"
#include "host/erp/journal.h"
#include "host/erp/movements.h"
#include "host/values/text.h"

// A dispatch list that the books rest on. Once the driver is paid for it, its waybills, date, vehicle,
// driver and odometer readings are what his invoice or agents' movement was reckoned from, and stay so
// until the pay is cancelled; once its cash is posted, the journal entries and the open items' payments
// name it, and it stays for good.
namespace velonte {
namespace {

constexpr StringResource KeptWhilePaid{
    31694,
    "La distinta %s è pagata all'autista %s: le sue bollette, la data, l'automezzo, l'autista e i km non si "
    "possono cambiare. Per cambiarli, annullare prima %s."};
constexpr StringResource PaidNotDeleted{
    31695, "La distinta %s è pagata all'autista %s: per eliminarla, annullare prima %s."};
constexpr StringResource CashedNotDeleted{
    31696,
    "La distinta %s non può essere eliminata: il suo incasso è registrato con %s %s in Prima Nota (%s)."};
constexpr StringResource CashedRowKept{
    31697,
    "La bolletta %s non può essere tolta dalla distinta: il suo incasso è registrato in Prima Nota (Id %s). "
    "Togliere prima l'incasso dall'esito delle consegne e salvarlo con Contabilizza."};

std::string ListCaption(const TOrbDistinte& list) {
    return list.Anno.FormatText() + "/" + list.IdDistinta.FormatText();
}

// How the driver was paid for the list, and how to cancel it, in the words of the runs that do it.
struct DriverPay {
    std::string how;
    std::string undo;
};

DriverPay PayOf(const TOrbDistinte& list) {
    std::vector<std::string> how;
    std::vector<std::string> undo;
    if (list.IdFattura != 0) {
        const std::string invoice = InvoiceCaption(list.IdFattura, {InvoiceKind::PurchaseInvoice});
        how.push_back("con la fattura " + (invoice.empty() ? "id " + list.IdFattura.FormatText() : invoice));
        undo.emplace_back("la fattura con Annullamento Fatture Passive");
    }
    if (list.IdMovAgente != 0) {
        const std::string movement = CaptionOf<AgentMovementRecord>(list.IdMovAgente);
        how.push_back("con il movimento agenti " +
                      (movement.empty() ? "id " + list.IdMovAgente.FormatText() : movement));
        undo.emplace_back("le provvigioni con Annullamento Provvigioni");
    }
    return {Join(how, " e "), Join(undo, " e ")};
}

// The journal entries that posted the cash of the list's rows, as the clerk finds them in Prima Nota.
std::vector<std::string> CashEntriesOf(const TOrbDistinte& list) {
    std::vector<std::string> entries;
    for (const TOrbDistinteRighe& row : DetailsOf<TOrbDistinteRighe>(list)) {
        if (row.IdIncasso == 0) continue;
        const auto entry = Find<JournalEntryRecord>(row.IdIncasso);
        entries.push_back("Id " + row.IdIncasso.FormatText() +
                          (entry ? " del " + entry->PostingDate.FormatText() : ""));
    }
    return entries;
}

bool SameTrip(const TOrbDistinte& list, const TOrbDistinte& stored) {
    return list.Data == stored.Data && list.TargaAutomezzo == stored.TargaAutomezzo &&
           list.CodiceAutista == stored.CodiceAutista && list.KmIniziali == stored.KmIniziali &&
           list.KmFinali == stored.KmFinali;
}

// The same waybills in the same places.
bool SameWaybills(std::span<const TOrbDistinteRighe> rows, const std::vector<TOrbDistinteRighe>& stored) {
    return std::ranges::equal(rows, stored, [](const TOrbDistinteRighe& row, const TOrbDistinteRighe& kept) {
        return row.Posizione == kept.Posizione && row.AnnoBolletta == kept.AnnoBolletta &&
               row.IdBolletta == kept.IdBolletta && row.Ritiro == kept.Ritiro;
    });
}

}  // namespace

void COrbDistinteDoc::RefuseIfPaid() const { RefuseIfPaid(MasterBinding.Record); }

void COrbDistinteDoc::RefuseIfPaid(const TOrbDistinte& list) {
    if (!IsPaidToDriver(list)) return;
    const DriverPay pay = PayOf(list);
    throw Error(HostLoadString(KeptWhilePaid, ListCaption(list), pay.how, pay.undo));
}

// Read as stored now, within the save: what was paid is what the runs wrote, whatever the form shows.
void COrbDistinteDoc::KeepWhatWasPaid() const {
    if (FormMode() != Mode::Edit) return;
    const TOrbDistinte& list = MasterBinding.Record;
    const auto stored = Find<TOrbDistinte>(list.Anno, list.IdDistinta);
    if (!stored ||
        (SameTrip(list, *stored) && SameWaybills(RowsBinding.Rows(), DetailsOf<TOrbDistinteRighe>(*stored))))
        return;
    RefuseIfPaid(*stored);
}

std::string COrbDistinteDoc::DeletionSubject() const {
    const TOrbDistinte& list = MasterBinding.Record;
    return "della distinta " + ListCaption(list) + " del " + list.Data.FormatText();
}

void COrbDistinteDoc::RefuseIfCashPosted(const TOrbDistinteRighe& row) const {
    const TOrbDistinte& list = MasterBinding.Record;
    if (FormMode() == Mode::New) return;
    const auto waybill = Find<TOrbBollette>(row.AnnoBolletta, row.IdBolletta, row.Ritiro);
    if (!waybill) return;
    const auto standing = StandingCash(*waybill);
    if (!standing || standing->Anno != list.Anno || standing->IdDistinta != list.IdDistinta) return;
    throw Error(HostLoadString(CashedRowKept,
                               waybill->Anno.FormatText() + "/" + waybill->IdBolletta.FormatText(),
                               standing->IdIncasso));
}

void COrbDistinteDoc::RefuseDeletion() const {
    const TOrbDistinte& list = MasterBinding.Record;
    if (IsPaidToDriver(list)) {
        const DriverPay pay = PayOf(list);
        throw Error(HostLoadString(PaidNotDeleted, ListCaption(list), pay.how, pay.undo));
    }
    const std::vector<std::string> entries = CashEntriesOf(list);
    if (entries.empty()) return;
    throw Error(HostLoadString(CashedNotDeleted, ListCaption(list), entries.size(),
                               entries.size() == 1 ? "registrazione" : "registrazioni", Join(entries, ", ")));
}

}  // namespace velonte
