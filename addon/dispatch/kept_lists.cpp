#include "addon/dispatch/dispatch_document.h"
#include "host/database/rows.h"
#include "host/erp/journal.h"
#include "host/values/text.h"

// A dispatch list that the books rest on. Once its cash is posted, the journal entries and the open items'
// payments name it, and it stays for good.
namespace velonte {
namespace {

std::string ListCaption(const TOrbDistinte& list) {
    return list.Anno.FormatText() + "/" + list.IdDistinta.FormatText();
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

}  // namespace

void COrbDistinteDoc::RefuseDeletion() const {
    const TOrbDistinte& list = MasterBinding.Record;
    const std::vector<std::string> entries = CashEntriesOf(list);
    if (entries.empty()) return;
    throw Error(
        HostFormatText("La distinta %s non può essere eliminata: il suo incasso è registrato con %s "
                       "%s in Prima Nota (%s).",
                       ListCaption(list), static_cast<int>(entries.size()),
                       entries.size() == 1 ? "registrazione" : "registrazioni", Join(entries, ", ")));
}

}  // namespace velonte
