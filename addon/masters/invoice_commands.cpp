#include "addon/masters/invoice_commands.h"

#include <algorithm>

#include "addon/masters/vehicles_form.h"
#include "host/forms/host_application.h"

namespace velonte {
namespace {

// The contracts form, by the document id that its template is registered under.
constexpr int ContractsDocumentId = 0x16A08007;

}  // namespace

COrbAutomezziClDoc::COrbAutomezziClDoc(CInvoiceDoc& invoice)
    : InvoiceCommand(invoice, {ids::invoice::AssociaAutomezzo, "Associa Automezzo"}, Icon::Vehicle) {
    OnCommand(ids::invoice::AssociaAutomezzo, &COrbAutomezziClDoc::OnAssociaAutomezzo,
              &COrbAutomezziClDoc::OnUpdateAssociaAutomezzo);
}

void COrbAutomezziClDoc::OnAssociaAutomezzo() { HostOpenLinkedForm<COrbAutomezziView>(Invoice()); }

bool COrbAutomezziClDoc::OnUpdateAssociaAutomezzo() const {
    const InvoiceRecord& invoice = Invoice().Invoice();
    return !Invoice().IsBlocked() && !invoice.Id.IsBlank() && invoice.Stored;
}

COrbContrattiAbbClDoc::COrbContrattiAbbClDoc(CInvoiceDoc& invoice)
    : InvoiceCommand(invoice, {ids::invoice::CaricaTariffa, "Carica Tariffa"}, Icon::Tariff) {
    OnCommand(ids::invoice::CaricaTariffa, &COrbContrattiAbbClDoc::OnCaricaTariffa,
              &COrbContrattiAbbClDoc::OnUpdateCaricaTariffa);
}

void COrbContrattiAbbClDoc::OnCaricaTariffa() {
    HostApplication& application = HostApplication::Current();
    if (std::ranges::find(application.Templates(), ContractsDocumentId, &DocumentTemplate::id) ==
        application.Templates().end()) {
        HostMessageBox("La gestione dei contratti non è disponibile.", BoxType::Stop);
        return;
    }
    application.OpenForm(ContractsDocumentId, &Invoice().GetFrame());
}

// The contracts form does not look at the invoice, so any invoice will do, or none.
bool COrbContrattiAbbClDoc::OnUpdateCaricaTariffa() const { return !Invoice().IsBlocked(); }

}  // namespace velonte
