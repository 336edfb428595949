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
    TotaleFattureAggiornate = 0;
    RefreshControls();
    // The host would refuse every entry one by one.
    if (DataCompIVA.IsBlank()) {
        Messages.AddMessage(std::string(NoVatDate.text));
        return;
    }

    JournalEntryRecord entry;
    TableCursor entries(entry);
    entries.WhereBetween(entry.DocumentDate, DallaData, AllaData)
        .Where(entry.Status, EntryStatus::Final)
        .Where(entry.PartyType, PartyKind::Customer)
        .Where(entry.Kind, EntryKind::IssuedDocument);
    if (!AncheNoteCredito) entries.Where(entry.DocumentType, EntryDocument::Invoice);
    if (!entries.Run()) {
        HostMessageBox(NothingToDo.text);
        return;
    }

    MessageCollector reasons;
    const auto object = HostCreateAdmObject<ADMDocPrimaNotaEmessoObj>(reasons);
    if (!object) {
        Messages.AddProblemsOf(reasons);
        return;
    }
    for (; entries.HasRow(); entries.Next()) {
        if (!UpdateEntry(*object, entry)) {
            Messages.AddMessage(
                HostLoadString(EntryNotUpdated, entry.DocumentNumber, entry.DocumentDate, reasons.Text()));
        }
        reasons.Clear();
    }
    RefreshControls();
}

bool COrbAggiornaDataIVADoc::UpdateEntry(ADMDocPrimaNotaEmessoObj& entries, const JournalEntryRecord& entry) {
    Transaction transaction;
    JournalEntryRecord& header = entries.GetHeader();
    header.Id = entry.Id;
    if (!entries.BrowseDocument()) return false;
    header.VatDate = DataCompIVA;
    if (!entries.SaveDocument()) return false;
    transaction.Commit();

    NumeroFattura = header.DocumentNumber;
    DataFattura = header.DocumentDate;
    TotaleFattureAggiornate += 1;
    RefreshControls();
    return true;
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
