/*
 * Cancels invoices from two batch forms: the customers' invoices with the waybills they billed,
 * and the drivers' purchase invoices with the dispatch lists they paid. RunBatch builds a
 * cancellation object bound to its form and runs it; the base class then calls back for the
 * selection, the narrowing of the rows and the progress fields. Both forms take their number range
 * and their query from InvoiceCancellationForm, and the views tie the dialog's controls to the
 * same fields that the run fills.
 */
#include "addon/invoicing/cancellation_forms.h"
#include "addon/resources/cancellation_dialogs.h"
#include "addon/tables/dispatch_list.h"
#include "addon/tables/waybill.h"
#include "host/erp/fiscal_counters.h"
#include "host/erp/invoices.h"
#include "host/forms/working_date.h"

namespace velonte {
namespace {

// The delivery waybills that the customers' invoices billed.
class InvoiceCancellation : public CancellationThrough<ADMDocVenObj, TOrbBollette> {
public:
    // The base works directly on the form's own counters, and takes IdFattura as the mark that
    // ties a waybill to its invoice.
    explicit InvoiceCancellation(COrbAnnullaFatturaDoc& form)
        : CancellationThrough(form, form.TotaleFattureAnnullate, form.TotaleBolletteRiaperte,
                              &TOrbBollette::IdFattura),
          form_(form) {}

private:
    // Posted and closed invoices are selected too, unlike on the purchase side.
    std::vector<DocumentToCancel> Select() const override { return form_.SelectInvoices(false); }

    // Waybills with Ritiro set keep their mark even when they carry the invoice's id.
    // CancelsUnmarked is not overridden, so an invoice left without rows by this condition is
    // deleted all the same.
    void Narrow(TableCursor& query, TOrbBollette& waybill) const override {
        query.Where(waybill.Ritiro, false);
    }

    // A waybill of no receipt book is not taken up by the invoicing run: it goes back to not issued, so
    // that its own form issues it again under a new number.
    void Reopened(TOrbBollette& waybill) const override {
        // IdFattura is already 0 here, and the base writes the row afterwards, so all these
        // changes go into one update. A waybill with a receipt book keeps its number and its
        // issued state.
        if (waybill.Bollettario.IsBlank()) {
            waybill.Emessa = false;
            waybill.Numero.Clear();
        }
    }

    void ShowDocument(const DocumentToCancel& invoice) override { form_.ShowInvoice(invoice); }

    void Show(const TOrbBollette& waybill) override {
        form_.NumeroBolletta = waybill.IdBolletta;
        form_.DataBolletta = waybill.Data;
    }

    COrbAnnullaFatturaDoc& form_;
};

// The dispatch lists that the drivers' purchase invoices paid.
class PurchaseInvoiceCancellation : public CancellationThrough<ADMDocAcqObj, TOrbDistinte> {
public:
    // Narrow and Reopened keep their empty defaults: a dispatch list is taken on its mark alone,
    // and loses nothing but that mark.
    explicit PurchaseInvoiceCancellation(COrbAnnullaFatturaPassivaDoc& form)
        : CancellationThrough(form, form.TotaleFattureAnnullate, form.TotaleDistinteRiaperte,
                              &TOrbDistinte::IdFattura),
          form_(form) {}

private:
    std::vector<DocumentToCancel> Select() const override { return form_.SelectInvoices(true); }

    void ShowDocument(const DocumentToCancel& invoice) override { form_.ShowInvoice(invoice); }

    void Show(const TOrbDistinte& list) override {
        form_.NumeroDistinta = list.IdDistinta;
        form_.DataDistinta = list.Data;
    }

