#include "addon/waybills/waybill_document.h"

// The sender's and the recipient's blocks are filled alike: from a customer, from one of his branches,
// or typed, with the postal code and province completed from the town. The block that holds the other
// end of the shipment, not the waybill's customer, also gives the waybill its zone and its forwarding,
// so that the shipment is priced for where it goes or comes from.
namespace velonte {

COrbBolletteDoc::Party COrbBolletteDoc::Sender() {
    TOrbBollette& waybill = Waybill();
    return {waybill.MittCodice, waybill.MittSede,         waybill.MittRagSoc,    waybill.MittIndirizzo,
            waybill.MittCitta,  waybill.MittCAP,          waybill.MittProvincia, MittCodiceLink,
            MittSedeLink,       AssegnaCliente::Recipient};
}

COrbBolletteDoc::Party COrbBolletteDoc::Recipient() {
    TOrbBollette& waybill = Waybill();
    return {waybill.DestCodice, waybill.DestSede,      waybill.DestRagSoc,    waybill.DestIndirizzo,
            waybill.DestCitta,  waybill.DestCAP,       waybill.DestProvincia, DestCodiceLink,
            DestSedeLink,       AssegnaCliente::Sender};
}

// Clearing the code keeps the address that was there, which the clerk may go on from.
void COrbBolletteDoc::ApplyCustomer(Party party) {
    party.branchLink.SetParty(party.code.Get());
    if (party.code.IsBlank()) return;
    party.branch.Clear();
    const CustomerRecord& customer = party.customerLink.Record;
    party.name = customer.Name;
    party.address = customer.Address;
    party.town = customer.Town;
    party.postalCode = customer.PostalCode;
    party.province = customer.Province;
    ApplyTown(party);
    ApplyProvince(party);
    RefreshControls();
}

// Clearing the branch brings back the customer's own address.
void COrbBolletteDoc::ApplyBranch(Party party) {
    if (party.branch.IsBlank()) {
        ApplyCustomer(party);
        return;
    }
    const CustomerBranchRecord& branch = party.branchLink.Record;
    party.name = branch.Name;
    party.address = branch.Address;
    party.town = branch.Town;
    party.postalCode = branch.PostalCode;
    party.province = branch.Province;
    ApplyTown(party);
    ApplyProvince(party);
    RefreshControls();
}

// A town unknown to the table of towns leaves the block as it was.
void COrbBolletteDoc::ApplyTown(Party party) {
    TOrbBollette& waybill = Waybill();
    if (waybill.CodiceCliente.IsBlank() || waybill.Porto.IsBlank()) return;
    if (const auto town = TownOf(party)) {
        party.postalCode = town->Codice;
        party.province = town->Zona;
        ApplyProvince(party);
        if (!IsPickup && IsOtherParty(party)) {
            waybill.Inoltro = town->Inoltro;
            ComputeFreight(false);
        }
    }
    RefreshControls();
}

// A town priced apart from its province has a zone of its own; otherwise the province is the zone.
void COrbBolletteDoc::ApplyProvince(Party party) {
    TOrbBollette& waybill = Waybill();
    if (waybill.CodiceCliente.IsBlank() || waybill.Porto.IsBlank() || !IsOtherParty(party)) return;
    const auto town = TownOf(party);
    if (!town) return;
    waybill.Zona = town->ZonaDiversa.IsBlank() ? party.province : town->ZonaDiversa;
    LookUp(waybill.Zona);
    ApplyZone();
}

bool COrbBolletteDoc::IsOtherParty(const Party& party) const {
    const auto freightTerm = Find<TOrbPorti>(Waybill().Porto);
    return freightTerm && freightTerm->AssegnaCliente == party.otherPartyWhenCustomerIs;
}

// Towns of the same name in several postal codes: the first found stands for them all.
std::optional<TOrbPaesi> COrbBolletteDoc::TownOf(const Party& party) const {
    TOrbPaesi town;
    if (!TableCursor(town).Where(town.Descrizione, party.town.Get()).ReadFirst()) return std::nullopt;
    return town;
}

}  // namespace velonte
