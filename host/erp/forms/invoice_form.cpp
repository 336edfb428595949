#include "host/erp/forms/invoice_form.h"

#include "host/erp/invoices.h"

namespace velonte {

bool CInvoiceDoc::ShowsPurchases() const { return Form().command == RunFormFattureAcquisto; }

bool CInvoiceDoc::CanEditRecord() const { return HasRecord() && IsPurchase() && Invoice().Posted; }

// The invoice's own object takes the posting away, as it would for any change of the invoice; the form
// then stores what the object wrote.
bool CInvoiceDoc::PrepareSave() {
    if (Invoice().Posted) return true;
    const auto purchase = HostLoadDocument<ADMDocAcqObj>(Invoice().Id, Messages);
    if (!purchase) return false;
    purchase->GetHeader().Posted = false;
    if (!purchase->SaveDocument()) return false;
    Record().CopyFrom(purchase->GetHeader());
    return true;
}

}  // namespace velonte
