/*
 * Binds the header controls of a waybill to its record and to the linked records that the document
 * holds, then answers three messages about it. Each handler reads the document's present state,
 * puts a message or a question to the clerk and writes the outcome back through the document,
 * which refreshes or reprices. PendingValue is shared between handlers: it holds a zone for one
 * message and the former item of a parcel for another, so its meaning depends on which message is
 * being handled.
 */
#include "addon/waybills/waybill_form.h"

#include <algorithm>

#include "addon/controls/town_combo.h"
#include "addon/resources/waybill_dialog.h"
#include "addon/tables/charge.h"
#include "addon/waybills/contracts.h"
#include "addon/waybills/waybill_document.h"
#include "addon/waybills/waybill_tabs.h"

namespace velonte {

COrbBolletteView::COrbBolletteView() : CMasterFormView(WaybillDialog()) {}

// One layout serves pickups and deliveries. Each control is linked in both cases, and the ones
// wrapped in deliveryOnly are then hidden on a pickup, so their fields stay bound to the record
// even when nobody sees them.
void COrbBolletteView::BuildControlLinks() {
    using namespace ids::waybill;
    auto& document = Document<COrbBolletteDoc>();
    TOrbBollette& waybill = document.Waybill();
    const auto deliveryOnly = [&](BoundControl& control) { control.Show(!document.IsPickup); };

    AddControlLink(Anno, waybill.Anno);
    AddControlLink(IdBolletta, waybill.IdBolletta);
    AddControlLink(Data, waybill.Data);
    AddControlLink(Porto, waybill.Porto);
    deliveryOnly(AddControlLink(Bollettario, waybill.Bollettario));
    deliveryOnly(AddControlLink(SegueFattura, waybill.SegueFattura));
    deliveryOnly(AddControlLink(RegistroIVA, waybill.RegistroIVA));
    deliveryOnly(AddControlLink(Numero, waybill.Numero));
    AddControlLink(CodiceCliente, waybill.CodiceCliente);
    // The name comes from the customer record last looked up, not from a field of the waybill. The
    // descriptions of line, vehicle and packing below are bound in the same way, so they change
    // when their link is looked up again.
    AddControlLink(ClienteRagSoc, document.ClienteLink.Record.Name);
    AddControlLink(PartitaIVA, waybill.PartitaIVA);
    AddControlLink(ids::waybill::TipoContratto, waybill.TipoContratto);
    AddControlLink(Zona, waybill.Zona);
    AddControlLink(DescriZona, waybill.DescriZona);
    AddControlLink(CodiceLinea, waybill.CodiceLinea);
    AddControlLink(LineaDescrizione, document.LineaLink.Record.Descrizione);
    AddControlLink(TargaAutomezzo, waybill.TargaAutomezzo);
    AddControlLink(AutomezzoDescrizione, document.AutomezzoLink.Record.Descrizione);

    AddControlLink(MittCodice, waybill.MittCodice);
    AddControlLink(MittSede, waybill.MittSede);
    AddControlLink(MittRagSoc, waybill.MittRagSoc);
    AddControlLink(MittIndirizzo, waybill.MittIndirizzo);
    AddControlLink<COrbPaesiComboBox>(MittCitta, waybill.MittCitta);
    AddControlLink(MittCAP, waybill.MittCAP);
    AddControlLink(MittProvincia, waybill.MittProvincia);
    AddControlLink(DestCodice, waybill.DestCodice);
    AddControlLink(DestSede, waybill.DestSede);
    AddControlLink(DestRagSoc, waybill.DestRagSoc);
    AddControlLink(DestIndirizzo, waybill.DestIndirizzo);
    AddControlLink<COrbPaesiComboBox>(DestCitta, waybill.DestCitta);
    AddControlLink(DestCAP, waybill.DestCAP);
    AddControlLink(DestProvincia, waybill.DestProvincia);

    AddControlLink(Nota, waybill.Nota);
    AddControlLink(Destinazione, waybill.Destinazione);
    AddControlLink(Merce, waybill.Merce);
    AddControlLink(VsRif, waybill.VsRif);
    deliveryOnly(AddControlLink(ChiusoIl, waybill.ChiusoIl));
    deliveryOnly(AddControlLink(ConsPrevista, waybill.ConsPrevista));
    AddControlLink(NumeroColli, waybill.NumeroColli);
    AddControlLink(Peso, waybill.Peso);
    AddControlLink(Volume, waybill.Volume);
    AddControlLink(Superficie, waybill.Superficie);
    AddControlLink(Metri, waybill.Metri);
    // Two fields share this control: the taxable weight and its automatic flag. Hiding the control
    // on a pickup therefore takes both out of the clerk's reach.
    deliveryOnly(AddControlLink(PesoTassato, waybill.PesoTassato).BindAutoFlag(waybill.PesoTassatoAuto));
    deliveryOnly(AddControlLink(TariffaConcordata, waybill.TariffaConcordata));
    // Tariffa and Valore share the document's currency context, so one SetCurrency, as the load
    // functions call it, serves both. Only Tariffa is marked as a unit price.
    deliveryOnly(AddControlLink(Tariffa, waybill.Tariffa)
                     .AttachCurrencyContext(document.WaybillCurrency)
                     .AsUnitPrice());
    AddControlLink(Valore, waybill.Valore).AttachCurrencyContext(document.WaybillCurrency);
    AddControlLink(ContrattoStandard, waybill.ContrattoStandard);
    AddControlLink(Deposito, waybill.Deposito);
    AddControlLink(Imballo, waybill.Imballo);
    AddControlLink(ImballoDescrizione, document.ImballoLink.Record.Description);
    AddTabManager<COrbBolletteTabber>(WaybillTabs);

    // The int that comes with a message has a use only for the parcel message, where it is the row
    // index.
    OnMessage(ZoneReplacedMessage, &COrbBolletteView::OnZoneReplaced);
    OnMessage(ParcelArticleChangedMessage, &COrbBolletteView::OnParcelArticleChanged);
    OnMessage(AskContractChargesMessage, &COrbBolletteView::OnAskContractCharges);
}

// The zone that the contract lacked is replaced by the zone above it that the contract prices, which
// the document found.
void COrbBolletteView::OnZoneReplaced(int /*unused*/) {
    auto& document = Document<COrbBolletteDoc>();
    TOrbBollette& waybill = document.Waybill();
    waybill.Zona = document.PendingValue;
    // The link has to be looked up for the new code before ApplyZone runs; LoadZone keeps the same
    // order of assign, look up, apply.
    document.LookUp(waybill.Zona);
    HostMessageBox(
        "La zona indicata non esiste nel contratto specificato. E' stata sostituita con la zona di "
        "appartenenza '" +
        waybill.Zona.Get() + "'");
    // Applied last, so the clerk has read why the zone changed before its effects follow.
    document.ApplyZone();
}

// The item that one parcel was given may well be that of all: the clerk is offered to give it to every
// parcel that had the same item as this one before, or none.
void COrbBolletteView::OnParcelArticleChanged(int row) {
    auto& document = Document<COrbBolletteDoc>();
    const std::span<TOrbBolletteColli> parcels = document.ParcelsBinding.Rows();
    // The row is signed and may no longer exist. A negative one must be turned away before the
    // cast below, which would make a huge index of it.
    if (row < 0 || row >= std::ssize(parcels)) return;
    const std::string chosen = parcels[static_cast<std::size_t>(row)].Articolo.Get();
    // Both codes are copies, so neither the question nor the assignments below can alter what is
    // compared.
    const std::string previous = document.PendingValue;
    const std::string question =
        previous.empty()
            ? HostFormatText("Vuoi assegnare l'articolo '%s' a tutti i colli?", chosen)
            : HostFormatText("Vuoi sostituire l'articolo '%s' con l'articolo '%s' per tutti i colli?",
                             previous, chosen);
    if (HostConfirm(question)) {
        // The changed row already holds the new item, so only the others can still match. With
        // rows A, A, B and the first changed to C, the loop meets C, A, B and leaves C, C, B. With
        // a blank former item, the blank rows are filled and the rest keep theirs.
        for (TOrbBolletteColli& parcel : parcels) {
            if (parcel.Articolo == previous) parcel.Articolo = chosen;
        }
    }
    document.RefreshControls();
}

// Each charge of the contract that is put on a delivery on request is asked about, in the contract's
// order. A charge unknown to the table of charges is asked about all the same. One that the delivery
// bears already is not: a delivery loaded from storage brings the charges that the clerk accepted when
// it first went out.
void COrbBolletteView::OnAskContractCharges(int /*unused*/) {
    auto& document = Document<COrbBolletteDoc>();
    if (document.IsPickup) return;
    const TOrbBollette& waybill = document.Waybill();
    // Compares the code alone, so a charge borne at another percentage or amount still counts as
    // borne. The rows are read anew at each call: a code accepted a moment ago is not offered
    // again if the contract lists it twice, while a refused one is.
    const auto borne = [&](const TOrbContrattiSpese& offered) {
        return std::ranges::any_of(document.ChargesBinding.Rows(), [&](const TOrbBolletteSpese& charge) {
            return charge.CodiceSpesa == offered.CodiceSpesa;
        });
    };
    for (const TOrbContrattiSpese& offered : ChargesOf(ContractOf(waybill, ReadSettings()))) {
        // Charges of any other kind are passed over here without a question.
        if (offered.TipoSpesa != TipoSpesa::OnRequest || borne(offered)) continue;
        // The table is read only for the description. Where it has none, the question simply ends
        // with an empty text after the code.
        const auto charge = Find<TOrbSpese>(offered.CodiceSpesa);
        if (!HostConfirm(HostFormatText("Addebito la spesa '%s' %s?", offered.CodiceSpesa.Get(),
                                        charge ? charge->Descrizione.Get() : "")))
            continue;
        document.AddContractCharge(offered);
    }
    // Priced once, after the last answer, rather than at each charge, and also when none was
    // accepted. The false leaves alsoCommission off, where the two load functions pass true.
    document.ComputeFreight(false);
}

// These ids are the commands that ConnectLoadCommands ties to the document, with CanLoad as their
// condition. In each text the long hint comes first and the short name follows the line break.
void COrbBolletteConsegnaFrame::CreateExtraToolbar(CFrameToolBar& toolbar) {
    using namespace ids::waybill;
    toolbar.AddButton({CaricaRitiro,
                       "Permette di precompilare la bolletta di consegna a partire da una "
                       "bolletta di ritiro\nCarica Ritiro"},
                      Icon::Load);
    toolbar.AddButton({CaricaGiacenza,
                       "Permette di precompilare la bolletta di consegna a partire da una "
                       "bolletta di consegna in giacenza\nCarica Giacenza"},
                      Icon::Storage);
}

}  // namespace velonte
