#pragma once

#include "addon/lookups/master_lookups.h"
#include "host/erp/currencies.h"
#include "host/forms/document.h"
#include "host/forms/view.h"

namespace velonte {

class DBTOrbAutisti : public DBTMaster<TOrbAutisti> {
    void SetFindableFields() override { SetFindable(Record.Codice, Record.Nome, Record.Agente); }
};

// A driver, and what he is paid for the dispatch lists he drives.
class COrbAutistiDoc : public CAbstractFormDoc {
public:
    DBTOrbAutisti MasterBinding;
    HKLOrbLinee LineaLink;
    AgentLink AgenteLink;
    CurrencyLink DivisaLink;
    JobOrderLink CommessaLink;
    CostCentreLink CentroLink;
    // Always that of the driver's `Divisa`: his amounts take its decimals.
    CurrencyContext Currency;

private:
    void SetUpDocument() override;
    void RefreshDerivedData() override;
    bool PrepareSave() override;

    // He is paid in the currency of the agent's supplier.
    void OnAgenteChanged();
    void FillBlankCurrency();
    void KeepCurrency();
    void FollowCurrency();
};

class COrbAutistiView : public CMasterFormView {
public:
    COrbAutistiView();

private:
    void BuildControlLinks() override;
};

}  // namespace velonte
