/*
 * Edits freight terms, where the kind of waybill decides which numbering columns are open: the
 * receipt book, or the VAT register with the accounting template. One rule sets the locks, and it
 * runs when a term is started, when it is edited and when its kind changes. Only the change of
 * kind also empties columns.
 */
#include "addon/masters/freight_terms_form.h"

#include "addon/resources/freight_terms_dialog.h"

namespace velonte {
namespace {

// A waybill is numbered from a receipt book, or else it is a fiscal one: numbered in a VAT register and
// posted with an accounting template.
bool NumbersFromReceiptBook(const TOrbPorti& term) { return term.TipoBolletta == TipoBolletta::ReceiptBook; }

void FreightTermNumberingRule(TOrbPorti& term) {
    // Both sides are set on each call, because a change of kind must also undo the lock that the
    // former kind left. With `ReceiptBook` the book opens and the other two close; any other kind
    // does the reverse.
    const bool fromReceiptBook = NumbersFromReceiptBook(term);
    term.Bollettario.SetReadOnly(!fromReceiptBook);
    SetReadOnly(fromReceiptBook, term.RegistroIVA, term.ModelloContabile);
}

}  // namespace

void DBTOrbPorti::LockFieldsForNew() { FreightTermNumberingRule(Record); }

void DBTOrbPorti::LockFieldsForEdit() {
    // The numbering rule runs after the base binding's locks, so it has the last word on its three
    // columns.
    CodeTableBinding::LockFieldsForEdit();
    FreightTermNumberingRule(Record);
}

void COrbPortiDoc::SetUpDocument() {
    SetTitle("Porti");
    ReportName = "report\\Porti.wrm";
    AttachMasterDBT(MasterBinding);
    AddHotLink(RegistroIVALink, MasterBinding.Record.RegistroIVA);
    AddHotLink(ModelloContabileLink, MasterBinding.Record.ModelloContabile);
    AddHotLink(BollettarioLink, MasterBinding.Record.Bollettario);
    OnChanged(ids::freight_term::TipoBolletta, &COrbPortiDoc::OnTipoBollettaChanged);
}

// Going from a receipt book to another kind empties `Bollettario` and leaves the register and the
// template open to be typed. Without the clearing, a value could stay behind in a column that is
// now locked.
void COrbPortiDoc::OnTipoBollettaChanged() {
    TOrbPorti& term = MasterBinding.Record;
    FreightTermNumberingRule(term);
    if (NumbersFromReceiptBook(term)) {
        term.RegistroIVA.Clear();
        term.ModelloContabile.Clear();
    } else {
        term.Bollettario.Clear();
    }
}

COrbPortiView::COrbPortiView() : CMasterFormView(FreightTermsDialog()) {}

void COrbPortiView::BuildControlLinks() {
    using namespace ids::freight_term;
    auto& document = Document<COrbPortiDoc>();
    TOrbPorti& term = document.MasterBinding.Record;
    AddControlLink(Codice, term.Codice);
    AddControlLink(Descrizione, term.Descrizione);
    // These two ids are named as the enumerations that they show.
    AddControlLink(ids::freight_term::AssegnaCliente, term.AssegnaCliente);
    AddControlLink(ids::freight_term::TipoBolletta, term.TipoBolletta);
    AddControlLink(Bollettario, term.Bollettario);
    AddControlLink(BollettarioDescrizione, document.BollettarioLink.Record.Description);
    AddControlLink(RegistroIVA, term.RegistroIVA);
    AddControlLink(RegistroIVADescrizione, document.RegistroIVALink.Record.Description);
    AddControlLink(ModelloContabile, term.ModelloContabile);
    AddControlLink(ModelloContabileDescrizione, document.ModelloContabileLink.Record.Description);
}

}  // namespace velonte
