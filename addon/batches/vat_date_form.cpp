/*
 * Sets one VAT competence date on the final issued entries of a period. RunBatch checks the date,
 * reads the matching entries and compares the date with the latest document before it changes any.
 * It then passes them one by one to UpdateEntry, which saves each in its own transaction. A single
 * host object serves all the entries, and its collector holds the reasons of the current one.
 */
#include "addon/batches/vat_date_form.h"

#include "addon/batches/vat_period.h"
#include "addon/controls/date_edit.h"
#include "addon/resources/vat_date_dialog.h"
#include "host/erp/journal.h"
#include "host/forms/working_date.h"

namespace velonte {
namespace {

constexpr StringResource NothingToDo{31590, "Nessun documento da elaborare"};
constexpr StringResource NoVatDate{31591, "Indicare la data di competenza IVA dei documenti del periodo."};
constexpr StringResource EntryNotUpdated{31592, "Fattura numero %s del %s non aggiornata: %s"};
constexpr StringResource BeforeTheDocuments{
    31593,
    "La data di competenza IVA %s precede la data della fattura numero %s del %s: nessuna fattura è "
    "stata aggiornata."};
constexpr StringResource AlreadyThere{31594, "Fatture che avevano già la data di competenza IVA %s: %s."};

}  // namespace

void COrbAggiornaDataIVADoc::SetUpDocument() { SetTitle("Aggiornamento Data IVA"); }

void COrbAggiornaDataIVADoc::InitDefaults() {
    const VatPeriod period = ProposedVatPeriod(GetWorkingDate());
    DallaData = period.from;
    AllaData = period.to;
    DataCompIVA = period.vatDate;
    AncheNoteCredito = false;
}

void COrbAggiornaDataIVADoc::RunBatch() {
    // Reset and shown before the checks, so a run that stops early does not display the count of
    // the previous one.
    TotaleFattureAggiornate = 0;
    RefreshControls();
    // The host would refuse every entry one by one.
    if (DataCompIVA.IsBlank()) {
        Messages.AddMessage(std::string(NoVatDate.text));
        return;
    }

    JournalEntryRecord entry;
    TableCursor query(entry);
    // The order by document date is relied on below, where the last entry is taken as the latest.
    query.WhereBetween(entry.DocumentDate, DallaData, AllaData)
        .Where(entry.Status, EntryStatus::Final)
        .Where(entry.PartyType, PartyKind::Customer)
        .Where(entry.Kind, EntryKind::IssuedDocument)
        .OrderBy(entry.DocumentDate);
    // With credit notes ticked, no document type is filtered at all.
    if (!AncheNoteCredito) query.Where(entry.DocumentType, EntryDocument::Invoice);
    // Read whole before the first update, because the date must be checked against the latest
    // document while nothing has changed yet.
    const std::vector<JournalEntryRecord> entries = ReadAll(query, entry);
    if (entries.empty()) {
        HostMessageBox(NothingToDo.text);
        return;
    }
    // A document counts for VAT from its own date on, and the period moves whole or not at all.
    if (const JournalEntryRecord& latest = entries.back(); DataCompIVA < latest.DocumentDate) {
        Messages.AddMessage(
            HostLoadString(BeforeTheDocuments, DataCompIVA, latest.DocumentNumber, latest.DocumentDate));
        return;
    }

    MessageCollector reasons;
    // The object writes its refusals into reasons, which is declared first and therefore outlives
    // it.
    const auto object = HostCreateAdmObject<ADMDocPrimaNotaEmessoObj>(reasons);
    if (!object) {
        Messages.AddProblemsOf(reasons);
        return;
    }
    int alreadyThere = 0;
    for (const JournalEntryRecord& each : entries) {
        switch (UpdateEntry(*object, each)) {
            case Outcome::Updated:
                break;
            case Outcome::AlreadyThere:
                ++alreadyThere;
                break;
            case Outcome::Refused:
                Messages.AddMessage(
                    HostLoadString(EntryNotUpdated, each.DocumentNumber, each.DocumentDate, reasons.Text()));
                break;
        }
        // The collector is shared by all the entries: without this, a later refusal would repeat
        // the reasons of earlier ones.
        reasons.Clear();
    }
    if (alreadyThere > 0)
        Messages.AddMessage(HostLoadString(AlreadyThere, DataCompIVA, alreadyThere), Severity::Information);
    RefreshControls();
}

COrbAggiornaDataIVADoc::Outcome COrbAggiornaDataIVADoc::UpdateEntry(ADMDocPrimaNotaEmessoObj& entries,
                                                                    const JournalEntryRecord& entry) {
    // One transaction per entry, so a refusal leaves the entries already committed as they are.
    // The early returns skip Commit.
    Transaction transaction;
    // A reference into the host object: once the Id is set and BrowseDocument succeeds, it shows
    // the stored entry.
    JournalEntryRecord& header = entries.GetHeader();
    header.Id = entry.Id;
    if (!entries.BrowseDocument()) return Outcome::Refused;
    // Compares the date as stored now, not as it was when the list was read, and spares a save
    // that would change nothing.
    if (header.VatDate == DataCompIVA) return Outcome::AlreadyThere;
    header.VatDate = DataCompIVA;
    if (!entries.SaveDocument()) return Outcome::Refused;
    transaction.Commit();

    // The progress moves only after the commit, so the total counts nothing that was not saved.
    NumeroFattura = header.DocumentNumber;
    DataFattura = header.DocumentDate;
    TotaleFattureAggiornate += 1;
    RefreshControls();
    return Outcome::Updated;
}

COrbAggiornaDataIVAView::COrbAggiornaDataIVAView() : CMasterFormView(VatDateDialog()) {}

void COrbAggiornaDataIVAView::BuildControlLinks() {
    using namespace ids::vat_date;
    auto& document = Document<COrbAggiornaDataIVADoc>();
    AddControlLink<COrbDateEdit>(DallaData, document.DallaData);
    AddControlLink<COrbDateEdit>(AllaData, document.AllaData);
    AddControlLink<COrbDateEdit>(DataCompIVA, document.DataCompIVA);
    AddControlLink(AncheNoteCredito, document.AncheNoteCredito);
    AddControlLink(NumeroFattura, document.NumeroFattura);
    AddControlLink(DataFattura, document.DataFattura);
    AddControlLink(TotaleFattureAggiornate, document.TotaleFattureAggiornate);
}

}  // namespace velonte
