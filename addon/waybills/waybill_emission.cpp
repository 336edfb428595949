#include <algorithm>

#include "addon/waybills/emission_texts.h"
#include "addon/waybills/priced_lines.h"
#include "addon/waybills/waybill_document.h"
#include "addon/waybills/waybill_numbering.h"
#include "host/erp/movements.h"

namespace velonte {
namespace {

bool HasItem(const TOrbBolletteColli& parcel) { return !parcel.Articolo.IsBlank(); }

const TOrbParametri& Held(std::optional<TOrbParametri>& settings) {
    if (!settings) settings = ReadSettings();
    return *settings;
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
    for (const PricedLine& line : pricedLines.Of(waybill, ChargesBinding.Rows(), waybill.CodiceIVA.Get()))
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

// One line for each parcel that has an item, numbered without gaps. Without any, nothing is moved and
// the save goes on.
bool COrbBolletteDoc::PostStockMovement(std::optional<TOrbParametri>& held) {
    TOrbBollette& waybill = Waybill();
    const auto parcels = ParcelsBinding.Rows();
    Operations.moveStock = std::ranges::any_of(parcels, HasItem);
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
    for (const TOrbBolletteColli& parcel : parcels) {
        if (!HasItem(parcel)) continue;
        StockMovementLineRecord& line = movement->NewLine();
        line.Date = header.Date;
        line.Item = parcel.Articolo;
        line.UnitOfMeasure = "NR";
        line.Quantity = parcel.Quantita.Get();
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
