#pragma once

#include "addon/dispatch/driver_pay_form.h"
#include "addon/invoicing/invoice_run.h"
#include "host/forms/view.h"

namespace velonte {

// Pays the drivers by purchase invoices: one for each driver, made out to the supplier behind his agent,
// with a line for each list's fee and once the agent's fixed amount. A driver whose agent is on the
// payroll is not paid this way.
class COrbFatturazioneDistinteDoc : public DriverPayDoc, public InvoiceRunForm {
public:
    COrbFatturazioneDistinteDoc() : InvoiceRunForm(static_cast<CBatchDoc&>(*this)) {}

    StringValue Fornitore;
    StringValue DescrizioneFornitore;

    std::string GetFincatoKey() const override { return "FatAcq"; }

    // The layout asks which invoice it prints.
    int FindReportFunction(const ReportRequest& request) const override;
    bool AnswerReportFunction(ReportRequest& request) override;

private:
    void SetUpDocument() override;
    void RunBatch() override;
};

class COrbFatturazioneDistinteView : public CMasterFormView {
public:
    COrbFatturazioneDistinteView();

private:
    void BuildControlLinks() override;
};

}  // namespace velonte
