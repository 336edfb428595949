#pragma once

#include <map>
#include <span>

#include "addon/tables/charge.h"
#include "addon/tables/settings.h"
#include "addon/tables/waybill.h"
#include "addon/tables/waybill_charge.h"
#include "addon/waybills/line_allocation.h"
#include "host/erp/invoices.h"

// What an invoice bills a waybill for. The waybill's own sales document and the periodic invoicing both
// make their lines here, so that the two cannot disagree.
namespace velonte {

struct PricedLine {
    // Blank for a charge that the table of charges does not know.
    std::string item;
    // Stands in for the item's description when there is no item.
    std::string description;
    double unitPrice = 0;
    std::string vatCode;
    // Carries what was shipped, and is for goods when its item is kept in stock.
    bool isFreight = false;
};

// Works out the priced lines of waybills under one set of settings. The table of charges is read once
// for each charge code, so keep one of these for one save or one invoicing run.
class PricedLines {
public:
    explicit PricedLines(const TOrbParametri& settings) : settings_(settings) {}

    // The freight, even at 0; then each amount that is not zero, negative ones too; then each charge that
    // is not zero. The advanced expenses keep their own VAT code and every other line takes `vatCode`.
    std::vector<PricedLine> Of(const TOrbBollette& waybill, std::span<const TOrbBolletteSpese> charges,
                               std::string_view vatCode);

    // The item of the freight: the one for agreed freight when the waybill's freight was agreed and the
    // settings name one.
    std::string FreightItem(const TOrbBollette& waybill) const;

    const TOrbParametri& Settings() const { return settings_; }

private:
    const std::optional<TOrbSpese>& FindCharge(const std::string& code);

    TOrbParametri settings_;
    std::map<std::string, std::optional<TOrbSpese>, std::less<>> charges_;
};

// Appends the line to the invoice with its job order and cost centre, which the waybill's line and
// vehicle may give. The freight line also carries the parcels, weights and volume, the waybill's date and
// number, the customer's reference and the town.
InvoiceLineRecord& AddPricedLine(InvoiceObject& invoice, const PricedLine& line, const TOrbBollette& waybill,
                                 LineAllocation& allocation, std::string_view town = "");

}  // namespace velonte
