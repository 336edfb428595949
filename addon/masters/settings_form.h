#pragma once

#include "addon/tables/settings.h"
#include "host/erp/currencies.h"
#include "host/erp/parties.h"
#include "host/forms/document.h"
#include "host/forms/view.h"

namespace velonte {

// The one row of the settings. It has no key worth the name, so nothing is findable or locked.
class DBTOrbParametri : public DBTMaster<TOrbParametri> {
    bool IsKeyComplete() override { return true; }
};

// The module's settings. Every code names the row of a host master, shown beside it.
class COrbParametriDoc : public CAbstractFormDoc {
public:
    DBTOrbParametri MasterBinding;

    CustomerSupplierLink CliContrStdLink;
    CustomerSupplierLink CliOccasLink;
    ItemCodeLink NoloLink;
    ItemCodeLink NoloConcordatoLink;
    ItemLink AddGestLink;
    ItemLink DirFissoLink;
    ItemLink DirFissoFatturaLink;
    ItemLink IACLink;
    ItemLink ProvvigioniLink;
    ItemLink AddebitoRitiroLink;
    ItemLink AddebitoGiacenzaLink;
    ItemLink SpAnticipateLink;
    VatCodeLink CodiceIVAAnticipataLink;
    VatCodeLink CodiceIVABolloLink;
    ItemLink ProvvPassLink;
    StorageLink DepositoSedeLink;
    StockReasonLink CausaleRitiroLink;
    StockReasonLink CausaleConsegnaLink;
    AccountingTemplateLink ModelloIncassoLink;
    AccountingReasonLink CausaleIncassoLink;
    AccountLink ContoIncassoLink;
    AccountLink ContoContrassegnoLink;
    AccountLink ContoCTerziLink;
    AccountLink ContoUtiliCambiLink;
    AccountLink ContoPerditeCambiLink;
    ItemLink ImpFissoFattAcqLink;

    // The company's: the stamp duty and its threshold are amounts in it.
    CurrencyContext Currency;

    // There is one row to edit, and it is never deleted. Only a company that has lost it may start
    // another.
    bool CanAddRecord() const override { return !HasRecord(); }
    bool CanDeleteRecord() const override { return false; }

private:
    void SetUpDocument() override;
    // The priorities must be sound before the settings are saved.
    bool PrepareSave() override;
};

class COrbParametriView : public CMasterFormView {
public:
    COrbParametriView();

private:
    void BuildControlLinks() override;
};

}  // namespace velonte