    COrbAnnullaFatturaPassivaDoc& form_;
};

}  // namespace

// The same kinds go to the two links of the range and to the query in SelectInvoices, so that both
// deal with the same invoices.
InvoiceCancellationForm::InvoiceCancellationForm(const std::vector<InvoiceKind>& kinds,
                                                 std::string_view title)
    : DallaFatturaLink(kinds), AllaFatturaLink(kinds), kinds_(kinds), title_(title) {}

void InvoiceCancellationForm::SetUpDocument() {
    SetTitle(title_);
    for (StringValue* bound : {&DallaFattura, &AllaFattura}) bound->SetLength(FiscalNumberLength);
    AddHotLink(DallaFatturaLink, DallaFattura);
    AddHotLink(AllaFatturaLink, AllaFattura);
    // The two ends of the range stay open to the clerk. Each derived form locks its own progress
    // fields in its constructor.
    SetReadOnly(true, NumeroFattura, DataFattura, TotaleFattureAnnullate);
}

std::vector<DocumentToCancel> InvoiceCancellationForm::SelectInvoices(bool unpostedOnly) const {
    InvoiceRecord invoice;
    TableCursor query(invoice);
    // The range applies within the working year alone: for 2024, to dates from 1 January to 31
    // December 2024. Numbers come in descending order: of 10, 11 and 12, the run deletes 12 first,
    // and if it ends there 10 and 11 remain.
    query.WhereIn(invoice.Kind, KindsAsOperands(kinds_))
        .Where(invoice.Stored, true)
        .WhereBetween(invoice.Date, MakeDate(WorkingYear(), 1, 1), MakeDate(WorkingYear(), 12, 31))
        .WhereBetween(invoice.Number, DallaFattura, AllaFattura)
        .OrderBy(invoice.Number, Direction::Descending);
    // Either flag is enough to keep an invoice out: one that is posted but not closed is passed
    // over as well.
    if (unpostedOnly) query.Where(invoice.Posted, false).Where(invoice.Closed, false);
    std::vector<DocumentToCancel> invoices;
    // The cursor reads each row into the same `invoice`, so the values are copied out before the
    // next one. The list is complete before the first deletion.
    for (query.Run(); query.HasRow(); query.Next())
        invoices.push_back({.id = invoice.Id, .shownAs = invoice.Number.Get(), .date = invoice.Date});
    return invoices;
}

// Sets the fields without redrawing them; Cancel refreshes the form right after the call.
void InvoiceCancellationForm::ShowInvoice(const DocumentToCancel& invoice) {
    NumeroFattura = invoice.shownAs;
    DataFattura = invoice.date;
}

// The invoices of the invoicing run and those that fiscal deliveries made on their save: a delivery issued
// by mistake has its invoice undone here too.
COrbAnnullaFatturaDoc::COrbAnnullaFatturaDoc()
    : InvoiceCancellationForm({InvoiceKind::SalesInvoice, InvoiceKind::AccompanyingInvoice},
                              "Annullamento Fatture") {
    SetReadOnly(true, NumeroBolletta, DataBolletta, TotaleBolletteRiaperte);
}

// The cancellation object lasts for one run, and the host document object it owns goes with it.
void COrbAnnullaFatturaDoc::RunBatch() { InvoiceCancellation(*this).Run(); }

COrbAnnullaFatturaPassivaDoc::COrbAnnullaFatturaPassivaDoc()
    : InvoiceCancellationForm({InvoiceKind::PurchaseInvoice}, "Annullamento Fatture Passive") {
    SetReadOnly(true, NumeroDistinta, DataDistinta, TotaleDistinteRiaperte);
}

void COrbAnnullaFatturaPassivaDoc::RunBatch() { PurchaseInvoiceCancellation(*this).Run(); }

COrbAnnullaFatturaView::COrbAnnullaFatturaView() : CMasterFormView(InvoiceCancellationDialog()) {}

void COrbAnnullaFatturaView::BuildControlLinks() {
    using namespace ids::invoice_cancellation;
    // The bare names below are control ids from the namespace above; the fields of the same names
    // are reached through `document`.
    auto& document = Document<COrbAnnullaFatturaDoc>();
    AddControlLink(DallaFattura, document.DallaFattura).AsDocumentNumber();
    AddControlLink(AllaFattura, document.AllaFattura).AsDocumentNumber();
    AddControlLink(NumeroFattura, document.NumeroFattura);
    AddControlLink(DataFattura, document.DataFattura);
    AddControlLink(TotaleFattureAnnullate, document.TotaleFattureAnnullate);
    AddControlLink(NumeroBolletta, document.NumeroBolletta);
    AddControlLink(DataBolletta, document.DataBolletta);
    AddControlLink(TotaleBolletteRiaperte, document.TotaleBolletteRiaperte);
}

COrbAnnullaFatturaPassivaView::COrbAnnullaFatturaPassivaView()
    : CMasterFormView(PurchaseInvoiceCancellationDialog()) {}

void COrbAnnullaFatturaPassivaView::BuildControlLinks() {
    using namespace ids::purchase_invoice_cancellation;
    // Many ids share their names with those of the other dialog but come from a different
    // namespace, so the using directive decides which dialog these links belong to.
    auto& document = Document<COrbAnnullaFatturaPassivaDoc>();
    AddControlLink(DallaFattura, document.DallaFattura).AsDocumentNumber();
    AddControlLink(AllaFattura, document.AllaFattura).AsDocumentNumber();
    AddControlLink(NumeroFattura, document.NumeroFattura);
    AddControlLink(DataFattura, document.DataFattura);
    AddControlLink(TotaleFattureAnnullate, document.TotaleFattureAnnullate);
    AddControlLink(NumeroDistinta, document.NumeroDistinta);
    AddControlLink(DataDistinta, document.DataDistinta);
    AddControlLink(TotaleDistinteRiaperte, document.TotaleDistinteRiaperte);
}

}  // namespace velonte
