#pragma once

#include "addon/invoicing/invoice_print.h"
#include "host/erp/forms/invoice_form.h"
#include "host/forms/add_on.h"

namespace velonte {

// Printing on the invoice forms: the invoice shown, on the module's layouts for its kind (the customers'
// invoices on those of the invoicing run, the purchase invoices on those of the drivers' run), read
// through the same functions as when it was first printed. The print is for a stored invoice that is only
// being looked at; the choice of layout is off while the invoice is being edited.
class COrbStampaFatturaClDoc : public CDocumentExtension, public ReportFunctions {
public:
    explicit COrbStampaFatturaClDoc(CInvoiceDoc& invoice);

    void AddToolbarButtons(CFrameToolBar& toolbar) override;

    int FindReportFunction(const ReportRequest& request) const override {
        return InvoicePrintFunctions::Find(request);
    }
    bool AnswerReportFunction(ReportRequest& request) override;

private:
    std::string Key() const;
    bool CanPrint() const;
    void OnPrint();
    void OnChooseLayout();

    CInvoiceDoc& invoice_;
    // The layout chosen, starting from the default of the kind.
    std::string layout_;
    InvoicePrintFunctions functions_;
};

}  // namespace velonte
