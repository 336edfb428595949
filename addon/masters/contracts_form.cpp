#include "addon/masters/contracts_form.h"

#include <cmath>

#include "addon/masters/contract_rules.h"
#include "addon/resources/contracts_dialog.h"
#include "addon/tables/contract_queries.h"
#include "addon/waybills/unit_prices.h"

namespace velonte {
namespace {

constexpr StringResource ProvAssBoundsCrossed{31140,
                                              "Dati non validi nei campi 'Min Prov.Ass.' e 'Max Prov.Ass.'"};

}  // namespace

void COrbContrattiDoc::SetUpDocument() {
    using namespace ids::contract;
    SetTitle("Contratti");
    ReportName = "report\\Contratti.wrm";
    AttachMasterDBT(MasterBinding);
    MasterBinding.AttachSlave(ChargeBinding);
    MasterBinding.AttachSlave(BandBinding);

    CustomerLink.SetPartyKind(PartyKind::Customer);
    AddHotLink(CustomerLink, Contract().CodiceCliente);
    AddHotLink(DivisaLink, Contract().Divisa);
    AddHotLink(ImballoLink, Contract().Imballo);

    OnChanged(CodiceCliente, &COrbContrattiDoc::OnClienteChanged);
    OnChanged(Divisa, &COrbContrattiDoc::KeepCurrency);
    OnChanged(ids::contract::TipoContratto, &COrbContrattiDoc::OnTipoContrattoChanged);
    OnChanged(MinProvAss, &COrbContrattiDoc::OnProvAssBoundsChanged);
    OnChanged(MaxProvAss, &COrbContrattiDoc::OnProvAssBoundsChanged);
    OnChanged(PercIAC, &COrbContrattiDoc::OnPercIACChanged);

    OnCommand(CaricaContrattoStandard, &COrbContrattiDoc::OnCaricaContrattoStandard,
              [this] { return FormMode() == Mode::New; });
    OnCommand(DuplicaZona, &COrbContrattiDoc::OnDuplicaZona, [this] { return IsEditing(); });
    OnCommand(EliminaZona, &COrbContrattiDoc::OnEliminaZona, [this] { return IsEditing(); });
}

void COrbContrattiDoc::RefreshDerivedData() {
    Currency.SetCurrency(Contract().Divisa.Get());
    tariffIncreasePending_ = false;
}

// A contract is in its customer's currency unless the clerk says otherwise.
void COrbContrattiDoc::OnClienteChanged() {
    Contract().Divisa.Clear();
    KeepCurrency();
}

// A currency left blank is the customer's, and is written out: the conversion into euro reads a blank as
// the currency before the euro, and so meets one only in a contract stored before.
bool COrbContrattiDoc::FillBlankCurrency() {
    StringValue& currency = Contract().Divisa;
    if (!currency.IsBlank()) return false;
    currency = CustomerCurrency(Contract().CodiceCliente.Get());
    return true;
}

void COrbContrattiDoc::KeepCurrency() {
    FillBlankCurrency();
    LookUp(Contract().Divisa);
    Currency.SetCurrency(Contract().Divisa.Get());
}

// The type of a stored contract cannot change. A duplicate is only pointed out here: the save refuses it.
void COrbContrattiDoc::OnTipoContrattoChanged() {
    if (FormMode() != Mode::New) return;
    const TOrbContratti& contract = Contract();
    if (!contract.CodiceCliente.IsBlank() &&
        FindContract({contract.CodiceCliente.Get(), contract.TipoContratto})) {
        GetMasterView().PostMessage(ContractExistsMessage);
    }
    MasterBinding.LockFieldsForNew();
    BandBinding.LockBands();
}

// A bound of 0 is no bound.
void COrbContrattiDoc::OnProvAssBoundsChanged() {
    const TOrbContratti& contract = Contract();
    if (!contract.MinProvAss.IsBlank() && !contract.MaxProvAss.IsBlank() &&
        contract.MinProvAss > contract.MaxProvAss.Get()) {
        Messages.AddMessage(std::string(ProvAssBoundsCrossed.text));
    }
}

// The question comes before the save writes anything. The save goes on whatever the answer: on No the
// waybills charge the percentage as their IAC instead.
bool COrbContrattiDoc::PrepareSave() {
    if (FillBlankCurrency()) Currency.SetCurrency(Contract().Divisa.Get());
    if (tariffIncreasePending_ && !Contract().PercIAC.IsBlank()) IncreaseTariffs();
    return true;
}

void COrbContrattiDoc::IncreaseTariffs() {
    PercentValue& increase = Contract().PercIAC;
    const PercentValue magnitude(std::abs(increase.Get()));
    if (!HostConfirm(HostFormatText("Vuoi aumentare le tariffe di tutte le zone del %s%%?", magnitude)))
        return;
    const TipoContratto type = Contract().TipoContratto;
    for (TOrbContrattiZone& band : BandBinding.Rows()) {
        const auto raise = [&](MoneyValue& price, PriceKind kind) {
            price = RoundPrice(IncreasedTariff(price, increase), kind, Currency);
        };
        raise(band.Prezzo, KindOfBandPrice(type));
        raise(band.PrezzoInoltro, KindOfForwardingPrice(type, band.TipoInoltro));
        raise(band.PrezzoMinimo, PriceKind::Amount);
    }
    increase = 0;
}

}  // namespace velonte
