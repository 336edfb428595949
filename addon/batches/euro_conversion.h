#pragma once

#include <functional>
#include <optional>

#include "addon/waybills/unit_prices.h"
#include "host/database/record_lock.h"
#include "host/erp/currencies.h"
#include "host/forms/message_collector.h"

namespace velonte {

// Moves the module's stored money from the company's legacy currency to its own, the euro, at the rates
// of the working date. Each group is one transaction: one that fails, for a missing rate among others,
// stays as it was and says why in the collector, and the next group goes on. Amounts come out in cents,
// and prices for a unit of what is carried or of time with UnitPriceDecimals.
//
// Running it again converts nothing twice. Drivers and contracts take the euro as their currency, and the
// lists and waybills only receive the legacy currency where they have none; the host remembers that the
// settings and the charges are done.
//
// A row that a clerk holds in edit is not converted under him: it is named in the collector and left
// for a later run, which finds it as it was. The settings and the charges, which the host remembers as a
// whole, then wait whole.
class EuroConversion {
public:
    // `show` tells the clerk what is being converted. The collector outlives the conversion.
    EuroConversion(MessageCollector& messages, std::function<void(std::string)> show);

    // False, with a message, while the company's own currency is not yet the euro, or for a company that
    // had no currency before it: nothing is to be converted then.
    bool CanStart();

    void ConvertSettings();
    void ConvertDrivers();
    void ConvertCharges();
    // The lists' and waybills' amounts stay, in the currency that they were entered in.
    void StampDispatchLists();
    // The customers and suppliers in the legacy currency move to the euro with them, so that a contract
    // made afterwards is in euro.
    void ConvertContracts();
    // Pickups, deliveries, or with no value both.
    void StampWaybills(std::optional<bool> pickups);

private:
    // The group is named as the messages speak of it: "dei CONTRATTI".
    void RunGroup(std::string_view group, const std::function<void()>& convert);
    // False, with a message, when the host recorded the group as done already.
    bool ClaimOnce(std::string_view group);
    // Shows the item and takes the row's lock until the group ends. False, with a message naming the
    // item, when a clerk holds it.
    bool Lock(const SqlRecord& row, const std::string& item);
    // Every row of the query that is not held, read again for update, changed by `edit` and written
    // back. `row` is the cursor's record, and `item` names it for the clerk.
    void EditEach(TableCursor& rows, const SqlRecord& row, const std::function<std::string()>& item,
                  const std::function<void()>& edit);
    void MoveParties();
    // The legacy currency stands for a blank code.
    std::string SourceOf(std::string_view currency) const;
    bool IsConvertedIntoEuro(std::string_view currency);
    void Convert(MoneyValue& amount, std::string_view source, PriceKind kind = PriceKind::Amount) const;

    MessageCollector& messages_;
    std::function<void(std::string)> show_;
    DateValue date_;
    std::string target_;
    std::string legacy_;
    CurrencyContext euro_;
    CurrencyTableReader currencies_;
    // Those of the group that runs.
    RecordLocks* locks_ = nullptr;
};

}  // namespace velonte
