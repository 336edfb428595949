#pragma once

#include "addon/dispatch/driver_pay_form.h"
#include "host/forms/view.h"

namespace velonte {

// Pays the drivers by commissions to their agents: one agents' movement for each driver, with a line for
// each list's fee and once the agent's fixed amount.
class COrbProvvigioniAutistiDoc : public DriverPayDoc {
public:
    StringValue AgenteCorrente;
    StringValue DescrizioneAgente;
    LongValue TotaleMovimentiGenerati;

    // The movement being made; 0 between two.
    int IdMovAgenteCorrente = 0;

private:
    void SetUpDocument() override;
    void RunBatch() override;
};

class COrbProvvigioniAutistiView : public CMasterFormView {
public:
    COrbProvvigioniAutistiView();

private:
    void BuildControlLinks() override;
};

}  // namespace velonte
