#include "addon/resources/waybill_dialog.h"
#include "addon/waybills/pricing.h"
#include "addon/waybills/waybill_document.h"
#include "addon/waybills/waybill_picker.h"
#include "host/forms/host_application.h"

// A new delivery is often the continuation of earlier work: goods picked up are now delivered, or a
// delivery put in storage leaves again. The clerk picks that waybill and the delivery is filled from it,
// field by field, through the same cascade that typing runs, so that it is priced and numbered as if it
// had been typed. A pickup brings no amounts of its own; a stored delivery brings its amounts and charges,
// and the storage is charged on top.
namespace velonte {
namespace {

// The copy assigns content only: the field keeps its own read-only state and length.
void Copy(DataValue& field, const DataValue& from) { field.Assign(from); }

}  // namespace

void COrbBolletteDoc::ConnectLoadCommands() {
    using namespace ids::waybill;
    OnCommand(CaricaRitiro, &COrbBolletteDoc::OnCaricaRitiro, &COrbBolletteDoc::CanLoad);
    OnCommand(CaricaGiacenza, &COrbBolletteDoc::OnCaricaGiacenza, &COrbBolletteDoc::CanLoad);
}

// A picker left open may pick once the delivery has been saved or left: only a new one is filled.
bool COrbBolletteDoc::CanLoad() const { return !IsPickup && FormMode() == Mode::New; }

void COrbBolletteDoc::OnCaricaRitiro() {
    if (!IsPickup) HostOpenLinkedForm<COrbCaricaBolletteRitiroView>(*this);
}

void COrbBolletteDoc::OnCaricaGiacenza() {
    if (!IsPickup) HostOpenLinkedForm<COrbCaricaBolletteConsegnaView>(*this);
}

void COrbBolletteDoc::LoadFromPickup(long idBolletta, int anno) {
    if (!CanLoad()) return;
    const auto source = Find<TOrbBollette>(anno, idBolletta, true);
    if (!source) return;
    TOrbBollette& waybill = Waybill();
    LoadFreightTermAndCustomer(*source);
    LoadZone(*source);
    LoadParties(*source);
    Copy(waybill.Merce, source->Merce);
    Copy(waybill.Imballo, source->Imballo);
    LookUp(waybill.Imballo);
    Copy(waybill.Nota, source->Nota);
    Copy(waybill.Destinazione, source->Destinazione);
    Copy(waybill.VsRif, source->VsRif);
    LoadQuantities(*source);
    for (const auto& [field, from] : std::initializer_list<std::pair<DataValue*, const DataValue*>>{
             {&waybill.AddebitoRitiro, &source->AddebitoRitiro},
             {&waybill.PrMittCodice, &source->PrMittCodice},
             {&waybill.PrMittRagSoc, &source->PrMittRagSoc},
             {&waybill.Contrassegno, &source->Contrassegno},
             {&waybill.ImportoCTerzi, &source->ImportoCTerzi},
             {&waybill.CodiceCorrispondente, &source->CodiceCorrispondente},
             {&waybill.Deposito, &source->Deposito},
             {&waybill.Divisa, &source->Divisa},
             {&waybill.Valore, &source->Valore}}) {
        Copy(*field, *from);
        if (HotLinkOf(*field)) LookUp(*field);
    }
    WaybillCurrency.SetCurrency(waybill.Divisa);
    LoadParcels(*source);
    ComputeFreight(true);

    SourcePickupAnno = anno;
    SourcePickupIdBolletta = idBolletta;
    SourceStoredAnno = 0;
    SourceStoredIdBolletta = 0;
    RefreshControls();
    SetModifiedFlag();
}

void COrbBolletteDoc::LoadFromStorage(long idBolletta, int anno) {
    if (!CanLoad()) return;
    const auto source = Find<TOrbBollette>(anno, idBolletta, false);
    if (!source) return;
    TOrbBollette& waybill = Waybill();
    LoadFreightTermAndCustomer(*source);
    // The copied receipt book or register numbers the delivery, unless the clerk types the number.
    Copy(waybill.Bollettario, source->Bollettario);
    LookUp(waybill.Bollettario);
    OnFiscalSeriesChanged();
    Copy(waybill.SegueFattura, source->SegueFattura);
    Copy(waybill.RegistroIVA, source->RegistroIVA);
    LookUp(waybill.RegistroIVA);
    OnFiscalSeriesChanged();
    Copy(waybill.PartitaIVA, source->PartitaIVA);
    LoadZone(*source);
    Copy(waybill.CodiceLinea, source->CodiceLinea);
    LookUp(waybill.CodiceLinea);
    LoadParties(*source);
    Copy(waybill.VsRif, source->VsRif);
    Copy(waybill.ChiusoIl, source->ChiusoIl);
    Copy(waybill.ConsPrevista, source->ConsPrevista);
    Copy(waybill.Merce, source->Merce);
    Copy(waybill.Imballo, source->Imballo);
    LookUp(waybill.Imballo);
    LoadQuantities(*source);
    for (const auto& [field, from] : std::initializer_list<std::pair<DataValue*, const DataValue*>>{
             {&waybill.Inoltro, &source->Inoltro},
             {&waybill.ImportiConcordati, &source->ImportiConcordati},
             {&waybill.Nolo, &source->Nolo},
             {&waybill.AddGest, &source->AddGest},
             {&waybill.DirFisso, &source->DirFisso},
             {&waybill.IAC, &source->IAC},
             {&waybill.AddebitoRitiro, &source->AddebitoRitiro},
             {&waybill.Anticipata, &source->Anticipata},
             {&waybill.CodiceIVAAnticipata, &source->CodiceIVAAnticipata},
             {&waybill.Bollo, &source->Bollo},
             {&waybill.CodiceIVABollo, &source->CodiceIVABollo},
             {&waybill.PrMittCodice, &source->PrMittCodice},
             {&waybill.PrMittRagSoc, &source->PrMittRagSoc},
             {&waybill.Contrassegno, &source->Contrassegno},
             {&waybill.ImportoCTerzi, &source->ImportoCTerzi},
             {&waybill.CodiceCorrispondente, &source->CodiceCorrispondente},
             {&waybill.NoloCorrispondente, &source->NoloCorrispondente},
             {&waybill.Deposito, &source->Deposito},
             {&waybill.Divisa, &source->Divisa},
             {&waybill.Valore, &source->Valore}}) {
        Copy(*field, *from);
        if (HotLinkOf(*field)) LookUp(*field);
    }
    WaybillCurrency.SetCurrency(waybill.Divisa);
    LoadCharges(*source);
    LoadParcels(*source);
    ChargeStorage(*source);
    // Its freight is priced again unless it was agreed by hand; the commission on its cash on delivery
    // and the stamp duty are this delivery's, as on any other.
    ComputeFreight(true);

    SourcePickupAnno = 0;
    SourcePickupIdBolletta = 0;
    SourceStoredAnno = anno;
    SourceStoredIdBolletta = idBolletta;
    RefreshControls();
    SetModifiedFlag();
}

void COrbBolletteDoc::LoadFreightTermAndCustomer(const TOrbBollette& source) {
    TOrbBollette& waybill = Waybill();
    Copy(waybill.Porto, source.Porto);
    LookUp(waybill.Porto);
    OnPortoChanged();
    Copy(waybill.CodiceCliente, source.CodiceCliente);
    LookUp(waybill.CodiceCliente);
    OnClienteChanged();
    Copy(waybill.TipoContratto, source.TipoContratto);
    OnTipoContrattoChanged();
}

void COrbBolletteDoc::LoadZone(const TOrbBollette& source) {
    TOrbBollette& waybill = Waybill();
    Copy(waybill.Zona, source.Zona);
    LookUp(waybill.Zona);
    ApplyZone();
}

// The address is copied after the code and branch, so that it stands as the source had it even where
// the customer's own address has changed since.
void COrbBolletteDoc::LoadParties(const TOrbBollette& source) {
    const auto load = [this](Party party, const StringValue& code, const StringValue& branch,
                             std::initializer_list<const StringValue*> address) {
        Copy(party.code, code);
        LookUp(party.code);
        ApplyCustomer(party);
        Copy(party.branch, branch);
        LookUp(party.branch);
        ApplyBranch(party);
        auto from = address.begin();
        for (StringValue* field :
             {&party.name, &party.address, &party.town, &party.postalCode, &party.province})
            Copy(*field, **from++);
    };
    load(Sender(), source.MittCodice, source.MittSede,
         {&source.MittRagSoc, &source.MittIndirizzo, &source.MittCitta, &source.MittCAP,
          &source.MittProvincia});
    load(Recipient(), source.DestCodice, source.DestSede,
         {&source.DestRagSoc, &source.DestIndirizzo, &source.DestCitta, &source.DestCAP,
          &source.DestProvincia});
}

void COrbBolletteDoc::LoadQuantities(const TOrbBollette& source) {
    TOrbBollette& waybill = Waybill();
    Copy(waybill.NumeroColli, source.NumeroColli);
    OnNumeroColliChanged();
    Copy(waybill.Peso, source.Peso);
    OnPesoChanged();
    Copy(waybill.Volume, source.Volume);
    OnVolumeChanged();
    Copy(waybill.Superficie, source.Superficie);
    OnSuperficieChanged();
    Copy(waybill.Metri, source.Metri);
    OnMetriChanged();
}

// The rows that the count of parcels made during the copy give way to the source's own, each with its
// quantity, so that sums and stock movements count them as the source did, and each depth typed on them
// stays theirs.
void COrbBolletteDoc::LoadParcels(const TOrbBollette& source) {
    ParcelsBinding.RemoveAllRows();
    for (const TOrbBolletteColli& from : DetailsOf<TOrbBolletteColli>(source)) {
        TOrbBolletteColli& parcel = ParcelsBinding.AddRow();
        for (const auto& [field, value] : std::initializer_list<std::pair<DataValue*, const DataValue*>>{
                 {&parcel.Collo, &from.Collo},
                 {&parcel.Segnacollo, &from.Segnacollo},
                 {&parcel.Peso, &from.Peso},
                 {&parcel.Larghezza, &from.Larghezza},
                 {&parcel.Profondita, &from.Profondita},
                 {&parcel.ProfonditaDigitata, &from.ProfonditaDigitata},
                 {&parcel.Altezza, &from.Altezza},
                 {&parcel.Superficie, &from.Superficie},
                 {&parcel.Volume, &from.Volume},
                 {&parcel.Quantita, &from.Quantita},
                 {&parcel.Articolo, &from.Articolo},
                 {&parcel.RotOrizzontale, &from.RotOrizzontale},
                 {&parcel.RotVerticale, &from.RotVerticale}})
            Copy(*field, *value);
    }
    // A source stored before parcels kept the mark is read as its own form reads it.
    MarkTypedDepths();
}

// The contract's charges that the zone put on replace none of these: the stored delivery's charges are
// its own. Those that the contract puts on request are asked about once the load is over.
void COrbBolletteDoc::LoadCharges(const TOrbBollette& source) {
    ChargesBinding.RemoveAllRows();
    for (const TOrbBolletteSpese& from : DetailsOf<TOrbBolletteSpese>(source))
        AddCharge(from.CodiceSpesa.Get(), from.Percentuale, from.Importo);
}

// The days counted are those since the stored delivery's date, at the taxable weight that the copy left.
void COrbBolletteDoc::ChargeStorage(const TOrbBollette& source) {
    if (const PricingMessage message = PriceStorage(Waybill(), source.Data)) Messages.AddMessage(*message);
}

}  // namespace velonte
