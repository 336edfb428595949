#include <algorithm>
#include <set>

#include "addon/waybills/billed_vat.h"
#include "addon/waybills/emission_texts.h"
#include "addon/waybills/priced_lines.h"
#include "addon/waybills/waybill_document.h"
#include "addon/waybills/waybill_numbering.h"
#include "host/database/rows.h"
#include "host/erp/movements.h"

namespace velonte {
namespace {

bool HasItem(const TOrbBolletteColli& parcel) { return !parcel.Articolo.IsBlank(); }

const TOrbParametri& Held(std::optional<TOrbParametri>& settings) {
    if (!settings) settings = ReadSettings();
    return *settings;
}

// The stored delivery that was loaded into this one, once the save has linked the two.
std::optional<TOrbBollette> StoredDeliveryLoadedInto(const TOrbBollette& delivery) {
    TOrbBollette stored;
    TableCursor query(stored);
    query.Where(stored.AnnoBollCons, delivery.Anno)
        .Where(stored.IdBollCons, delivery.IdBolletta)
        .Where(stored.Ritiro, false);
    query.Run();
    if (!query.HasRow()) return std::nullopt;
    return stored;
}

// Pieces of an item, and the label of the parcel that they travel or left with.
struct Goods {
    std::string item;
    std::string label;
    double pieces;
};

// What a stored delivery and, in turn, the stored deliveries that it was loaded from moved out of stock.
// A delivery loaded from a pickup ends the chain: the pickup moved its goods in, not out.
std::vector<Goods> GoodsMovedOutBy(std::optional<TOrbBollette> stored) {
    std::vector<Goods> out;
    std::set<std::pair<int, long>> seen;
    for (; stored && seen.emplace(stored->Anno, stored->IdBolletta).second;
         stored = StoredDeliveryLoadedInto(*stored)) {
        if (stored->IdMovMag == 0) continue;
        const auto movement = Find<StockMovementRecord>(stored->IdMovMag.Get());
        if (!movement) continue;
        for (const StockMovementLineRecord& line : DetailsOf<StockMovementLineRecord>(*movement))
            out.push_back({line.Item.Get(), line.ParcelLabel.Get(), line.Quantity.Get()});
    }
    return out;
}

// Of each parcel, the pieces that are still to leave stock. Those that went out before are taken off the
// parcels, first off the one whose label they left under, then off any of their item, in the parcels'
// order. A parcel whose pieces all went out before has none to move.
std::vector<std::optional<double>> PiecesStillToMove(const std::vector<Goods>& parcels,
                                                     std::vector<Goods> gone) {
    std::vector<double> left;
    std::vector<bool> wentOutBefore(parcels.size(), false);
    for (const Goods& parcel : parcels) left.push_back(parcel.pieces);
    for (const bool byLabel : {true, false}) {
        for (std::size_t row = 0; row < parcels.size(); ++row) {
            for (Goods& before : gone) {
                if (before.item != parcels[row].item || (byLabel && before.label != parcels[row].label))
                    continue;
                const double taken = std::min(before.pieces, left[row]);
                if (taken <= 0) continue;
                before.pieces -= taken;
                left[row] -= taken;
                wentOutBefore[row] = true;
            }
        }
    }
    std::vector<std::optional<double>> toMove;
    for (std::size_t row = 0; row < parcels.size(); ++row) {
        if (wentOutBefore[row] && left[row] <= 0)
            toMove.emplace_back();
        else
            toMove.emplace_back(left[row]);
    }
    return toMove;
}

}  // namespace

// The waybill's own invoice, priced as the periodic invoicing would price it. Its number is the fiscal
// number just taken, in the waybill's register and year.
bool COrbBolletteDoc::IssueSalesDocument(const TOrbPorti& term, std::optional<TOrbParametri>& held) {
    TOrbBollette& waybill = Waybill();
    MessageCollector hostMessages;
    const auto invoice = HostStartDocument<ADMDocVenObj>(hostMessages);
    if (!invoice) {
        Messages.AddProblemsOf(hostMessages);
        Messages.AddMessage(HostLoadString(texts::SalesDocumentNotStarted, WaybillNumber(waybill)));
        return false;
    }
    InvoiceRecord& header = invoice->GetHeader();
    waybill.IdFattura = header.Id.Get();
    header.Kind = InvoiceKind::AccompanyingInvoice;
    invoice->ApplyCustomer(waybill.CodiceCliente);
    invoice->ApplyCurrency(waybill.Divisa);
    header.Date = header.PostingDate = header.VatDate = waybill.Data;
    header.Year = waybill.Anno.Get();
    header.Number = waybill.Numero;
    invoice->ApplyAccountingTemplate(term.ModelloContabile);
    header.Register = waybill.RegistroIVA;
    header.CustomerReference = waybill.VsRif;

    invoice->AddDescriptionLine("B.C." + WaybillNumber(waybill) + " del " + waybill.Data.FormatText());
    const TOrbParametri& settings = Held(held);
    PricedLines pricedLines(settings);
    LineAllocation allocation(settings);
    for (const PricedLine& line : pricedLines.Of(waybill, ChargesBinding.Rows(), BilledVatCode(waybill)))
        AddPricedLine(*invoice, line, waybill, allocation);
    if (!waybill.Bollo.IsBlank()) {
        InvoiceTotals& totals = invoice->GetTotals();
        totals.StampDutyVatCode = waybill.CodiceIVABollo;
        totals.StampDuty = waybill.Bollo;
    }

    invoice->SetSaveOptions({.issued = true, .posted = Operations.post, .stored = true});
    const bool saved = invoice->SaveDocument();
    Messages.AddProblemsOf(hostMessages);
    return saved;
}

// The stored delivery whose goods this one takes out of storage: the one just loaded into it, or the one
// that a save linked to it before.
std::optional<TOrbBollette> COrbBolletteDoc::StoredDeliveryTakenOut() const {
    if (IsPickup) return std::nullopt;
    if (SourceStoredIdBolletta != 0)
        return Find<TOrbBollette>(SourceStoredAnno, SourceStoredIdBolletta, false);
    return StoredDeliveryLoadedInto(Waybill());
}

// One line for each parcel that has an item, numbered without gaps. Goods that a stored delivery moved out
// when it first went out are not moved again by the delivery that takes them out of storage: only what
// was added since leaves stock. With nothing left to move, nothing is posted and the save goes on.
bool COrbBolletteDoc::PostStockMovement(std::optional<TOrbParametri>& held) {
    TOrbBollette& waybill = Waybill();
    std::vector<const TOrbBolletteColli*> moving;
    std::vector<Goods> goods;
    for (const TOrbBolletteColli& parcel : ParcelsBinding.Rows()) {
        if (!HasItem(parcel)) continue;
        moving.push_back(&parcel);
        goods.push_back(
            {parcel.Articolo.Get(), parcel.Segnacollo.Get(), static_cast<double>(parcel.Quantita.Get())});
    }
    const auto pieces = PiecesStillToMove(goods, GoodsMovedOutBy(StoredDeliveryTakenOut()));
    Operations.moveStock = std::ranges::any_of(pieces, [](const auto& left) { return left.has_value(); });
    if (!Operations.moveStock) return true;

    MessageCollector hostMessages;
    const auto movement = HostStartDocument<ADMMovimentiMagazzinoObj>(hostMessages);
    if (!movement) {
        Messages.AddProblemsOf(hostMessages);
        Messages.AddMessage(HostLoadString(texts::StockMovementNotStarted, WaybillNumber(waybill)));
        return false;
    }
    const TOrbParametri& settings = Held(held);
    StockMovementRecord& header = movement->GetHeader();
    header.Reason = IsPickup ? settings.CausaleRitiro : settings.CausaleConsegna;
    header.Customer = waybill.CodiceCliente;
    header.Storage = waybill.Deposito;
    header.Date = header.DocumentDate = waybill.Data;
    header.Reference = WaybillNumber(waybill);
    if (!IsPickup) header.DocumentNumber = waybill.Numero;
    header.Description = IsPickup ? "Bolletta di Ritiro" : "Bolletta di Consegna";
    for (std::size_t row = 0; row < moving.size(); ++row) {
        if (!pieces[row]) continue;
        const TOrbBolletteColli& parcel = *moving[row];
        StockMovementLineRecord& line = movement->NewLine();
        line.Date = header.Date;
        line.Item = parcel.Articolo;
        line.UnitOfMeasure = "NR";
        line.Quantity = *pieces[row];
        line.Weight = parcel.Peso;
        line.Volume = parcel.Volume;
        line.ParcelLabel = parcel.Segnacollo;
        line.Reference = waybill.VsRif;
    }

    const bool saved = movement->SaveDocument();
    Messages.AddProblemsOf(hostMessages);
    if (saved) waybill.IdMovMag = header.Id.Get();
    return saved;
}

}  // namespace velonte
