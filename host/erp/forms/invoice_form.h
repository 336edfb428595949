#pragma once

#include "host/erp/forms/record_form.h"
#include "host/erp/invoice_records.h"

namespace velonte {

// The form of the sales invoices, and of the purchase invoices. It shows what the invoicing made and
// changes nothing of it but its posting. The clerk may tick the posted flag of a stored invoice that was
// saved unposted, which issues it too and makes its journal entry and, for a sale, its open item, as the
// invoicing would have made them on the invoice's own dates. He may also clear the posted flag of a
// purchase invoice, which removes its entry; a posted sale stays posted, and its entry goes only with it.
//
// Other modules attach their commands to it: they read the invoice and are off while it is being edited.
class CInvoiceDoc : public CRecordFormDoc {
public:
    using CRecordFormDoc::CRecordFormDoc;

    // The invoice shown, or an empty one when there is none. Its `Stored` is set for a stored invoice.
    const InvoiceRecord& Invoice() const { return static_cast<const InvoiceRecord&>(Record()); }
    bool IsPurchase() const { return !Invoice().IsSale(); }
    // Whether this is the form of the purchase invoices, with an invoice shown or none.
    bool ShowsPurchases() const;
    // While it is set, nothing else may act on the invoice.
    bool IsBlocked() const { return IsEditing(); }

    bool CanEditRecord() const override;

private:
    void SetUpDocument() override;
    void RefreshDerivedData() override;
    bool PrepareSave() override;

    void FollowPosted();

    bool issuedAsRead_ = false;
};

}  // namespace velonte
