/*
 * Binds a driver's record to its dialog and keeps the currency of his pay filled in. Choosing an
 * agent replaces the currency with that of the agent's supplier; that path and a typed currency
 * both end in `KeepCurrency`, which fills a blank, looks the code up and passes it to the currency
 * context. Loading a record only passes the stored currency on, so a blank one stays blank until
 * the agent or the currency changes or the driver is saved.
 */
#include "addon/masters/drivers_form.h"

#include "addon/resources/drivers_dialog.h"
#include "host/erp/parties.h"

namespace velonte {

void COrbAutistiDoc::SetUpDocument() {
    SetTitle("Autisti");
    ReportName = "report\\Autisti.wrm";
    AttachMasterDBT(MasterBinding);
    TOrbAutisti& driver = MasterBinding.Record;
    AddHotLink(LineaLink, driver.CodiceLinea);
    AddHotLink(AgenteLink, driver.Agente);
    AddHotLink(DivisaLink, driver.Divisa);
    AddHotLink(CommessaLink, driver.Commessa);
    AddHotLink(CentroLink, driver.Centro);
    OnChanged(ids::driver::Agente, &COrbAutistiDoc::OnAgenteChanged);
    OnChanged(ids::driver::Divisa, &COrbAutistiDoc::KeepCurrency);
}

void COrbAutistiDoc::RefreshDerivedData() { FollowCurrency(); }

void COrbAutistiDoc::OnAgenteChanged() {
    TOrbAutisti& driver = MasterBinding.Record;
    // Read from the hot link's record, so the link must already have found the agent just typed
    // when this handler runs.
    const std::string& supplierCode = AgenteLink.Record.Supplier.Get();
    const auto supplier =
        supplierCode.empty() ? std::nullopt : PartyAccountFinder::Find(PartyKind::Supplier, supplierCode);
    // A currency typed before is overwritten even when no supplier is found. `KeepCurrency` has to
    // follow, to fill a blank and to bring the lookup and the context into line with the new code.
    driver.Divisa = supplier ? supplier->Currency.Get() : "";
    KeepCurrency();
}

// A currency left blank is the company's, and is written out: the conversion into euro reads a blank as
// the currency before the euro, and so meets one only in a driver stored before.
void COrbAutistiDoc::FillBlankCurrency() {
    StringValue& currency = MasterBinding.Record.Divisa;
    if (currency.IsBlank()) currency = CurrencyOrCompanys(CompanyCurrency);
}

void COrbAutistiDoc::KeepCurrency() {
    FillBlankCurrency();
    // Comes after the fill, so that the code looked up is the one that the record now holds.
    LookUp(MasterBinding.Record.Divisa);
    FollowCurrency();
}

// The change handlers do not run for a currency that nobody touched, so the fill is repeated here.
// It never refuses the save.
bool COrbAutistiDoc::PrepareSave() {
    FillBlankCurrency();
    return true;
}

void COrbAutistiDoc::FollowCurrency() { Currency.SetCurrency(MasterBinding.Record.Divisa); }

COrbAutistiView::COrbAutistiView() : CMasterFormView(DriversDialog()) {}

void COrbAutistiView::BuildControlLinks() {
    using namespace ids::driver;
    auto& document = Document<COrbAutistiDoc>();
    TOrbAutisti& driver = document.MasterBinding.Record;
    AddControlLink(Codice, driver.Codice);
    AddControlLink(Nome, driver.Nome);
    AddControlLink(CodiceLinea, driver.CodiceLinea);
    AddControlLink(LineaDescrizione, document.LineaLink.Record.Descrizione);
    AddControlLink(Agente, driver.Agente);
    AddControlLink(AgenteDescrizione, document.AgenteLink.Record.Description);
    AddControlLink(PercNolo, driver.PercNolo);
    // Paid by the kilometre or by the stop, so finer than the currency's cents.
    for (const auto& [id, amount] : {std::pair{ImportoKm, &driver.ImportoKm},
                                     {ImportoRitiro, &driver.ImportoRitiro},
                                     {ImportoConsegna, &driver.ImportoConsegna}}) {
        AddControlLink(id, *amount).AttachCurrencyContext(document.Currency).AsUnitPrice();
    }
    AddControlLink(Divisa, driver.Divisa);
    AddControlLink(Commessa, driver.Commessa);
    AddControlLink(CommessaDescrizione, document.CommessaLink.Record.Description);
    AddControlLink(Centro, driver.Centro);
    AddControlLink(CentroDescrizione, document.CentroLink.Record.Description);
}

}  // namespace velonte
