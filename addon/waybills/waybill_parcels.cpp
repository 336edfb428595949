#include <algorithm>

#include "addon/resources/waybill_dialog.h"
#include "addon/tables/settings.h"
#include "addon/waybills/parcel_labels.h"
#include "addon/waybills/waybill_document.h"
#include "addon/waybills/waybill_grids.h"
#include "host/erp/masters.h"
#include "host/forms/strings.h"
#include "host/forms/view.h"

namespace velonte {
namespace {

constexpr StringResource LabelTaken{31527, "Il segnacollo '%s' è già del collo %s."};
constexpr StringResource LabelDueToAnother{31528, "Il segnacollo '%s' spetta al collo %s."};

// A parcel was measured when it has a width or a height, or a depth that the clerk typed. A depth that
// is the parcel's share of the waybill's length measures nothing.
bool IsMeasured(const TOrbBolletteColli& parcel) {
    return !parcel.Larghezza.IsBlank() || !parcel.Altezza.IsBlank() || parcel.ProfonditaDigitata;
}

using ParcelFigure = QuantityValue TOrbBolletteColli::*;

// The parcels that were not measured share, one like another, what the measured ones leave of the
// header's figure.
void ShareAmongUnmeasured(std::span<TOrbBolletteColli> parcels, double total, ParcelFigure figure) {
    double measured = 0;
    int unmeasured = 0;
    for (const TOrbBolletteColli& parcel : parcels) {
        if (IsMeasured(parcel))
            measured += parcel.*figure * parcel.Quantita;
        else
            unmeasured += parcel.Quantita;
    }
    if (unmeasured <= 0) return;
    const double share = std::max(0.0, total - measured) / unmeasured;
    for (TOrbBolletteColli& parcel : parcels) {
        if (!IsMeasured(parcel)) parcel.*figure = share;
    }
}

// The freight item goes on the parcels only where it is goods that the stock movement can carry.
bool IsStockItem(std::string_view code) {
    ItemChecker items;
    return items.Exists(code) && items.ItemFlag();
}

}  // namespace

void COrbBolletteDoc::AddQuantityHandlers() {
    using namespace ids::waybill;
    const auto reprice = [this] { ComputeFreight(false); };
    OnChanged(NumeroColli, &COrbBolletteDoc::OnNumeroColliChanged);
    OnChanged(Peso, &COrbBolletteDoc::OnPesoChanged);
    OnChanged(Volume, &COrbBolletteDoc::OnVolumeChanged);
    OnChanged(Superficie, &COrbBolletteDoc::OnSuperficieChanged);
    OnChanged(Metri, &COrbBolletteDoc::OnMetriChanged);
    OnChanged(Tariffa, &COrbBolletteDoc::OnTariffaChanged);
    OnChanged(TariffaConcordata, &COrbBolletteDoc::OnTariffaConcordataChanged);
    // Also when the clerk hands the taxable weight back to the program.
    OnChanged(PesoTassato, reprice);
    OnChanged(Valore, reprice);
}

// Rows are per parcel: a row that stands for several like parcels holds the figures of one of them.
void COrbBolletteDoc::RebuildParcels() {
    const TOrbBollette& waybill = Waybill();
    const TOrbParametri settings = ReadSettings();
    const bool proposesFreightItem = IsStockItem(settings.Nolo);
    const int count = waybill.NumeroColli;
    int uncovered = count;
    int index = 0;
    for (; uncovered > 0; ++index) {
        TOrbBolletteColli& parcel =
            index < ParcelsBinding.RowCount() ? ParcelsBinding.RowAt(index) : ParcelsBinding.AddRow();
        parcel.Collo = index + 1;
        if (!IsMeasured(parcel)) {
            parcel.Peso = waybill.Peso / count;
            parcel.Volume = waybill.Volume / count;
            parcel.Superficie = waybill.Superficie / count;
            parcel.Profondita = waybill.Metri / count;
            parcel.RotOrizzontale = settings.RotOrizzontale;
            parcel.RotVerticale = settings.RotVerticale;
        }
        if (parcel.Quantita <= 0) parcel.Quantita = 1;
        uncovered -= parcel.Quantita;
        if (parcel.Articolo.IsBlank() && proposesFreightItem) parcel.Articolo = settings.Nolo;
    }
    // The rows left over are all at the end, so no row before them moves: they go at once, however many
    // there are.
    ParcelsBinding.KeepFirstRows(index);
    LabelParcels(ParcelsBinding.Rows(), waybill.Anno, waybill.IdBolletta);
}

// The parcels add up to the header: those not measured share what the measured ones leave. Where they
// cannot, because every parcel left was measured or the measured ones alone hold more than the header,
// the header becomes what the parcels add up to.
void COrbBolletteDoc::ShareHeaderAmongParcels() {
    const std::span<TOrbBolletteColli> parcels = ParcelsBinding.Rows();
    if (parcels.empty()) return;
    const std::pair<QuantityValue TOrbBollette::*, ParcelFigure> figures[] = {
        {&TOrbBollette::Peso, &TOrbBolletteColli::Peso},
        {&TOrbBollette::Volume, &TOrbBolletteColli::Volume},
        {&TOrbBollette::Superficie, &TOrbBolletteColli::Superficie},
        {&TOrbBollette::Metri, &TOrbBolletteColli::Profondita}};
    for (const auto& [total, figure] : figures) {
        ShareAmongUnmeasured(parcels, Waybill().*total, figure);
        double sum = 0;
        for (const TOrbBolletteColli& parcel : parcels) sum += parcel.*figure * parcel.Quantita;
        if (Waybill().*total != sum) SumParcels(total, figure);
    }
}

void COrbBolletteDoc::MarkTypedDepths() {
    const TOrbBollette& waybill = Waybill();
    // A waybill stored since the parcels keep the mark says itself which depths were typed.
    if (std::ranges::any_of(ParcelsBinding.Rows(),
                            [](const TOrbBolletteColli& parcel) { return parcel.ProfonditaDigitata.Get(); }))
        return;
    std::vector<TOrbBolletteColli*> lengthOnly;
    for (TOrbBolletteColli& parcel : ParcelsBinding.Rows()) {
        if (parcel.Larghezza.IsBlank() && parcel.Altezza.IsBlank() && !parcel.Profondita.IsBlank())
            lengthOnly.push_back(&parcel);
    }
    // The depth that most parcels have, counted by like depths in order.
    std::ranges::sort(lengthOnly, {},
                      [](const TOrbBolletteColli* parcel) { return parcel->Profondita.Get(); });
    std::optional<double> commonest;
    int most = 1;
    for (std::size_t first = 0; first < lengthOnly.size();) {
        std::size_t end = first;
        int parcels = 0;
        while (end < lengthOnly.size() && lengthOnly[end]->Profondita == lengthOnly[first]->Profondita)
            parcels += lengthOnly[end++]->Quantita;
        if (parcels > most) {
            most = parcels;
            commonest = lengthOnly[first]->Profondita;
        }
        first = end;
    }
    const double plainShare = waybill.NumeroColli > 0 ? waybill.Metri / waybill.NumeroColli : 0.0;
    for (TOrbBolletteColli* parcel : lengthOnly) {
        const bool isShare =
            parcel->Profondita == plainShare || (commonest && parcel->Profondita == *commonest);
        if (!isShare) parcel->ProfonditaDigitata = true;
    }
}

void COrbBolletteDoc::SumParcels(QuantityValue TOrbBollette::*total,
                                 QuantityValue TOrbBolletteColli::*figure) {
    double sum = 0;
    for (const TOrbBolletteColli& parcel : ParcelsBinding.Rows()) sum += parcel.*figure * parcel.Quantita;
    // A sum too large to hold is refused here, before the header is touched.
    Waybill().*total = sum;
}

void COrbBolletteDoc::OnNumeroColliChanged() {
    RebuildParcels();
    ShareHeaderAmongParcels();
    ComputeFreight(false);
}

void COrbBolletteDoc::ShareIntoParcels(const QuantityValue& total, const ParcelShare& apply) {
    const int count = Waybill().NumeroColli;
    if (count > 0) {
        const std::span<TOrbBolletteColli> parcels = ParcelsBinding.Rows();
        const double share = total / count;
        for (TOrbBolletteColli& parcel : parcels.first(std::min<std::size_t>(parcels.size(), count)))
            apply(parcel, share);
    }
    ComputeFreight(false);
}

void COrbBolletteDoc::OnPesoChanged() {
    ShareIntoParcels(Waybill().Peso, [](TOrbBolletteColli& parcel, double share) { parcel.Peso = share; });
}

// A volume or a surface typed in the header stands for the parcels' own: their width and height no longer
// give it.
void COrbBolletteDoc::OnVolumeChanged() {
    ShareIntoParcels(Waybill().Volume, [](TOrbBolletteColli& parcel, double share) {
        Clear(parcel.Larghezza, parcel.Altezza);
        parcel.Volume = share;
    });
}

void COrbBolletteDoc::OnSuperficieChanged() {
    ShareIntoParcels(Waybill().Superficie, [](TOrbBolletteColli& parcel, double share) {
        Clear(parcel.Larghezza, parcel.Altezza);
        parcel.Superficie = share;
    });
}

// A parcel that was measured keeps its depth, and the others share what is left of the length.
void COrbBolletteDoc::OnMetriChanged() {
    if (Waybill().NumeroColli > 0)
        ShareAmongUnmeasured(ParcelsBinding.Rows(), Waybill().Metri, &TOrbBolletteColli::Profondita);
    ComputeFreight(false);
}

// A tariff typed in is agreed, and pricing keeps it; clearing it lets the contract price again.
void COrbBolletteDoc::OnTariffaChanged() {
    if (IsPickup) return;
    Waybill().TariffaConcordata = !Waybill().Tariffa.IsBlank();
    ComputeFreight(false);
}

void COrbBolletteDoc::OnTariffaConcordataChanged() {
    if (IsPickup) return;
    if (!Waybill().TariffaConcordata) Waybill().Tariffa.Clear();
    ComputeFreight(false);
}

void COrbBolletteColliTD::AddQuantityHandlers() {
    using namespace ids::waybill;
    auto& document = Document<COrbBolletteDoc>();
    const auto summing = [&document](QuantityValue TOrbBollette::*total,
                                     QuantityValue TOrbBolletteColli::*figure) {
        return [&document, total, figure] {
            document.SumParcels(total, figure);
            document.ComputeFreight(false);
        };
    };
    OnChanged(ColloPeso, summing(&TOrbBollette::Peso, &TOrbBolletteColli::Peso));
    OnChanged(ColloVolume, summing(&TOrbBollette::Volume, &TOrbBolletteColli::Volume));
    OnChanged(ColloSuperficie, summing(&TOrbBollette::Superficie, &TOrbBolletteColli::Superficie));
    OnChanged(Profondita, &COrbBolletteColliTD::OnProfonditaChanged);
    OnChanged(Larghezza, &COrbBolletteColliTD::OnDimensionChanged);
    OnChanged(Altezza, &COrbBolletteColliTD::OnDimensionChanged);
    OnChanged(ids::waybill::Quantita, &COrbBolletteColliTD::OnQuantitaChanged);
    OnChanged(Articolo, &COrbBolletteColliTD::OnArticoloChanged);
    OnChanged(Segnacollo, &COrbBolletteColliTD::OnSegnacolloChanged);
}

// A label typed is the parcel's own: one that another parcel has, or that the program gives another, is
// refused and the old one stays. An empty one gives the parcel back the program's.
void COrbBolletteColliTD::OnSegnacolloChanged() {
    auto& document = Document<COrbBolletteDoc>();
    const TOrbBollette& waybill = document.Waybill();
    const std::span<TOrbBolletteColli> parcels = document.ParcelsBinding.Rows();
    const int typedOn = document.ParcelsBinding.CurrentIndex();
    if (typedOn < 0) return;
    const TOrbBolletteColli& parcel = parcels[static_cast<std::size_t>(typedOn)];
    if (const auto clash =
            FindLabelClash(parcels, static_cast<std::size_t>(typedOn), waybill.Anno, waybill.IdBolletta)) {
        throw Error(HostLoadString(clash->kind == LabelClash::Kind::Taken ? LabelTaken : LabelDueToAnother,
                                   parcel.Segnacollo, clash->parcel));
    }
    LabelParcels(parcels, waybill.Anno, waybill.IdBolletta);
    document.RefreshControls();
}

void COrbBolletteColliTD::OnProfonditaChanged() {
    auto& document = Document<COrbBolletteDoc>();
    if (TOrbBolletteColli* parcel = document.ParcelsBinding.CurrentRow())
        parcel->ProfonditaDigitata = !parcel->Profondita.IsBlank();
    document.SumParcels(&TOrbBollette::Metri, &TOrbBolletteColli::Profondita);
    OnDimensionChanged();
}

// A measured parcel's surface and volume follow its measures.
void COrbBolletteColliTD::OnDimensionChanged() {
    auto& document = Document<COrbBolletteDoc>();
    if (TOrbBolletteColli* parcel = document.ParcelsBinding.CurrentRow()) {
        parcel->Superficie = parcel->Larghezza * parcel->Profondita;
        parcel->Volume = parcel->Larghezza * parcel->Profondita * parcel->Altezza;
    }
    document.SumParcels(&TOrbBollette::Superficie, &TOrbBolletteColli::Superficie);
    document.SumParcels(&TOrbBollette::Volume, &TOrbBolletteColli::Volume);
    document.ComputeFreight(false);
}

// The rows cover the number of parcels again, and the header adds them up anew. The rows' own figures
// stay: a parcel whose volume was typed without measures keeps it.
void COrbBolletteColliTD::OnQuantitaChanged() {
    Document<COrbBolletteDoc>().RebuildParcels();
    SumAllIntoHeader();
}

void COrbBolletteColliTD::SumAllIntoHeader() {
    auto& document = Document<COrbBolletteDoc>();
    document.SumParcels(&TOrbBollette::Peso, &TOrbBolletteColli::Peso);
    document.SumParcels(&TOrbBollette::Metri, &TOrbBolletteColli::Profondita);
    document.SumParcels(&TOrbBollette::Superficie, &TOrbBolletteColli::Superficie);
    document.SumParcels(&TOrbBollette::Volume, &TOrbBolletteColli::Volume);
    document.ComputeFreight(false);
}

// The form asks whether the other parcels with the item this one had take the new one too, once the
// clerk's change is over.
void COrbBolletteColliTD::OnArticoloChanged() {
    auto& document = Document<COrbBolletteDoc>();
    document.PendingValue = document.PreviousValue().FormatText();
    document.GetMasterView().PostMessage(ParcelArticleChangedMessage, document.ParcelsBinding.CurrentIndex());
}

}  // namespace velonte
