#pragma once

#include "host/erp/invoices.h"
#include "host/forms/batch_document.h"
#include "host/forms/strings.h"

namespace velonte {

// What the clerk chooses of the invoices that a run makes, and what the run's form shows of the one being
// made. The customers' invoicing of the waybills and the drivers' of the dispatch lists both have them,
// mixed into their batch form.
class InvoiceRunForm {
public:
    // Prints the invoices and keeps nothing: no invoice, no stamp, no number.
    BoolValue FatturazioneDiProva;
    BoolValue Emesse;
    BoolValue Contabilizzate;
    BoolValue Stampate;

    StringValue NumeroFattura;
    DateValue DataFattura;
    LongValue TotaleFattureGenerate;

    // The invoice being made or printed; 0 between two.
    int IdFatturaCorrente = 0;

    // Starts an invoice of that kind, with the collector attached, and shows it as one more made. Null when
    // the host gives none, with the host's reasons and then `fatal` among the form's messages.
    template <class Object>
    std::unique_ptr<Object> StartInvoice(MessageCollector& messages, const StringResource& fatal);
    // Saves it as the clerk chose and shows the number it took. What the host said of it goes among the
    // form's messages, followed by `fatal` when it was not saved.
    [[nodiscard]] bool SaveInvoice(InvoiceObject& invoice, MessageCollector& messages,
                                   const StringResource& fatal);

protected:
    // The form is the batch document that this is part of. Invoices are issued, posted and printed at first.
    explicit InvoiceRunForm(CBatchDoc& form);

    // False when the clerk, asked whether a trial is what he wants, says no.
    bool ConfirmTrial(const StringResource& question) const;
    // False, with the host's reason among the form's messages, when the invoices of a real run, dated the
    // working date, would be out of their register's order: of another year than it numbers, or dated
    // before its last invoice. Asked before anything is made. A trial uses no number.
    bool MayNumberInvoices(PartyKind kind);
    // A trial keeps nothing, so it can neither issue nor post, and is for the print.
    void FollowTrial();
    // Only an issued invoice is posted.
    void FollowIssued();

private:
    void ShowStarted(const InvoiceObject* invoice, MessageCollector& messages, const StringResource& fatal);

    CBatchDoc& form_;
};

template <class Object>
std::unique_ptr<Object> InvoiceRunForm::StartInvoice(MessageCollector& messages,
                                                     const StringResource& fatal) {
    std::unique_ptr<Object> invoice = HostStartDocument<Object>(messages);
    ShowStarted(invoice.get(), messages, fatal);
    return invoice;
}

}  // namespace velonte
