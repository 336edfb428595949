#pragma once

#include "host/erp/forms/invoice_form.h"
#include "host/forms/add_on.h"

// The module's commands on the host's invoice forms. Both are off while the invoice is being edited.
namespace velonte {

namespace ids::invoice {
enum : int {
    CaricaTariffa = 31137,
    AssociaAutomezzo = 31180,
};
}

// One command on an invoice form, which opens a form of the module linked to the invoice's: that form
// is raised when the command is pressed again, and closed when the invoice's form closes.
class InvoiceCommand : public CDocumentExtension {
public:
    void AddToolbarButtons(CFrameToolBar& toolbar) override { toolbar.AddButton(command_, icon_); }

protected:
    // The invoice's form owns its commands.
    InvoiceCommand(CInvoiceDoc& invoice, StringResource command, Icon icon)
        : invoice_(invoice), command_(command), icon_(icon) {}

    CInvoiceDoc& Invoice() const { return invoice_; }

private:
    CInvoiceDoc& invoice_;
    StringResource command_;
    Icon icon_;
};

// "Associa Automezzo": the vehicle that the clerk then starts or edits gets a note that refers to the
// invoice. Only a stored invoice can be referred to.
class COrbAutomezziClDoc : public InvoiceCommand {
public:
    explicit COrbAutomezziClDoc(CInvoiceDoc& invoice);

private:
    void OnAssociaAutomezzo();
    bool OnUpdateAssociaAutomezzo() const;
};

// "Carica Tariffa": the contracts form, as its menu command opens it.
class COrbContrattiAbbClDoc : public InvoiceCommand {
public:
    explicit COrbContrattiAbbClDoc(CInvoiceDoc& invoice);

private:
    void OnCaricaTariffa();
    bool OnUpdateCaricaTariffa() const;
};

}  // namespace velonte
