#pragma once

#include "addon/dispatch/driver_pay_form.h"
#include "host/forms/view.h"

namespace velonte {

// Pays the drivers by purchase invoices: one for each driver, made out to the supplier behind his agent,
// with a line for each list's fee and once the agent's fixed amount. A driver whose agent is on the
// payroll is not paid this way.
class COrbFatturazioneDistinteDoc : public DriverPayDoc {
public:
    // Prints the invoices and keeps nothing: no invoice, no stamp, no number.
    BoolValue FatturazioneDiProva;
    BoolValue Emesse;
    BoolValue Contabilizzate;
    BoolValue Stampate;

    StringValue Fornitore;
    StringValue DescrizioneFornitore;
    StringValue NumeroFattura;
    DateValue DataFattura;
    LongValue TotaleFattureGenerate;

    // The invoice being made or printed; 0 between two.
    int IdFatturaCorrente = 0;

    std::string GetFincatoKey() const override { return "FatAcq"; }

    // The layout asks which invoice it prints.
    int FindReportFunction(const ReportRequest& request) const override;
    bool AnswerReportFunction(ReportRequest& request) override;

private:
    void SetUpDocument() override;
    void RunBatch() override;

    void OnTrialRunClicked();
    void OnEmesseClicked();
};

class COrbFatturazioneDistinteView : public CMasterFormView {
public:
    COrbFatturazioneDistinteView();

private:
    void BuildControlLinks() override;
};

}  // namespace velonte
