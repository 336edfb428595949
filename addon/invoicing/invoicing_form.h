#pragma once

#include "addon/controls/range_selection.h"
#include "addon/invoicing/invoice_print.h"
#include "addon/invoicing/invoice_run.h"
#include "addon/lookups/document_lookups.h"
#include "host/erp/parties.h"
#include "host/forms/batch_document.h"
#include "host/forms/view.h"

namespace velonte {

// Invoices the issued delivery waybills that are due to their customers: one invoice for each run of
// waybills with the same customer, currency and the keys that the clerk does not group over. The form
// also answers the invoice layout's questions about the invoice being printed.
class COrbFatturazioneBolletteDoc : public CBatchDoc, public InvoiceRunForm {
public:
    COrbFatturazioneBolletteDoc() : InvoiceRunForm(static_cast<CBatchDoc&>(*this)) {}

    CustomerSupplierLink ClienteDaLink;
    CustomerSupplierLink ClienteALink;
    HKLOrbBollette BollettaDaLink;
    HKLOrbBollette BollettaALink;

    // The selection. Both bounds of a range are included.
    DateValue DallaData;
    DateValue AllaData;
    BoolValue SelezioneClienti;
    StringValue ClienteDa;
    StringValue ClienteA;
    BoolValue SelezioneBollette;
    LongValue BollettaDa;
    LongValue BollettaA;

    // A ticked grouping puts waybills that differ in that key on one invoice.
    BoolValue RaggruppamentoBollettari;
    BoolValue RaggruppamentoPorti;
    BoolValue RaggruppamentoLinee;
    BoolValue RaggruppamentoAutomezzi;
    BoolValue RaggruppamentoCodiciIVA;
    // Waybills of goods in storage are invoiced too.
    BoolValue FatturaBolletteGiacenti;
    // A line for each amount of each waybill; else one summary line for each VAT code.
    BoolValue DettaglioBollette;
    BoolValue Anteprima;

    // The progress of the run, beside that of the invoice. At its end the totals count what was done.
    StringValue ClienteCorrente;
    StringValue DescriClienteCorrente;
    StringValue NumeroBolletta;
    DateValue DataBolletta;
    LongValue TotaleBolletteFatturate;

    std::string GetFincatoKey() const override { return "FatImm"; }

    // The invoice layout's functions, about the invoice IdFatturaCorrente and its customer.
    int FindReportFunction(const ReportRequest& request) const override {
        return InvoicePrintFunctions::Find(request);
    }
    bool AnswerReportFunction(ReportRequest& request) override {
        return printFunctions_.Answer(request, IdFatturaCorrente, ClienteCorrente.Get());
    }

    // Prints the invoice IdFatturaCorrente, in the preview if so asked.
    void PrintInvoice();

private:
    void SetUpDocument() override;
    void InitDefaults() override;
    void ApplyFieldStates() override;
    void RunBatch() override;

    RangeSelection Customers() { return {SelezioneClienti, ClienteDa, ClienteA}; }
    RangeSelection Waybills() { return {SelezioneBollette, BollettaDa, BollettaA}; }

    // The selection as the clerk left it, or the messages that say what it lacks.
    bool CheckSelection();

    InvoicePrintFunctions printFunctions_;
};

class COrbFatturazioneBolletteView : public CMasterFormView {
public:
    COrbFatturazioneBolletteView();

private:
    void BuildControlLinks() override;
};

}  // namespace velonte
