#include "addon/masters/contract_bindings.h"

#include "addon/masters/contract_rules.h"
#include "addon/tables/charge.h"

namespace velonte {
namespace {

void LockWeightRatios(TOrbContratti& contract) {
    SetReadOnly(!UsesWeightRatios(contract.TipoContratto), contract.RapportoKG, contract.RapportoPesoVolume,
                contract.RapportoPesoSuperficie, contract.RapportoPesoMetri);
}

}  // namespace

void DBTOrbContratti::SetFindableFields() {
    SetFindable(Record.CodiceCliente, Record.TipoContratto, Record.Descrizione);
}

void DBTOrbContratti::LockFieldsForNew() { LockWeightRatios(Record); }

void DBTOrbContratti::LockFieldsForEdit() {
    DBTMaster::LockFieldsForEdit();
    LockWeightRatios(Record);
}

void DBTOrbContrattiZone::LockBands() {
    for (TOrbContrattiZone& band : Rows()) LockBand(band);
}

void DBTOrbContrattiZone::LockBand(TOrbContrattiZone& band) const {
    const auto& contract = dynamic_cast<const TOrbContratti&>(MasterRecord());
    const TypedBandCells typed = TypedBandCellsOf(contract.TipoContratto);
    band.DaQta.SetReadOnly();
    SetReadOnly(!typed.scale, band.MinimoScalare, band.PassoScalare);
    band.AQta.SetReadOnly(!typed.upperBound);
    band.PrezzoMinimo.SetReadOnly(!typed.lowestFreight);
    band.ViaggiResAbb.SetReadOnly(!typed.trips);
    band.Prezzo.SetReadOnly(!typed.price);
    band.Percentuale.SetReadOnly(!typed.percentage);
}

// A band put below another of its zone starts where that one ends; any other starts from 0.
void DBTOrbContrattiZone::RenumberAfterInsert(int index) {
    if (index >= RowCount()) return;
    TOrbContrattiZone& band = RowAt(index);
    const TOrbContrattiZone* above = index > 0 ? &RowAt(index - 1) : nullptr;
    band.DaQta = above && above->CodiceZona == band.CodiceZona ? above->AQta.Get() : 0.0;
}

std::optional<RowError> DBTOrbContrattiZone::CheckRow(const TOrbContrattiZone& band) {
    if (!band.CodiceZona.IsBlank()) return std::nullopt;
    return RowError{"Il Campo CodiceZona è obbligatorio", &band.CodiceZona};
}

}  // namespace velonte
