#pragma once

#include "addon/invoicing/document_cancellation.h"
#include "host/erp/invoice_records.h"
#include "host/forms/batch_document.h"
#include "host/forms/view.h"

// The three forms that undo what a run made: the customers' invoices of the waybills, and the drivers'
// purchase invoices and agents' movements of the dispatch lists. Each deletes its documents and makes
// their rows due again, without asking; see DocumentCancellation.
namespace velonte {

// The cancellation of the invoices of some kinds whose number, in the working year, lies in a range.
// Both bounds are included, and an empty one selects no numbered invoice. The invoices go from the
// highest number down, so that their numbers come back to the register's counter.
class InvoiceCancellationForm : public CBatchDoc {
public:
    DocumentNumberLink DallaFatturaLink;
    DocumentNumberLink AllaFatturaLink;

    StringValue DallaFattura;
    StringValue AllaFattura;

    // The progress: the last invoice deleted, and how many were.
    StringValue NumeroFattura;
    DateValue DataFattura;
    LongValue TotaleFattureAnnullate;

    // A purchase invoice that was posted or closed has to be undone by hand first.
    std::vector<DocumentToCancel> SelectInvoices(bool unpostedOnly) const;

    void ShowInvoice(const DocumentToCancel& invoice);

protected:
    InvoiceCancellationForm(const std::vector<InvoiceKind>& kinds, std::string_view title);

private:
    void SetUpDocument() override;

    std::vector<InvoiceKind> kinds_;
    std::string title_;
};

class COrbAnnullaFatturaDoc : public InvoiceCancellationForm {
public:
    COrbAnnullaFatturaDoc();

    // The last waybill made due again, and how many were.
    LongValue NumeroBolletta;
    DateValue DataBolletta;
    LongValue TotaleBolletteRiaperte;

private:
    void RunBatch() override;
};

class COrbAnnullaFatturaPassivaDoc : public InvoiceCancellationForm {
public:
    COrbAnnullaFatturaPassivaDoc();

    // The last dispatch list made due again, and how many were.
    LongValue NumeroDistinta;
    DateValue DataDistinta;
    LongValue TotaleDistinteRiaperte;

private:
    void RunBatch() override;
};

// Deletes the agents' movements dated in a period that dispatch lists refer to, and clears the lists'
// reference. A movement that no list refers to was not made from lists, and stays.
class COrbAnnullaProvvigioniDoc : public CBatchDoc {
public:
    DateValue DallaData;
    DateValue AllaData;

    // The progress: the last movement deleted, the last list made due again, and how many of each.
    StringValue CodiceAgente;
    DateValue DataMovimento;
    LongValue TotaleMovimentiAnnullati;
    LongValue NumeroDistinta;
    DateValue DataDistinta;
    LongValue TotaleDistinteRiaperte;

private:
    void SetUpDocument() override;
    void InitDefaults() override;
    void RunBatch() override;
};

class COrbAnnullaFatturaView : public CMasterFormView {
public:
    COrbAnnullaFatturaView();

private:
    void BuildControlLinks() override;
};

class COrbAnnullaFatturaPassivaView : public CMasterFormView {
public:
    COrbAnnullaFatturaPassivaView();

private:
    void BuildControlLinks() override;
};

class COrbAnnullaProvvigioniView : public CMasterFormView {
public:
    COrbAnnullaProvvigioniView();

private:
    void BuildControlLinks() override;
};

}  // namespace velonte
