#include "addon/masters/contracts_form.h"
#include "addon/tables/contract_queries.h"
#include "addon/tables/settings.h"
#include "host/forms/working_date.h"

namespace velonte {
namespace {

constexpr StringResource LoadStandardQuestion{
    31133, "Confermi il caricamento del contratto standard: '%s', tipo: '%s'?"};
constexpr StringResource DeleteZoneQuestion{31134, "Confermi l'eliminazione della zona: %s - %s?"};
constexpr StringResource DuplicateZoneQuestion{31135, "Confermi la duplicazione della zona: %s - %s?"};

using Conversion = std::function<double(double)>;

// What a band prices, whatever its zone. The percentage and the trips travel too, or a percentage or
// subscription contract would lose them.
void CopyBandTerms(const TOrbContrattiZone& from, TOrbContrattiZone& to, const Conversion& convert) {
    to.DaQta = from.DaQta;
    to.AQta = from.AQta;
    to.Prezzo = convert(from.Prezzo);
    to.Percentuale = from.Percentuale;
    to.TipoInoltro = from.TipoInoltro;
    to.PrezzoInoltro = convert(from.PrezzoInoltro);
    to.MinimoScalare = from.MinimoScalare;
    to.PassoScalare = from.PassoScalare;
    to.PrezzoMinimo = convert(from.PrezzoMinimo);
    to.ViaggiResAbb = from.ViaggiResAbb;
}

void CopyTerms(const TOrbContratti& from, TOrbContratti& to, const Conversion& convert) {
    to.DirittoFisso = convert(from.DirittoFisso);
    to.DirittoFissoFattura = convert(from.DirittoFissoFattura);
    to.FissoGiacenza = convert(from.FissoGiacenza);
    to.GGFranchiGiac = from.GGFranchiGiac;
    to.GiacGiornaliera = convert(from.GiacGiornaliera);
    to.GiacPeso = convert(from.GiacPeso);
    to.MaxProvAss = convert(from.MaxProvAss);
    to.MinProvAss = convert(from.MinProvAss);
    to.PercProvAss = from.PercProvAss;
    to.PercIAC = from.PercIAC;
    to.UnMis = from.UnMis;
    to.Merce = from.Merce;
    to.Imballo = from.Imballo;
    to.RapportoKG = from.RapportoKG;
    to.RapportoPesoVolume = from.RapportoPesoVolume;
    to.RapportoPesoSuperficie = from.RapportoPesoSuperficie;
    to.RapportoPesoMetri = from.RapportoPesoMetri;
}

}  // namespace

// The standard customer's contract of the same type becomes the new contract's terms, bands and
// charges, in the new contract's currency; its customer, description and currency stay. The IAC
// percentage comes too, but only one that the clerk types raises the prices at save.
void COrbContrattiDoc::OnCaricaContrattoStandard() {
    TOrbContratti& contract = Contract();
    const ContractKey key{ReadSettings().CliContrStd.Get(), contract.TipoContratto};
    const auto standard = key.customer.empty() ? std::nullopt : FindContract(key);
    if (!standard) return;
    if (!HostConfirm(HostLoadString(LoadStandardQuestion, key.customer, contract.TipoContratto))) return;

    const CurrencyContext conversion(contract.Divisa.Get(), standard->Divisa.Get());
    const DateValue date(GetWorkingDate());
    const Conversion convert = [&](double amount) { return conversion.Convert(amount, date); };
    // An amount that cannot be converted, for want of a rate, leaves the contract as it was.
    const Checkpoint restore = MasterBinding.MakeCheckpoint();
    try {
        CopyTerms(*standard, contract, convert);
        ChargeBinding.RemoveAllRows();
        for (const TOrbContrattiSpese& source : ChargesOf(key)) {
            TOrbContrattiSpese& charge = ChargeBinding.AddRow();
            charge.CodiceSpesa = source.CodiceSpesa;
            charge.Importo = convert(source.Importo);
            charge.Percentuale = source.Percentuale;
            charge.TipoSpesa = source.TipoSpesa;
            DescribeCharge(charge);
        }
        BandBinding.RemoveAllRows();
        for (const TOrbContrattiZone& source : DetailsOf<TOrbContrattiZone>(*standard)) {
            TOrbContrattiZone& band = BandBinding.AddRow();
            band.CodiceZona = source.CodiceZona;
            band.Descrizione = source.Descrizione;
            CopyBandTerms(source, band, convert);
        }
    } catch (...) {
        restore();
        throw;
    }
    SetModifiedFlag();
}

const TOrbContrattiZone* COrbContrattiDoc::CurrentZoneBand() {
    const TOrbContrattiZone* band = BandBinding.CurrentRow();
    return band && !band->CodiceZona.IsBlank() ? band : nullptr;
}

// The copies come at the end, without a zone: the zone typed into the first of them goes to all.
void COrbContrattiDoc::OnDuplicaZona() {
    const TOrbContrattiZone* current = CurrentZoneBand();
    if (!current) return;
    if (!HostConfirm(HostLoadString(DuplicateZoneQuestion, current->CodiceZona, current->Descrizione)))
        return;
    const std::string zone = current->CodiceZona.Get();
    const int bands = BandBinding.RowCount();
    for (int index = 0; index < bands; ++index) {
        if (BandBinding.RowAt(index).CodiceZona != zone) continue;
        const TOrbContrattiZone source = BandBinding.RowAt(index);
        CopyBandTerms(source, BandBinding.AddRow(), [](double amount) { return amount; });
    }
    SetModifiedFlag();
}

// Every band of the zone, wherever it stands.
void COrbContrattiDoc::OnEliminaZona() {
    const TOrbContrattiZone* current = CurrentZoneBand();
    if (!current) return;
    if (!HostConfirm(HostLoadString(DeleteZoneQuestion, current->CodiceZona, current->Descrizione),
                     BoxType::StopYesNoDefaultNo))
        return;
    const std::string zone = current->CodiceZona.Get();
    for (int index = 0; index < BandBinding.RowCount();) {
        if (BandBinding.RowAt(index).CodiceZona == zone) {
            BandBinding.DeleteRow(index);
        } else {
            ++index;
        }
    }
    SetModifiedFlag();
}

}  // namespace velonte
