#include "addon/waybills/waybill_numbering.h"

#include "addon/tables/numbering.h"
#include "addon/waybills/parcel_labels.h"
#include "host/erp/fiscal_counters.h"
#include "host/forms/working_date.h"

namespace velonte {
namespace {

TipoId SeriesOf(const TOrbBollette& waybill) {
    return waybill.Ritiro ? TipoId::SeriesPickupWaybill : TipoId::SeriesDeliveryWaybill;
}

void DateOnWorkingDay(TOrbBollette& waybill) {
    waybill.Data = GetWorkingDate();
    if (!waybill.Ritiro) waybill.ConsPrevista = GetWorkingDate();
}

std::optional<FiscalSeries> FiscalSeriesOf(const TOrbBollette& waybill) {
    if (waybill.Ritiro) return std::nullopt;
    if (!waybill.Bollettario.IsBlank()) return FiscalSeries::OfReceiptBook(waybill.Bollettario, waybill.Anno);
    if (!waybill.RegistroIVA.IsBlank()) return FiscalSeries::OfVatRegister(waybill.RegistroIVA, waybill.Anno);
    return std::nullopt;
}

}  // namespace

std::string WaybillNumber(const TOrbBollette& waybill) {
    return waybill.Anno.FormatText() + "/" + waybill.IdBolletta.FormatText();
}

void ProposeWaybillId(TOrbBollette& waybill) {
    waybill.Anno = WorkingYear();
    DateOnWorkingDay(waybill);
    waybill.IdBolletta = NextNumber(waybill.Anno, SeriesOf(waybill));
}

void TakeWaybillId(TOrbBollette& waybill, std::span<TOrbBolletteColli> parcels) {
    const int proposedYear = waybill.Anno;
    const int proposedId = waybill.IdBolletta;
    waybill.Anno = WorkingYear();
    if (waybill.Data.IsBlank()) DateOnWorkingDay(waybill);
    waybill.IdBolletta = TakeNumber(waybill.Anno, SeriesOf(waybill), waybill.Data);
    for (TOrbBolletteColli& parcel : parcels) {
        if (parcel.Segnacollo == DefaultParcelLabel(proposedYear, proposedId, parcel.Collo)) {
            parcel.Segnacollo = DefaultParcelLabel(waybill.Anno, waybill.IdBolletta, parcel.Collo);
        }
    }
}

void ProposeFiscalNumber(TOrbBollette& waybill) {
    if (const auto series = FiscalSeriesOf(waybill)) waybill.Numero = series->Propose();
}

void TakeFiscalNumber(TOrbBollette& waybill) {
    if (const auto series = FiscalSeriesOf(waybill)) waybill.Numero = series->Take(waybill.Data);
}

}  // namespace velonte
