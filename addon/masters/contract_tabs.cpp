#include "addon/masters/contract_rules.h"
#include "addon/masters/contracts_form.h"
#include "addon/resources/contracts_dialog.h"

namespace velonte {
namespace {

constexpr StringResource UpperBoundBelowLower{
    31130, "Il campo 'A Q.tà' non può essere inferiore al campo 'Da Q.tà'"};
constexpr StringResource ScaleMinimumOutOfBand{
    31131, "Il campo 'Minimo Scalare' deve essere compreso tra 1 e il valore campo 'A Q.tà'"};
constexpr StringResource ZoneRepeated{31132, "La zona indicata è già stata inserita nel contratto."};

void Report(CAbstractFormDoc& document, const StringResource& message) {
    document.Messages.AddMessage(std::string(message.text));
}

}  // namespace

COrbContrattiView::COrbContrattiView() : CMasterFormView(ContractsDialog()) {}

void COrbContrattiView::BuildControlLinks() {
    using namespace ids::contract;
    auto& document = Document<COrbContrattiDoc>();
    TOrbContratti& contract = document.Contract();
    const auto amount = [&](int id, MoneyValue& value) {
        AddControlLink(id, value).AttachCurrencyContext(document.Currency);
    };
    AddControlLink(CodiceCliente, contract.CodiceCliente);
    AddControlLink(ClienteRagSoc, document.CustomerLink.Record.Name);
    AddControlLink(ids::contract::TipoContratto, contract.TipoContratto);
    AddControlLink(Descrizione, contract.Descrizione);
    AddControlLink(UnMis, contract.UnMis);
    AddControlLink(ids::contract::RapportoKG, contract.RapportoKG);
    AddControlLink(RapportoPesoVolume, contract.RapportoPesoVolume);
    AddControlLink(RapportoPesoSuperficie, contract.RapportoPesoSuperficie);
    AddControlLink(RapportoPesoMetri, contract.RapportoPesoMetri);
    amount(DirittoFisso, contract.DirittoFisso);
    amount(DirittoFissoFattura, contract.DirittoFissoFattura);
    AddControlLink(PercIAC, contract.PercIAC);
    AddControlLink(PercProvAss, contract.PercProvAss);
    amount(MinProvAss, contract.MinProvAss);
    amount(MaxProvAss, contract.MaxProvAss);
    amount(FissoGiacenza, contract.FissoGiacenza);
    AddControlLink(GGFranchiGiac, contract.GGFranchiGiac);
    amount(GiacGiornaliera, contract.GiacGiornaliera);
    amount(GiacPeso, contract.GiacPeso);
    AddControlLink(Divisa, contract.Divisa);
    AddControlLink(Merce, contract.Merce);
    AddControlLink(Imballo, contract.Imballo);
    AddControlLink(ImballoDescrizione, document.ImballoLink.Record.Description);
    AddTabManager<COrbContrattiTabber>(Tabs);
    OnMessage(ContractExistsMessage, &COrbContrattiView::OnContractExists);
}

void COrbContrattiView::OnContractExists(int) {
    const TOrbContratti& contract = Document<COrbContrattiDoc>().Contract();
    HostMessageBox(HostFormatText("Il contratto '%s' per il cliente '%s' esiste già!", contract.TipoContratto,
                                  contract.CodiceCliente));
}

void COrbContrattiFrame::CreateExtraToolbar(CFrameToolBar& toolbar) {
    using namespace ids::contract;
    toolbar.AddButton({CaricaContrattoStandard, "Carica il contratto standard\nCarica contratto standard"},
                      Icon::Load);
    toolbar.AddSeparator();
    toolbar.AddButton({DuplicaZona, "Duplica i dati della zona corrente\nDuplica zona"}, Icon::Copy);
    toolbar.AddButton({EliminaZona, "Elimina i dati della zona corrente\nElimina zona"}, Icon::Remove);
}

void COrbContrattiTabber::BuildTabs() {
    AddTab<COrbContrattiZoneTD>("{44CE2C45-6147-4707-8892-80DAAC332A0F}");
    AddTab<COrbContrattiSpeseTD>("{D0548BA7-9A0F-4ed5-95C7-8B861D4EB5FC}");
}

COrbContrattiZoneTD::COrbContrattiZoneTD() : CTabDialog(ContractBandsDialog()) {}

void COrbContrattiZoneTD::BuildControlLinks() {
    using namespace ids::contract_band;
    AddBodyEdit<COrbContrattiZoneBE>(Grid, Document<COrbContrattiDoc>().BandBinding);
    OnChanged(CodiceZona, &COrbContrattiZoneTD::OnCodiceZonaChanged);
    OnChanged(AQta, &COrbContrattiZoneTD::OnAQtaChanged);
    OnChanged(MinimoScalare, &COrbContrattiZoneTD::OnMinimoScalareChanged);
}

// A band of the zone just above continues it. A zone that stands apart from its other bands, or has a
// second band where one alone counts, is pointed out but left as typed.
void COrbContrattiZoneTD::OnCodiceZonaChanged() {
    auto& document = Document<COrbContrattiDoc>();
    DBTOrbContrattiZone& bands = document.BandBinding;
    TOrbContrattiZone* band = bands.CurrentRow();
    if (!band) return;
    const int index = bands.CurrentIndex();
    band->Descrizione = document.ZoneLink.Record.Descrizione;

    bool repeated = SplitsOfZone(bands.Rows(), static_cast<std::size_t>(index)) > 0;
    if (index > 0 && bands.RowAt(index - 1).CodiceZona == band->CodiceZona) {
        const TOrbContrattiZone& above = bands.RowAt(index - 1);
        if (HasOneBandPerZone(document.Contract().TipoContratto)) {
            repeated = true;
        } else {
            band->DaQta = above.AQta;
            band->PassoScalare = above.PassoScalare;
            band->PrezzoMinimo = above.PrezzoMinimo;
        }
    }
    if (repeated) Report(document, ZoneRepeated);
    CompleteDuplicatedBands(bands.Rows(), static_cast<std::size_t>(index));
}

// The next band of the zone starts where this one now ends.
void COrbContrattiZoneTD::OnAQtaChanged() {
    auto& document = Document<COrbContrattiDoc>();
    DBTOrbContrattiZone& bands = document.BandBinding;
    TOrbContrattiZone* band = bands.CurrentRow();
    if (!band) return;
    if (band->AQta < band->DaQta.Get()) {
        Report(document, UpperBoundBelowLower);
        band->AQta = 0;
        return;
    }
    const int next = bands.CurrentIndex() + 1;
    if (next < bands.RowCount() && bands.RowAt(next).CodiceZona == band->CodiceZona) {
        bands.RowAt(next).DaQta = band->AQta;
    }
}

void COrbContrattiZoneTD::OnMinimoScalareChanged() {
    auto& document = Document<COrbContrattiDoc>();
    TOrbContrattiZone* band = document.BandBinding.CurrentRow();
    if (!band) return;
    if (band->MinimoScalare <= 0 || band->MinimoScalare > band->AQta.Get()) {
        Report(document, ScaleMinimumOutOfBand);
        band->MinimoScalare = 0;
    }
}

void COrbContrattiZoneBE::BuildColumns() {
    using namespace dialog;
    using namespace ids::contract_band;
    namespace title = titles::contract;
    auto& document = OwnerPage().Document<COrbContrattiDoc>();
    const auto price = [&](int titleId, int id, MoneyValue TOrbContrattiZone::*member) {
        AddColumn(Edit(HostLoadString(titleId), id), member).AttachCurrencyContext(document.Currency);
    };
    AddColumn(Edit(HostLoadString(title::CodiceZona), CodiceZona), &TOrbContrattiZone::CodiceZona)
        .SetLink(&document.ZoneLink);
    AddColumn(Static(HostLoadString(title::ZonaDescrizione), Descrizione).Width(25),
              &TOrbContrattiZone::Descrizione);
    AddColumn(Edit(HostLoadString(title::DaQta), DaQta), &TOrbContrattiZone::DaQta);
    AddColumn(Edit(HostLoadString(title::AQta), AQta), &TOrbContrattiZone::AQta);
    price(title::Prezzo, Prezzo, &TOrbContrattiZone::Prezzo);
    AddColumn(Edit(HostLoadString(title::ZonaPercentuale), Percentuale), &TOrbContrattiZone::Percentuale);
    AddColumn(Combo(HostLoadString(title::TipoInoltro), ids::contract_band::TipoInoltro),
              &TOrbContrattiZone::TipoInoltro);
    price(title::PrezzoInoltro, PrezzoInoltro, &TOrbContrattiZone::PrezzoInoltro);
    AddColumn(Edit(HostLoadString(title::MinimoScalare), MinimoScalare), &TOrbContrattiZone::MinimoScalare);
    AddColumn(Edit(HostLoadString(title::PassoScalare), PassoScalare), &TOrbContrattiZone::PassoScalare);
    price(title::PrezzoMinimo, PrezzoMinimo, &TOrbContrattiZone::PrezzoMinimo);
    AddColumn(Edit(HostLoadString(title::ViaggiResAbb), ViaggiResAbb), &TOrbContrattiZone::ViaggiResAbb);
}

COrbContrattiSpeseTD::COrbContrattiSpeseTD() : CTabDialog(ContractChargesDialog()) {}

void COrbContrattiSpeseTD::BuildControlLinks() {
    using namespace ids::contract_charge;
    AddBodyEdit<COrbContrattiSpeseBE>(Grid, Document<COrbContrattiDoc>().ChargeBinding);
    OnChanged(CodiceSpesa, &COrbContrattiSpeseTD::OnCodiceSpesaChanged);
    OnChanged(Importo, &COrbContrattiSpeseTD::OnImportoChanged);
    OnChanged(Percentuale, &COrbContrattiSpeseTD::OnPercentualeChanged);
}

// The contract's figures start from those of the table of charges.
void COrbContrattiSpeseTD::OnCodiceSpesaChanged() {
    auto& document = Document<COrbContrattiDoc>();
    TOrbContrattiSpese* charge = document.ChargeBinding.CurrentRow();
    if (!charge) return;
    const TOrbSpese& master = document.ChargeLink.Record;
    charge->CodiceSpesaDescrizione = master.Descrizione;
    charge->Importo = master.Importo;
    charge->Percentuale = master.Percentuale;
}

void COrbContrattiSpeseTD::KeepOneFigure(ChargeFigure typed) {
    TOrbContrattiSpese* charge = Document<COrbContrattiDoc>().ChargeBinding.CurrentRow();
    if (!charge) return;
    const ChargeFigures kept = ChargeAmountOrPercentage({charge->Importo, charge->Percentuale}, typed);
    charge->Importo = kept.amount;
    charge->Percentuale = kept.percentage;
}

void COrbContrattiSpeseBE::BuildColumns() {
    using namespace dialog;
    using namespace ids::contract_charge;
    namespace title = titles::contract;
    auto& document = OwnerPage().Document<COrbContrattiDoc>();
    AddColumn(Edit(HostLoadString(title::CodiceSpesa), CodiceSpesa), &TOrbContrattiSpese::CodiceSpesa)
        .SetLink(&document.ChargeLink);
    AddColumn(Static(HostLoadString(title::CodiceSpesaDescrizione), CodiceSpesaDescrizione).Width(25),
              &TOrbContrattiSpese::CodiceSpesaDescrizione);
    AddColumn(Combo(HostLoadString(title::TipoSpesa), ids::contract_charge::TipoSpesa),
              &TOrbContrattiSpese::TipoSpesa);
    AddColumn(Edit(HostLoadString(title::Importo), Importo), &TOrbContrattiSpese::Importo)
        .AttachCurrencyContext(document.Currency);
    AddColumn(Edit(HostLoadString(title::SpesaPercentuale), Percentuale), &TOrbContrattiSpese::Percentuale);
}

}  // namespace velonte
