#include "host/erp/forms/invoice_form.h"

#include "host/erp/invoices.h"

namespace velonte {
namespace {

std::unique_ptr<InvoiceObject> LoadInvoice(const InvoiceRecord& invoice, MessageCollector& messages) {
    if (invoice.IsSale()) return HostLoadDocument<ADMDocVenObj>(invoice.Id, messages);
    return HostLoadDocument<ADMDocAcqObj>(invoice.Id, messages);
}

}  // namespace

bool CInvoiceDoc::ShowsPurchases() const { return Form().command == RunFormFattureAcquisto; }

// A trial invoice is never in the books, and a sale leaves them only with its cancellation.
bool CInvoiceDoc::CanEditRecord() const {
    return HasRecord() && Invoice().Stored && (IsPurchase() || !Invoice().Posted);
}

void CInvoiceDoc::SetUpDocument() {
    CRecordFormDoc::SetUpDocument();
    OnChanged(FieldIdOf<InvoiceRecord>("Posted"), &CInvoiceDoc::FollowPosted);
}

void CInvoiceDoc::RefreshDerivedData() { issuedAsRead_ = Invoice().Issued; }

// Only an issued invoice is posted, so the clerk sees at once that posting issues it.
void CInvoiceDoc::FollowPosted() {
    auto& invoice = static_cast<InvoiceRecord&>(Record());
    invoice.Issued = invoice.Posted || issuedAsRead_;
}

// The invoice's own object posts it, or takes the posting away, as any save of the invoice would, and the
// form then stores what the object wrote. An invoice whose flag is as stored is left alone, so that
// saving it again makes no second entry.
bool CInvoiceDoc::PrepareSave() {
    const auto invoice = LoadInvoice(Invoice(), Messages);
    if (!invoice) return false;
    InvoiceRecord& stored = invoice->GetHeader();
    if (stored.Posted != Invoice().Posted) {
        if (Invoice().Posted) {
            invoice->SetSaveOptions({.issued = true, .posted = true, .stored = stored.Stored});
        } else {
            stored.Posted = false;
        }
        if (!invoice->SaveDocument()) return false;
    }
    Record().CopyFrom(stored);
    return true;
}

}  // namespace velonte
