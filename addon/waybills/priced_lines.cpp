/*
 * Turns a waybill and its charges into priced lines, and writes such lines onto an invoice.
 * PricedLines decides which amounts become lines and with which item and VAT code, taking the
 * items from the settings or, for charges, from a table read through a cache. AddPricedLine then
 * takes one line at a time and adds what depends on the waybill, such as the shipment's details
 * and the job order.
 */
#include "addon/waybills/priced_lines.h"

namespace velonte {
namespace {

// Within the tolerance of amounts; negative amounts are billed too.
bool IsNotZero(const MoneyValue& amount) { return !amount.IsBlank(); }

}  // namespace

std::string PricedLines::FreightItem(const TOrbBollette& waybill) const {
    const bool agreed = waybill.TariffaConcordata || waybill.ImportiConcordati;
    // Either agreement is enough. When NoloConcordato is blank, the ordinary item serves agreed
    // freight as well.
    return agreed && !settings_.NoloConcordato.IsBlank() ? settings_.NoloConcordato.Get()
                                                         : settings_.Nolo.Get();
}

std::vector<PricedLine> PricedLines::Of(const TOrbBollette& waybill,
                                        std::span<const TOrbBolletteSpese> charges,
                                        std::string_view vatCode) {
    const std::string code(vatCode);
    std::vector<PricedLine> lines{
        {.item = FreightItem(waybill), .unitPrice = waybill.Nolo, .vatCode = code, .isFreight = true}};
    // Each amount sits beside the setting that names its item, and this order becomes the order of
    // the lines.
    const std::pair<const MoneyValue&, const StringValue&> amounts[] = {
        {waybill.AddGest, settings_.AddGest},
        {waybill.DirFisso, settings_.DirFisso},
        {waybill.IAC, settings_.IAC},
        {waybill.ImpProvv, settings_.Provvigioni},
        {waybill.AddebitoRitiro, settings_.AddebitoRitiro},
        {waybill.AddebitoGiacenza, settings_.AddebitoGiacenza},
    };
    for (const auto& [amount, item] : amounts) {
        if (IsNotZero(amount)) lines.push_back({.item = item.Get(), .unitPrice = amount, .vatCode = code});
    }
    // Kept out of the table above because its VAT code comes from the waybill, not from the
    // caller.
    if (IsNotZero(waybill.Anticipata)) {
        lines.push_back({.item = settings_.SpAnticipate.Get(),
                         .unitPrice = waybill.Anticipata,
                         .vatCode = waybill.CodiceIVAAnticipata.Get()});
    }
    for (const TOrbBolletteSpese& charge : charges) {
        if (!IsNotZero(charge.Importo)) continue;
        // An unknown charge is still billed: its line has no item and shows the charge's code as
        // its description.
        const auto& known = FindCharge(charge.CodiceSpesa.Get());
        lines.push_back({.item = known ? known->CodiceArticolo.Get() : "",
                         .description = known ? "" : charge.CodiceSpesa.Get(),
                         .unitPrice = charge.Importo,
                         .vatCode = code});
    }
    return lines;
}

const std::optional<TOrbSpese>& PricedLines::FindCharge(const std::string& code) {
    auto known = charges_.find(code);
    // A code that is not found is stored as an empty optional, so it is not looked up again
    // either.
    if (known == charges_.end()) known = charges_.emplace(code, Find<TOrbSpese>(code)).first;
    return known->second;
}

InvoiceLineRecord& AddPricedLine(InvoiceObject& invoice, const PricedLine& line, const TOrbBollette& waybill,
                                 LineAllocation& allocation, std::string_view town) {
    InvoiceLineRecord& added = invoice.AddPricedLine(line.item, line.unitPrice, line.vatCode);
    if (line.item.empty()) added.Description = line.description;
    if (line.isFreight) {
        if (invoice.FindItem(line.item).IsStock) added.Kind = LineKind::Goods;
        added.Parcels = waybill.NumeroColli.Get();
        added.Weight = waybill.Peso;
        added.Volume = waybill.Volume;
        added.TaxedWeight = waybill.PesoTassato.Get();
        added.Reference = waybill.Data.FormatText() + " " + waybill.IdBolletta.FormatText();
        added.CustomerReference = waybill.VsRif;
        added.Town = town;
    }
    // No driver is given, so the driver's priority has no effect here. A line without an item can
    // take its job order and cost centre from the waybill's line or vehicle alone.
    const LineSources sources{
        .item = line.item, .line = waybill.CodiceLinea.Get(), .vehicle = waybill.TargaAutomezzo.Get()};
    added.JobOrder = allocation.SelectLineJob(sources);
    added.CostCentre = allocation.SelectLineCostCentre(sources);
    return added;
}

}  // namespace velonte
