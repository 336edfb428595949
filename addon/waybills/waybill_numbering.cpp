/*
 * Numbers waybills in two series, the waybill's own and the fiscal one, and answers for the
 * receipt book when an issued delivery leaves it. Each Propose function and its Take counterpart
 * find the series through the same helper, SeriesOf or FiscalSeriesOf, so both address the same
 * counter as long as the fields these read stay unchanged. TakeWaybillId belongs before
 * TakeFiscalNumber: it sets Anno and fills an empty Data, and the fiscal series uses both.
 */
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

// The receipt book wins when a VAT register is filled in too. An empty result makes the callers
// leave Numero as it stands.
std::optional<FiscalSeries> FiscalSeriesOf(const TOrbBollette& waybill) {
    if (waybill.Ritiro) return std::nullopt;
    if (!waybill.Bollettario.IsBlank()) return FiscalSeries::OfReceiptBook(waybill.Bollettario, waybill.Anno);
    if (!waybill.RegistroIVA.IsBlank()) return FiscalSeries::OfVatRegister(waybill.RegistroIVA, waybill.Anno);
    return std::nullopt;
}

// The receipt book whose number an issued delivery holds.
std::optional<FiscalSeries> ReceiptBookOf(const TOrbBollette& waybill) {
    if (waybill.Ritiro || !waybill.Emessa || waybill.Bollettario.IsBlank() || waybill.Numero.IsBlank())
        return std::nullopt;
    return FiscalSeries::OfReceiptBook(waybill.Bollettario, waybill.Anno);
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
    // Kept before both fields are overwritten, since the default labels can only be recognised by
    // the old year and id.
    const int proposedYear = waybill.Anno;
    const int proposedId = waybill.IdBolletta;
    waybill.Anno = WorkingYear();
    // The date has to be there before the number is taken, because TakeNumber receives it. When
    // Data is already filled, ConsPrevista is left alone too.
    if (waybill.Data.IsBlank()) DateOnWorkingDay(waybill);
    waybill.IdBolletta = TakeNumber(waybill.Anno, SeriesOf(waybill), waybill.Data);
    // The labels made for the number proposed are made again for the one taken.
    for (TOrbBolletteColli& parcel : parcels) {
        if (ParcelOfDefaultLabel(parcel.Segnacollo.Get(), proposedYear, proposedId))
            parcel.Segnacollo.Clear();
    }
    // Runs after the clearing, so that emptied labels are filled from the new number. If 17 was
    // proposed and 18 taken, a default label for 17 becomes one for 18, while a typed label stays.
    LabelParcels(parcels, waybill.Anno, waybill.IdBolletta);
}

void ProposeFiscalNumber(TOrbBollette& waybill) {
    if (const auto series = FiscalSeriesOf(waybill)) waybill.Numero = series->Propose();
}

void TakeFiscalNumber(TOrbBollette& waybill) {
    if (const auto series = FiscalSeriesOf(waybill)) waybill.Numero = series->Take(waybill.Data);
}

bool IsPassedInReceiptBook(const TOrbBollette& waybill) {
    const auto book = ReceiptBookOf(waybill);
    return book && book->HasPassed(waybill.Numero);
}

void GiveBackReceiptBookNumber(const TOrbBollette& waybill) {
    const auto book = ReceiptBookOf(waybill);
    if (!book) return;
    // The lookup tells the book which date belongs to a number: that of the issued delivery
    // holding it in the same book and year, or nothing when none does.
    book->GiveBack(waybill.Numero, [&waybill](const std::string& number) -> std::optional<DateValue> {
        TOrbBollette holder;
        TableCursor query(holder);
        query.Select(holder.Data)
            .Where(holder.Ritiro, false)
            .Where(holder.Anno, waybill.Anno)
            .Where(holder.Bollettario, waybill.Bollettario)
            .Where(holder.Numero, number)
            .Where(holder.Emessa, true);
        return query.ReadFirst() ? std::optional(holder.Data) : std::nullopt;
    });
}

}  // namespace velonte
