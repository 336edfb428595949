/*
 * Connects two commands of the invoice form to the vehicles form and the contracts form. Each
 * constructor gives the base a button and registers a handler with the test that enables it; the
 * handler opens its form linked to the invoice.
 */
#include "addon/masters/invoice_commands.h"

#include "addon/masters/contracts_form.h"
#include "addon/masters/vehicles_form.h"
#include "host/forms/host_application.h"

namespace velonte {

COrbAutomezziClDoc::COrbAutomezziClDoc(CInvoiceDoc& invoice)
    : InvoiceCommand(invoice, {ids::invoice::AssociaAutomezzo, "Associa Automezzo"}, Icon::Vehicle) {
    // This must be the id given to the base above, since the button and the handler meet only
    // through it.
    OnCommand(ids::invoice::AssociaAutomezzo, &COrbAutomezziClDoc::OnAssociaAutomezzo,
              &COrbAutomezziClDoc::OnUpdateAssociaAutomezzo);
}

void COrbAutomezziClDoc::OnAssociaAutomezzo() { HostOpenLinkedForm<COrbAutomezziView>(Invoice()); }

bool COrbAutomezziClDoc::OnUpdateAssociaAutomezzo() const {
    const InvoiceRecord& invoice = Invoice().Invoice();
    // An id without `Stored`, or the reverse, leaves the command off.
    return !Invoice().IsBlocked() && !invoice.Id.IsBlank() && invoice.Stored;
}

COrbContrattiAbbClDoc::COrbContrattiAbbClDoc(CInvoiceDoc& invoice)
    : InvoiceCommand(invoice, {ids::invoice::CaricaTariffa, "Carica Tariffa"}, Icon::Tariff) {
    OnCommand(ids::invoice::CaricaTariffa, &COrbContrattiAbbClDoc::OnCaricaTariffa,
              &COrbContrattiAbbClDoc::OnUpdateCaricaTariffa);
}

void COrbContrattiAbbClDoc::OnCaricaTariffa() { HostOpenLinkedForm<COrbContrattiView>(Invoice()); }

// The contracts form does not look at the invoice, so any invoice will do, or none.
bool COrbContrattiAbbClDoc::OnUpdateCaricaTariffa() const { return !Invoice().IsBlocked(); }

}  // namespace velonte
