/*
 * Applies the contract rules to the rows being edited. The contract's type decides which cells are
 * locked, in the header and in each band, while inserting or deleting a row resets the start of
 * the band concerned so that its zone stays chained. The checks look first at one band alone, then
 * at all of them together, and turn a fault into a message tied to the cell at fault.
 */
#include "addon/masters/contract_bindings.h"

#include "addon/masters/contract_rules.h"
#include "addon/tables/charge.h"

namespace velonte {
namespace {

void LockWeightRatios(TOrbContratti& contract) {
    // The flag works both ways: a type that uses the ratios releases them again after one that
    // locked them.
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
    // A cast to a reference throws `std::bad_cast` if the master is not a contract, so no null
    // test follows.
    const auto& contract = dynamic_cast<const TOrbContratti&>(MasterRecord());
    const TypedBandCells typed = TypedBandCellsOf(contract.TipoContratto);
    // Locked under every type, since the start is derived from the band above and never typed.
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
    // Below a band of the same zone that ends at 100, the new band starts at 100; below a band of
    // another zone it starts at 0.
    band.DaQta = above && above->CodiceZona == band.CodiceZona ? above->AQta.Get() : 0.0;
}

void DBTOrbContrattiZone::BeforeDelete(int index) {
    // The row must still be in the grid, because its neighbours are sought from its index. With
    // bands 0-50, 50-100 and 100-200, deleting the second makes the third start at 50.
    CloseUpAfter(Rows(), static_cast<std::size_t>(index), RowAt(index).CodiceZona.Get());
}

std::optional<RowError> DBTOrbContrattiZone::CheckRow(const TOrbContrattiZone& band) {
    if (!band.CodiceZona.IsBlank()) return std::nullopt;
    return RowError{"Il Campo CodiceZona è obbligatorio", &band.CodiceZona};
}

// Whatever path made them: bands loaded, typed, put in, taken out or moved to another zone. The clerk is
// taken to the band at fault.
std::optional<RowError> DBTOrbContrattiZone::CheckRowsTogether() {
    const std::span<const TOrbContrattiZone> bands = Rows();
    const auto fault = FindBandFault(bands, dynamic_cast<const TOrbContratti&>(MasterRecord()).TipoContratto);
    if (!fault) return std::nullopt;
    const TOrbContrattiZone& band = bands[fault->band];
    switch (fault->kind) {
        case BandFault::Kind::ZoneRepeated:
            return RowError{std::string(ZoneRepeated.text), &band.CodiceZona};
        case BandFault::Kind::Unchained: {
            // An unchained fault is found only where the zone has a band above, and this repeats
            // the same search, so `above` holds a value when it is dereferenced below.
            const auto above = BandOfZoneAbove(bands, fault->band, band.CodiceZona.Get());
            return RowError{HostFormatText("La fascia della riga %s, zona %s, comincia da %s, ma la fascia "
                                           "precedente della zona finisce a %s.",
                                           band.Riga, band.CodiceZona, band.DaQta, bands[*above].AQta),
                            &band.CodiceZona};
        }
        case BandFault::Kind::Backwards:
            return RowError{
                HostFormatText("La fascia della riga %s, zona %s, va da %s a %s: il campo 'A Q.tà' "
                               "deve essere maggiore del campo 'Da Q.tà'.",
                               band.Riga, band.CodiceZona, band.DaQta, band.AQta),
                &band.AQta};
    }
    return std::nullopt;
}

}  // namespace velonte
