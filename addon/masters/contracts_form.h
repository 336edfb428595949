#pragma once

#include "addon/lookups/master_lookups.h"
#include "addon/masters/contract_bindings.h"
#include "addon/waybills/charge_rules.h"
#include "host/erp/currencies.h"
#include "host/erp/parties.h"
#include "host/forms/frame.h"

namespace velonte {

// Posted to the view when a new contract is given the type of one that its customer has already.
inline constexpr int ContractExistsMessage = 0x79A5;

// A customer's contract of one type: its terms, its bands by zone and its charges.
class COrbContrattiDoc : public CAbstractFormDoc {
public:
    DBTOrbContratti MasterBinding;
    DBTOrbContrattiSpese ChargeBinding;
    DBTOrbContrattiZone BandBinding;

    CustomerSupplierLink CustomerLink;
    CurrencyLink DivisaLink;
    HKLOrbSpese ChargeLink;
    HKLOrbZone ZoneLink;
    PackagingLink ImballoLink;

    // The contract's currency: its amounts show its decimals, and the increased prices are rounded to them.
    CurrencyContext Currency;

    TOrbContratti& Contract() { return MasterBinding.Record; }

private:
    void SetUpDocument() override;
    void RefreshDerivedData() override;
    bool PrepareSave() override;

    void OnClienteChanged();
    // Tells whether it was blank.
    bool FillBlankCurrency();
    void KeepCurrency();
    void OnTipoContrattoChanged();
    void OnProvAssBoundsChanged();
    void OnPercIACChanged() { tariffIncreasePending_ = true; }

    void OnCaricaContrattoStandard();
    void OnDuplicaZona();
    void OnEliminaZona();
    // Null when there is no current band, or it has no zone.
    const TOrbContrattiZone* CurrentZoneBand();

    void IncreaseTariffs();

    // Set when the clerk types the IAC percentage, and cleared by every record that the form loads.
    bool tariffIncreasePending_ = false;
};

class COrbContrattiView : public CMasterFormView {
public:
    COrbContrattiView();

private:
    void BuildControlLinks() override;
    void OnContractExists(int);
};

// With the contract's commands on a toolbar of their own.
class COrbContrattiFrame : public CMasterFrame {
    void CreateExtraToolbar(CFrameToolBar& toolbar) override;
};

class COrbContrattiTabber : public CTabManager {
public:
    using CTabManager::CTabManager;

private:
    void BuildTabs() override;
};

// The bands, where typing a zone or a bound chains each band to the one above it.
class COrbContrattiZoneTD : public CTabDialog {
public:
    COrbContrattiZoneTD();

private:
    void BuildControlLinks() override;
    void OnCodiceZonaChanged();
    void OnAQtaChanged();
    void OnMinimoScalareChanged();
};

class COrbContrattiZoneBE : public CBodyEdit {
public:
    using CBodyEdit::CBodyEdit;

private:
    void BuildColumns() override;
};

// The charges, which take their figures from the table of charges.
class COrbContrattiSpeseTD : public CTabDialog {
public:
    COrbContrattiSpeseTD();

private:
    void BuildControlLinks() override;
    void OnCodiceSpesaChanged();
    void OnImportoChanged() { KeepOneFigure(ChargeFigure::Amount); }
    void OnPercentualeChanged() { KeepOneFigure(ChargeFigure::Percentage); }
    void KeepOneFigure(ChargeFigure typed);
};

class COrbContrattiSpeseBE : public CBodyEdit {
public:
    using CBodyEdit::CBodyEdit;

private:
    void BuildColumns() override;
};

}  // namespace velonte
