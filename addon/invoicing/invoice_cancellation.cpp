#include "addon/invoicing/cancellation_forms.h"
#include "addon/resources/cancellation_dialogs.h"
#include "addon/tables/dispatch_list.h"
#include "addon/tables/waybill.h"
#include "host/erp/fiscal_counters.h"
#include "host/erp/invoices.h"
#include "host/forms/working_date.h"

namespace velonte {
namespace {

const TOrbBollette& AsWaybill(const SqlRecord& row) { return static_cast<const TOrbBollette&>(row); }
const TOrbDistinte& AsList(const SqlRecord& row) { return static_cast<const TOrbDistinte&>(row); }

template <class Record>
std::vector<std::unique_ptr<SqlRecord>> RowsOf(TableCursor& query, const Record& record) {
    std::vector<std::unique_ptr<SqlRecord>> rows;
    for (query.Run(); query.HasRow(); query.Next()) rows.push_back(record.Clone());
    return rows;
}

// The delivery waybills that the customers' invoices billed.
class InvoiceCancellation : public CancellationThrough<ADMDocVenObj> {
public:
    explicit InvoiceCancellation(COrbAnnullaFatturaDoc& form)
        : CancellationThrough(form, form.TotaleFattureAnnullate, form.TotaleBolletteRiaperte), form_(form) {}

private:
    std::vector<DocumentToCancel> Select() const override { return form_.SelectInvoices(false); }

    std::vector<std::unique_ptr<SqlRecord>> MarkedBy(const std::vector<Operand>& invoices) const override {
        std::vector<std::unique_ptr<SqlRecord>> rows;
        for (const std::vector<Operand>& slice : InSlices(invoices)) {
            TOrbBollette waybill;
            TableCursor query(waybill);
            query.Where(waybill.Ritiro, false).WhereIn(waybill.IdFattura, slice);
            for (auto& row : RowsOf(query, waybill)) rows.push_back(std::move(row));
        }
        return rows;
    }

    int MarkOf(const SqlRecord& row) const override { return AsWaybill(row).IdFattura; }

    // A waybill of no receipt book is not taken up by the invoicing run: it goes back to not issued, so
    // that its own form issues it again under a new number.
    void Unmark(SqlRecord& row) const override {
        auto& waybill = static_cast<TOrbBollette&>(row);
        waybill.IdFattura = 0;
        if (waybill.Bollettario.IsBlank()) {
            waybill.Emessa = false;
            waybill.Numero.Clear();
        }
    }

    void ShowDocument(const DocumentToCancel& invoice) override { form_.ShowInvoice(invoice); }

    void ShowRow(const SqlRecord& row) override {
        form_.NumeroBolletta = AsWaybill(row).IdBolletta;
        form_.DataBolletta = AsWaybill(row).Data;
    }

    COrbAnnullaFatturaDoc& form_;
};

// The dispatch lists that the drivers' purchase invoices paid.
class PurchaseInvoiceCancellation : public CancellationThrough<ADMDocAcqObj> {
public:
    explicit PurchaseInvoiceCancellation(COrbAnnullaFatturaPassivaDoc& form)
        : CancellationThrough(form, form.TotaleFattureAnnullate, form.TotaleDistinteRiaperte), form_(form) {}

private:
    std::vector<DocumentToCancel> Select() const override { return form_.SelectInvoices(true); }

    std::vector<std::unique_ptr<SqlRecord>> MarkedBy(const std::vector<Operand>& invoices) const override {
        std::vector<std::unique_ptr<SqlRecord>> rows;
        for (const std::vector<Operand>& slice : InSlices(invoices)) {
            TOrbDistinte list;
            TableCursor query(list);
            query.WhereIn(list.IdFattura, slice);
            for (auto& row : RowsOf(query, list)) rows.push_back(std::move(row));
        }
        return rows;
    }

    int MarkOf(const SqlRecord& row) const override { return AsList(row).IdFattura; }
    void Unmark(SqlRecord& row) const override { static_cast<TOrbDistinte&>(row).IdFattura = 0; }

    void ShowDocument(const DocumentToCancel& invoice) override { form_.ShowInvoice(invoice); }

    void ShowRow(const SqlRecord& row) override {
        form_.NumeroDistinta = AsList(row).IdDistinta;
        form_.DataDistinta = AsList(row).Data;
    }

    COrbAnnullaFatturaPassivaDoc& form_;
};

}  // namespace

InvoiceCancellationForm::InvoiceCancellationForm(InvoiceKind kind, std::string_view title)
    : DallaFatturaLink(kind), AllaFatturaLink(kind), kind_(kind), title_(title) {}

void InvoiceCancellationForm::SetUpDocument() {
    SetTitle(title_);
    for (StringValue* bound : {&DallaFattura, &AllaFattura}) bound->SetLength(FiscalNumberLength);
    AddHotLink(DallaFatturaLink, DallaFattura);
    AddHotLink(AllaFatturaLink, AllaFattura);
    SetReadOnly(true, NumeroFattura, DataFattura, TotaleFattureAnnullate);
}

std::vector<DocumentToCancel> InvoiceCancellationForm::SelectInvoices(bool unpostedOnly) const {
    InvoiceRecord invoice;
    TableCursor query(invoice);
    query.Where(invoice.Kind, kind_)
        .Where(invoice.Stored, true)
        .WhereBetween(invoice.Date, MakeDate(WorkingYear(), 1, 1), MakeDate(WorkingYear(), 12, 31))
        .WhereBetween(invoice.Number, DallaFattura, AllaFattura)
        .OrderBy(invoice.Number, Direction::Descending);
    if (unpostedOnly) query.Where(invoice.Posted, false).Where(invoice.Closed, false);
    std::vector<DocumentToCancel> invoices;
    for (query.Run(); query.HasRow(); query.Next())
        invoices.push_back({.id = invoice.Id, .shownAs = invoice.Number.Get(), .date = invoice.Date});
    return invoices;
}

void InvoiceCancellationForm::ShowInvoice(const DocumentToCancel& invoice) {
    NumeroFattura = invoice.shownAs;
    DataFattura = invoice.date;
}

COrbAnnullaFatturaDoc::COrbAnnullaFatturaDoc()
    : InvoiceCancellationForm(InvoiceKind::SalesInvoice, "Annullamento Fatture") {
    SetReadOnly(true, NumeroBolletta, DataBolletta, TotaleBolletteRiaperte);
}

void COrbAnnullaFatturaDoc::RunBatch() { InvoiceCancellation(*this).Run(); }

COrbAnnullaFatturaPassivaDoc::COrbAnnullaFatturaPassivaDoc()
    : InvoiceCancellationForm(InvoiceKind::PurchaseInvoice, "Annullamento Fatture Passive") {
    SetReadOnly(true, NumeroDistinta, DataDistinta, TotaleDistinteRiaperte);
}

void COrbAnnullaFatturaPassivaDoc::RunBatch() { PurchaseInvoiceCancellation(*this).Run(); }

COrbAnnullaFatturaView::COrbAnnullaFatturaView() : CMasterFormView(InvoiceCancellationDialog()) {}

void COrbAnnullaFatturaView::BuildControlLinks() {
    using namespace ids::invoice_cancellation;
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
