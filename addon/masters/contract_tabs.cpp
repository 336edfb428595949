/*
 * Builds the contract form, its toolbar and its two grids, and reacts to what the clerk types in
 * them. Controls and columns are tied to the records held by the document, so the handlers read
 * the value just typed from the current row and write the values that follow from it into the same
 * row or its neighbours. Changes to a band go through the rules on zones, which keep each start
 * equal to the end above it; changes to a charge settle its amount against its percentage. A
 * doubtful entry is either reported and kept or reset, or refused by throwing.
 */
#include "addon/masters/contract_rules.h"
#include "addon/masters/contracts_form.h"
#include "addon/resources/contracts_dialog.h"

namespace velonte {
namespace {

constexpr StringResource ScaleMinimumOutOfBand{
    31131, "Il campo 'Minimo Scalare' deve essere compreso tra 1 e il valore campo 'A Q.tà'"};

// Adds the message without throwing, so the handler that calls it carries on and decides itself
// what becomes of the value typed.
void Report(CAbstractFormDoc& document, const StringResource& message) {
    document.Messages.AddMessage(std::string(message.text));
}

}  // namespace

COrbContrattiView::COrbContrattiView() : CMasterFormView(ContractsDialog()) {}

void COrbContrattiView::BuildControlLinks() {
    using namespace ids::contract;
    auto& document = Document<COrbContrattiDoc>();
    TOrbContratti& contract = document.Contract();
    // Money fields go through here to share the document's currency context; percentages, ratios
    // and days are linked without one.
    const auto amount = [&](int id, MoneyValue& value) {
        AddControlLink(id, value).AttachCurrencyContext(document.Currency);
    };
    AddControlLink(CodiceCliente, contract.CodiceCliente);
    AddControlLink(ClienteRagSoc, document.CustomerLink.Record.Name);
    // Qualified because `TipoContratto` alone is also the name of the enum of contract types.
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
    // By the day, and by the day and the unit of weight, so finer than the currency's cents.
    for (const auto& [id, price] :
         {std::pair{GiacGiornaliera, &contract.GiacGiornaliera}, {GiacPeso, &contract.GiacPeso}})
        AddControlLink(id, *price).AttachCurrencyContext(document.Currency).AsUnitPrice();
    AddControlLink(Divisa, contract.Divisa);
    AddControlLink(Merce, contract.Merce);
    AddControlLink(Imballo, contract.Imballo);
    AddControlLink(ImballoDescrizione, document.ImballoLink.Record.Description);
    AddTabManager<COrbContrattiTabber>(Tabs);
    OnMessage(ContractExistsMessage, &COrbContrattiView::OnContractExists);
}

// Takes nothing from the message itself: the type and customer shown are those in the contract at
// the moment it arrives.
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

// Only these three columns have consequences for other cells or a range to keep; the other columns
// need no handler here.
void COrbContrattiZoneTD::BuildControlLinks() {
    using namespace ids::contract_band;
    AddBodyEdit<COrbContrattiZoneBE>(Grid, Document<COrbContrattiDoc>().BandBinding);
    OnChanged(CodiceZona, &COrbContrattiZoneTD::OnCodiceZonaChanged);
    OnChanged(AQta, &COrbContrattiZoneTD::OnAQtaChanged);
    OnChanged(MinimoScalare, &COrbContrattiZoneTD::OnMinimoScalareChanged);
}

// A band of the zone just above continues it, and any other starts its zone from 0; the zone it leaves
// closes up behind it. A zone that stands apart from its other bands, or has a second band where one
// alone counts, is pointed out but left as typed.
void COrbContrattiZoneTD::OnCodiceZonaChanged() {
    auto& document = Document<COrbContrattiDoc>();
    DBTOrbContrattiZone& bands = document.BandBinding;
    TOrbContrattiZone* band = bands.CurrentRow();
    if (!band) return;
    // The index is needed as well as the row, since the zone's other bands are found by their
    // position relative to it.
    const int index = bands.CurrentIndex();
    band->Descrizione = document.ZoneLink.Record.Descrizione;
    // A band without a zone leaves none: the copies that "Duplica zona" leaves below it follow it into
    // the zone typed, as they stand.
    const std::string left = document.PreviousValue().FormatText();
    // The old zone is passed as text because the row already holds the new one. If the middle of
    // three A bands 0-50, 50-100 and 100-200 is moved to B, the last A band now starts at 50.
    if (!left.empty()) CloseUpAfter(bands.Rows(), static_cast<std::size_t>(index), left);

    // Counted while the copies below are still without a zone, so they do not weigh in the result.
    // Typing A under A, B gives 1, a split zone.
    bool repeated = SplitsOfZone(bands.Rows(), static_cast<std::size_t>(index)) > 0;
    if (index > 0 && bands.RowAt(index - 1).CodiceZona == band->CodiceZona) {
        const TOrbContrattiZone& above = bands.RowAt(index - 1);
        if (HasOneBandPerZone(document.Contract().TipoContratto)) {
            // Two adjacent bands of one zone are no split, so the count above misses them and a
            // type with one band per zone needs this case of its own.
            repeated = true;
        } else {
            // Under a band that ends at 100, this one starts at 100 and also takes its scale step
            // and lowest freight. The scale minimum is not carried over.
            band->DaQta = above.AQta;
            band->PassoScalare = above.PassoScalare;
            band->PrezzoMinimo = above.PrezzoMinimo;
        }
    } else {
        // This also covers a band set apart from the rest of its zone. Where quantities choose the
        // band, `CheckRowsTogether` then finds it unchained if the nearest band of its zone above
        // ends anywhere but at 0, and the clerk has to move or change it before saving.
        band->DaQta = 0;
    }
    // One message at most, whether the zone is split, repeated or both.
    if (repeated) Report(document, ZoneRepeated);
    // Comes last because the copies take this band's description and lowest freight, which the
    // steps above may just have changed.
    CompleteDuplicatedBands(bands.Rows(), static_cast<std::size_t>(index));
}

// The next band of the zone starts where this one now ends. Where the quantity chooses the band, a bound
// that would turn this band or the next one round is refused, and the old one stays; a next band whose
// own bound is still to be typed sets no limit.
void COrbContrattiZoneTD::OnAQtaChanged() {
    auto& document = Document<COrbContrattiDoc>();
    DBTOrbContrattiZone& binding = document.BandBinding;
    TOrbContrattiZone* band = binding.CurrentRow();
    if (!band) return;
    const std::span<TOrbContrattiZone> bands = binding.Rows();
    // Looks past bands of other zones, so the next band is found even where the zone is split.
    const auto below =
        BandOfZoneBelow(bands, static_cast<std::size_t>(binding.CurrentIndex()), band->CodiceZona.Get());
    TOrbContrattiZone* next = below ? &bands[*below] : nullptr;
    if (!HasOneBandPerZone(document.Contract().TipoContratto)) {
        // A blank bound below reads as no limit; otherwise a zone could not be filled in from the
        // top, each band being compared with one not yet typed.
        const TOrbContrattiZone* limit = next && !next->AQta.IsBlank() ? next : nullptr;
        // With this band at 0-50 and the next at 50-100, typing 100 is refused, since the next
        // band would be left empty. Typing 80 is accepted and the next becomes 80-100. A bound
        // equal to this band's own start is refused as well.
        if (band->AQta <= band->DaQta || (limit && band->AQta >= limit->AQta)) {
            throw Error(limit ? HostFormatText("Il campo 'A Q.tà' deve essere maggiore di %s e minore di %s, "
                                               "dove finisce la fascia seguente della stessa zona.",
                                               band->DaQta, limit->AQta)
                              : HostFormatText("Il campo 'A Q.tà' deve essere maggiore di %s, dove comincia "
                                               "la fascia.",
                                               band->DaQta));
        }
    }
    // Reached only once the bound has passed, so a next band that has its own bound still ends
    // beyond its new start. Types with one band per zone skip the test but not this step.
    if (next) next->DaQta = band->AQta;
}

void COrbContrattiZoneTD::OnMinimoScalareChanged() {
    auto& document = Document<COrbContrattiDoc>();
    TOrbContrattiZone* band = document.BandBinding.CurrentRow();
    if (!band) return;
    // The upper limit is the band's own end, and that end itself is allowed: with `AQta` at 100, a
    // minimum of 100 stays, while 101 is reported and set to 0.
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
    SetGuid("{564E40E1-96CC-4972-A5DE-51A9CA471A06}");
    // Returns the column so that each caller can go on to set its GUID and, for a price by the
    // unit, its finer precision.
    const auto price = [&](int titleId, int id, MoneyValue TOrbContrattiZone::*member) -> BodyEditColumn& {
        BodyEditColumn& column = AddColumn(Edit(HostLoadString(titleId), id), member);
        column.AttachCurrencyContext(document.Currency);
        return column;
    };
    // `OnCodiceZonaChanged` reads the zone's description from the record of this same link, so the
    // two must stay on one link.
    AddColumn(Edit(HostLoadString(title::CodiceZona), CodiceZona), &TOrbContrattiZone::CodiceZona)
        .SetGuid("{38A7D3B1-A14B-4b0c-9941-C3F69C13C8F0}")
        .SetLink(&document.ZoneLink);
    // Cannot be typed: the text follows the zone code.
    AddColumn(Static(HostLoadString(title::ZonaDescrizione), Descrizione).Width(25),
              &TOrbContrattiZone::Descrizione)
        .SetGuid("{B0A32D8F-6BF5-4bae-9A0A-D973F60A237A}");
    // An edit column, yet `LockBand` makes its cell read-only under every type; the value changes
    // only through the bands around it.
    AddColumn(Edit(HostLoadString(title::DaQta), DaQta), &TOrbContrattiZone::DaQta)
        .SetGuid("{40D07971-B27A-47ed-A46B-DF3CF27F16AA}");
    AddColumn(Edit(HostLoadString(title::AQta), AQta), &TOrbContrattiZone::AQta)
        .SetGuid("{788EE107-A2C1-4e36-8A7A-0B32318E25D1}");
    // Under most types a band's price and its forwarding are by the parcel, the kilogram or the metre, so
    // finer than the currency's cents.
    price(title::Prezzo, Prezzo, &TOrbContrattiZone::Prezzo)
        .SetGuid("{F4337090-57F1-41af-862A-01876513D3BF}")
        .AsUnitPrice();
    // Open only under PercentOfValue, the one type that locks the price.
    AddColumn(Edit(HostLoadString(title::ZonaPercentuale), Percentuale), &TOrbContrattiZone::Percentuale)
        .SetGuid("{E4C12813-573E-42bc-A846-76C34E638EB4}");
    AddColumn(Combo(HostLoadString(title::TipoInoltro), ids::contract_band::TipoInoltro),
              &TOrbContrattiZone::TipoInoltro)
        .SetGuid("{14156186-D5BD-43c5-BC5A-4BF29CB3921E}");
    price(title::PrezzoInoltro, PrezzoInoltro, &TOrbContrattiZone::PrezzoInoltro)
        .SetGuid("{3D1114C9-3DC8-4a7b-AA65-59E56FC74A8B}")
        .AsUnitPrice();
    AddColumn(Edit(HostLoadString(title::MinimoScalare), MinimoScalare), &TOrbContrattiZone::MinimoScalare)
        .SetGuid("{FEE2379E-5C3C-4895-A3A0-F11857B52D5E}");
    AddColumn(Edit(HostLoadString(title::PassoScalare), PassoScalare), &TOrbContrattiZone::PassoScalare)
        .SetGuid("{E68A11C1-EB0D-4cb5-AE16-3803B4079F6D}");
    // The lowest freight is a sum and not a price by the unit, so it is not marked as a unit price
    // like the two above.
    price(title::PrezzoMinimo, PrezzoMinimo, &TOrbContrattiZone::PrezzoMinimo)
        .SetGuid("{057AD381-07C7-4f51-B158-AE58D7DF1E41}");
    // Typed only under a subscription contract; `LockBand` keeps it locked for the rest.
    AddColumn(Edit(HostLoadString(title::ViaggiResAbb), ViaggiResAbb), &TOrbContrattiZone::ViaggiResAbb)
        .SetGuid("{FB48DEBD-7929-48b4-B8A5-BB724139CFC0}");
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
    // Without a current row there is nothing to fill in.
    if (!charge) return;
    const TOrbSpese& master = document.ChargeLink.Record;
    charge->CodiceSpesaDescrizione = master.Descrizione;
    // Replaces whatever figures the row had, so changing the code discards an amount or percentage
    // typed before it.
    charge->Importo = master.Importo;
    charge->Percentuale = master.Percentuale;
}

void COrbContrattiSpeseTD::KeepOneFigure(ChargeFigure typed) {
    TOrbContrattiSpese* charge = Document<COrbContrattiDoc>().ChargeBinding.CurrentRow();
    if (!charge) return;
    // The figure just typed is passed along because the two values alone do not show which came
    // last.
    const ChargeFigures kept = ChargeAmountOrPercentage({charge->Importo, charge->Percentuale}, typed);
    // Both are written back, as the rule may change the one that was not typed.
    charge->Importo = kept.amount;
    charge->Percentuale = kept.percentage;
}

void COrbContrattiSpeseBE::BuildColumns() {
    using namespace dialog;
    using namespace ids::contract_charge;
    namespace title = titles::contract;
    auto& document = OwnerPage().Document<COrbContrattiDoc>();
    SetGuid("{42AD6784-2B62-455c-AC0B-01D13CA990C8}");
    AddColumn(Edit(HostLoadString(title::CodiceSpesa), CodiceSpesa), &TOrbContrattiSpese::CodiceSpesa)
        .SetGuid("{36B4D047-644E-4ca7-A87A-644D35629547}")
        .SetLink(&document.ChargeLink)
        // The contract may name a charge before, or after, the table of charges does.
        .KeepUnknownCodes();
    AddColumn(Static(HostLoadString(title::CodiceSpesaDescrizione), CodiceSpesaDescrizione).Width(25),
              &TOrbContrattiSpese::CodiceSpesaDescrizione)
        .SetGuid("{66909C18-7931-4d41-8CE8-43BFD51F4735}");
    // The type has no handler: changing the code or the figures leaves it as chosen.
    AddColumn(Combo(HostLoadString(title::TipoSpesa), ids::contract_charge::TipoSpesa),
              &TOrbContrattiSpese::TipoSpesa)
        .SetGuid("{CB886533-813E-4efd-8980-F0797E6FD6DC}");
    AddColumn(Edit(HostLoadString(title::Importo), Importo), &TOrbContrattiSpese::Importo)
        .SetGuid("{93A58634-3FBD-401c-9E85-0038B2407844}")
        .AttachCurrencyContext(document.Currency);
    // Tied to the amount column through `KeepOneFigure`: typing in either one settles both cells
    // of the row.
    AddColumn(Edit(HostLoadString(title::SpesaPercentuale), Percentuale), &TOrbContrattiSpese::Percentuale)
        .SetGuid("{36BE0183-B1E8-44ad-860A-985BAF9CF7F3}");
}

}  // namespace velonte
