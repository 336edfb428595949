/*
 * Builds the vehicle form with its grid of notes, and writes a note about the invoice that the
 * form was opened from. ReceiveOpenArgument keeps that invoice, and AddInvoiceNote, run when the
 * document refreshes its derived data, turns it into a row. The grid sits on a tab page: the view
 * adds the tabber, which adds the page, which adds the grid. One party lookup, CliForLink, serves
 * both the grid's column and PrepareRow, so its kind has to be that of the row in hand before a
 * code is sought.
 */
#include "addon/masters/vehicles_form.h"

#include <algorithm>

#include "addon/controls/date_edit.h"
#include "addon/resources/vehicles_dialog.h"

namespace velonte {
namespace {

// How a note names the kind of the invoice that it refers to.
std::optional<ReferredDocument> ReferredDocumentOf(InvoiceKind kind) {
    // There is no default label, so a compiler can warn of a kind that lacks a case. Such a kind
    // ends in nullopt, and AddInvoiceNote then adds no note.
    switch (kind) {
        case InvoiceKind::SalesInvoice:
            return ReferredDocument::SalesInvoice;
        case InvoiceKind::CreditNote:
            return ReferredDocument::CreditNote;
        case InvoiceKind::AccompanyingInvoice:
            return ReferredDocument::AccompanyingInvoice;
        case InvoiceKind::Receipt:
            return ReferredDocument::Receipt;
        case InvoiceKind::PurchaseInvoice:
            return ReferredDocument::PurchaseInvoice;
        case InvoiceKind::PurchaseCreditNote:
            return ReferredDocument::PurchaseCreditNote;
    }
    return std::nullopt;
}

// The longest texts get narrower columns, so that the grid fits the screen.
class COrbAutomezziNoteBE : public CBodyEdit {
public:
    using CBodyEdit::CBodyEdit;

    void BuildColumns() override {
        using namespace dialog;
        namespace id = ids::vehicle;
        namespace title = titles::vehicle_note;
        using Note = TOrbAutomezziNote;
        auto& document = OwnerPage().Document<COrbAutomezziDoc>();
        AddColumn(Edit(HostLoadString(title::Annotazioni), id::NoteAnnotazioni).Width(30), &Note::Annotazioni)
            .SetGuid("{9681D784-AC17-42c1-954A-CD8954DC5D41}");
        AddColumn(Combo(HostLoadString(title::TipoDocRif), id::NoteTipoDocRif).Width(20), &Note::TipoDocRif)
            .SetGuid("{8CBF5A3A-3795-454b-B234-5E7E2D9F8807}");
        AddColumn(Edit(HostLoadString(title::DataDocRif), id::NoteDataDocRif), &Note::DataDocRif)
            .SetGuid("{43A063D4-164A-4455-B7F1-5AA3B76208D9}");
        AddColumn(Edit(HostLoadString(title::NrDocRif), id::NoteNrDocRif), &Note::NrDocRif)
            .SetGuid("{6E84CDD3-EA82-43a3-A926-ED676979D33E}");
        AddColumn(Combo(HostLoadString(title::TipoCliFor), id::NoteTipoCliFor), &Note::TipoCliFor)
            .SetGuid("{A2AC85E1-6921-46c3-BD8C-A32A09072B96}");
        // The link is the same object that NotesBinding holds as parties_, so the kind set there
        // also governs the codes sought from this column.
        AddColumn(Edit(HostLoadString(title::CliFor), id::NoteCliFor), &Note::CliFor)
            .SetGuid("{5A32E833-7858-4925-99DA-480D0173F041}")
            .SetLink(&document.CliForLink);
        // Static, because the name is never typed: PrepareRow fills it from the code and the kind.
        AddColumn(Static(HostLoadString(title::RagSoc), id::NoteRagSoc).Width(25), &Note::RagSoc)
            .SetGuid("{94C4D25E-5220-4375-B0BD-72048370251F}");
        AddColumn(Edit(HostLoadString(title::Importo), id::NoteImporto), &Note::Importo)
            .SetGuid("{C59180C5-D22A-4cec-BF09-32066EB23A15}");
    }
};

class COrbAutomezziNoteTD : public CTabDialog {
public:
    COrbAutomezziNoteTD() : CTabDialog(VehicleNotesPage()) {}

private:
    void BuildControlLinks() override {
        using namespace ids::vehicle;
        AddBodyEdit<COrbAutomezziNoteBE>(Notes, Document<COrbAutomezziDoc>().NotesBinding)
            .SetGuid("{17FF346F-8B99-4d8f-A803-0668779CE299}");
        // The same code can belong to one party among the customers and to another among the
        // suppliers, so a change of the kind alone must also refresh the name.
        OnChanged(NoteTipoCliFor, &COrbAutomezziNoteTD::OnPartyChanged);
        OnChanged(NoteCliFor, &COrbAutomezziNoteTD::OnPartyChanged);
    }

    // The name shown follows the code and the kind of the party.
    void OnPartyChanged() {
        DBTOrbAutomezziNote& notes = Document<COrbAutomezziDoc>().NotesBinding;
        // There may be no current row, and then there is no name to refresh.
        if (TOrbAutomezziNote* note = notes.CurrentRow()) notes.PrepareRow(*note);
    }
};

class COrbAutomezziTabber : public CTabManager {
public:
    using CTabManager::CTabManager;

