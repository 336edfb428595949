/*
 * Chooses the lookup for a column that holds a code, first by table and column name, then by
 * column name alone. The answer is a pointer to a maker function; calling it with the holder of
 * the code builds the lookup and points at the text that describes the row found. The same
 * pointers serve as identities, which is how NamesAParty recognises a party.
 */
#include "host/erp/forms/code_links.h"

#include <map>

#include "host/erp/currencies.h"
#include "host/erp/parties.h"

namespace velonte {
namespace {

constexpr std::string_view PartyTypeColumn = "PartyType";

// The holder is taken only to fit the MakeCodeLink signature; a master is found by its code alone.
template <class Master>
CodeLink MakeMaster(CodeHolder /*holder*/) {
    auto link = std::make_unique<MasterLink<Master>>();
    // Taken before the move, which leaves `link` null. The move does not relocate the lookup
    // itself, so the pointer holds for as long as the lookup lives.
    StringValue& description = link->Record.Description;
    return {std::move(link), &description};
}

template <PartyKind Kind>
CodeLink MakeParty(CodeHolder /*holder*/) {
    auto link = std::make_unique<CustomerSupplierLink>(Kind);
    StringValue& name = link->Record.Name;
    return {std::move(link), &name};
}

// A customer or a supplier, as the holder's `PartyType` says.
CodeLink PartyOfItsType(CodeHolder holder) {
    CodeLink party = MakeParty<PartyKind::Customer>({});
    // The cast holds because MakeParty has just built this type. The callback keeps the holder and
    // reads the record each time it runs, so a change of party type, or of grid row, is followed
    // without a new link.
    static_cast<CustomerSupplierLink&>(*party.lookup).FollowPartyKind([holder = std::move(holder)] {
        const SqlRecord& record = holder();
        const Column* type = record.Schema().FindColumn(PartyTypeColumn);
        if (!type) throw std::logic_error("the table " + record.Schema().name + " has no party type");
        return static_cast<PartyKind>(dynamic_cast<const EnumValue&>(record.Value(*type)).Item());
    });
    return party;
}

// These entries win over the general ones: `Reason` is a stock reason in StockMovements and an
// accounting reason elsewhere.
const std::map<std::pair<std::string_view, std::string_view>, MakeCodeLink>& TableLinks() {
    using enum PartyKind;
    static const std::map<std::pair<std::string_view, std::string_view>, MakeCodeLink> links{
        {{"StockMovements", "Reason"}, &MakeMaster<StockReasonRecord>},
        // An open item is a customer's.
        {{"OpenItems", "Party"}, &MakeParty<Customer>},
        {{"OpenItemRows", "Party"}, &MakeParty<Customer>},
    };
    return links;
}

// An entry here applies to every table with a column of that name, unless TableLinks has its own.
// Several names may share a master, as VatAccount and LinesAccount do.
const std::map<std::string_view, MakeCodeLink>& Links() {
    using enum PartyKind;
    static const std::map<std::string_view, MakeCodeLink> links{
        {"Account", &MakeMaster<AccountRecord>},
        {"Agent", &MakeMaster<AgentRecord>},
        {"AlternativeVatCode", &MakeMaster<VatCodeRecord>},
        {"CostCentre", &MakeMaster<CostCentreRecord>},
        {"Currency", &MakeMaster<CurrencyRecord>},
        {"Customer", &MakeParty<Customer>},
        {"CustomersAccount", &MakeMaster<AccountRecord>},
        {"DefaultVatCode", &MakeMaster<VatCodeRecord>},
        {"Item", &MakeMaster<ItemRecord>},
        {"JobOrder", &MakeMaster<JobOrderRecord>},
        {"LegacyCurrency", &MakeMaster<CurrencyRecord>},
        {"LinesAccount", &MakeMaster<AccountRecord>},
        {"Party", &PartyOfItsType},
        {"Reason", &MakeMaster<AccountingReasonRecord>},
        {"Register", &MakeMaster<VatRegisterRecord>},
        {"SalesRegister", &MakeMaster<VatRegisterRecord>},
        {"SalesTemplate", &MakeMaster<AccountingTemplateRecord>},
        {"StampDutyAccount", &MakeMaster<AccountRecord>},
        {"StampDutyVatCode", &MakeMaster<VatCodeRecord>},
        {"Storage", &MakeMaster<StorageRecord>},
        {"Supplier", &MakeParty<Supplier>},
        {"SuppliersAccount", &MakeMaster<AccountRecord>},
        {"Template", &MakeMaster<AccountingTemplateRecord>},
        {"VatAccount", &MakeMaster<AccountRecord>},
        {"VatCode", &MakeMaster<VatCodeRecord>},
    };
    return links;
}

}  // namespace

// A `Party` column of OpenItems gets the customer maker; in a table without its own entry it gets
// PartyOfItsType, which needs a PartyType column beside it.
MakeCodeLink CodeLinkOf(const TableSchema& table, const Column& column) {
    if (const auto own = TableLinks().find({table.name, column.name}); own != TableLinks().end())
        return own->second;
    const auto link = Links().find(column.name);
    return link == Links().end() ? nullptr : link->second;
}

bool NamesAParty(MakeCodeLink link) {
    using enum PartyKind;
    // A new maker that finds parties must be added to this comparison, or its link will not count
    // as one.
    return link == &MakeParty<Customer> || link == &MakeParty<Supplier> || link == &PartyOfItsType;
}

}  // namespace velonte