    void BuildTabs() override { AddTab<COrbAutomezziNoteTD>("{7C42F820-B35E-4025-A9AE-83F53014A699}"); }
};

}  // namespace

// The kind must be set before the code is looked up, since it decides where the code is sought.
// The lookup is left on the kind of this row, which need not be the current one;
// OnCurrentRowChanged sets it again when the clerk moves.
void DBTOrbAutomezziNote::PrepareRow(TOrbAutomezziNote& note) {
    parties_.SetPartyKind(note.TipoCliFor);
    parties_.LookUpValue(note.CliFor);
    note.RagSoc = parties_.GetPartyName();
}

// Only the id is compared, and the grid has no column for it. Typing an invoice's number and date
// into a row therefore does not by itself make that row count as a reference. With no rows the
// answer is false.
bool DBTOrbAutomezziNote::RefersTo(int documentId) const {
    return std::ranges::any_of(Rows(),
                               [&](const TOrbAutomezziNote& note) { return note.IdDocRif == documentId; });
}

void DBTOrbAutomezziNote::OnCurrentRowChanged() {
    if (const TOrbAutomezziNote* note = CurrentRow()) parties_.SetPartyKind(note->TipoCliFor);
}

void COrbAutomezziDoc::SetUpDocument() {
    SetTitle("Automezzi");
    ReportName = "report\\Automezzi.wrm";
    // The notes are attached to the master first, so the document receives a master that already
    // has them.
    MasterBinding.AttachSlave(NotesBinding);
    TOrbAutomezzi& vehicle = MasterBinding.Record;
    AddHotLink(AutistaLink, vehicle.CodiceAutista);
    AddHotLink(CommessaLink, vehicle.Commessa);
    AddHotLink(CentroLink, vehicle.Centro);
    AttachMasterDBT(MasterBinding);
}

// Any other form that opens this one leaves the invoice as it was.
void COrbAutomezziDoc::ReceiveOpenArgument(CAbstractFormDoc& caller) {
    // Only the pointer is kept, and the form does not own the invoice. Its fields are read when
    // AddInvoiceNote runs, so the note takes the values of that moment and not those of the
    // opening.
    if (const auto* invoice = dynamic_cast<const CInvoiceDoc*>(&caller)) callingInvoice_ = invoice;
}

// An invoice that lacks its id, number or date cannot be referred to, and nothing is said of it.
void COrbAutomezziDoc::AddInvoiceNote() {
    // The refresh can come while the vehicle is merely being browsed, and a note must not be added
    // then. The pointer stays set, so a later refresh in edit mode still adds it.
    if (!callingInvoice_ || !IsEditing()) return;
    const InvoiceRecord& invoice = callingInvoice_->Invoice();
    // This test lets the method run at every refresh: once the first run has added its row, the
    // next finds the id among the rows and stops.
    if (invoice.Id.IsBlank() || NotesBinding.RefersTo(invoice.Id)) return;
    const std::optional<ReferredDocument> kind = ReferredDocumentOf(invoice.Kind);
    if (!kind || invoice.Number.IsBlank() || invoice.Date.IsBlank()) return;

    // All the reasons to give up are tested above, so a row is added only when it can be filled.
    TOrbAutomezziNote& note = NotesBinding.AddRow();
    note.TipoDocRif = *kind;
    note.IdDocRif = invoice.Id;
    note.NrDocRif = invoice.Number;
    note.DataDocRif = invoice.Date;
    // The party is optional, unlike the number and the date. Without one, the kind and the code
    // stay as AddRow left them.
    if (!invoice.Party.IsBlank()) {
        note.TipoCliFor = invoice.PartyType;
        note.CliFor = invoice.Party;
    }
    note.Importo = invoice.Totals.Total;
    // The invoice's party name is not copied: it is looked up from the code and the kind, as for a
    // row typed by hand, so both must be set by now.
    NotesBinding.PrepareRow(note);
    // The row was added by code and not by the clerk, so the form has to be told that it holds a
    // change to save.
    SetModifiedFlag();
}

COrbAutomezziView::COrbAutomezziView() : CMasterFormView(VehiclesDialog()) {}

void COrbAutomezziView::BuildControlLinks() {
    using namespace ids::vehicle;
    auto& document = Document<COrbAutomezziDoc>();
    TOrbAutomezzi& vehicle = document.MasterBinding.Record;
    AddControlLink(Targa, vehicle.Targa);
    AddControlLink(Descrizione, vehicle.Descrizione);
    AddControlLink(CodiceAutista, vehicle.CodiceAutista);
    AddControlLink(AutistaNome, document.AutistaLink.Record.Nome);
    AddControlLink(KmCorrente, vehicle.KmCorrente);
    AddControlLink(PortataKg, vehicle.PortataKg);
    AddControlLink(CapacitaMQ, vehicle.CapacitaMQ);
    AddControlLink(Larghezza, vehicle.Larghezza);
    AddControlLink(Profondita, vehicle.Profondita);
    AddControlLink(Altezza, vehicle.Altezza);
    AddControlLink<COrbDateEdit>(ScadBollo, vehicle.ScadBollo);
    AddControlLink<COrbDateEdit>(ScadAssic, vehicle.ScadAssic);
    AddControlLink(Annotazioni, vehicle.Annotazioni);
    AddControlLink(Commessa, vehicle.Commessa);
    AddControlLink(CommessaDescrizione, document.CommessaLink.Record.Description);
    AddControlLink(Centro, vehicle.Centro);
    AddControlLink(CentroDescrizione, document.CentroLink.Record.Description);
    AddTabManager<COrbAutomezziTabber>(Pages);
}

}  // namespace velonte
