#pragma once

#include "addon/tables/charge.h"
#include "addon/tables/contract.h"
#include "addon/tables/contract_band.h"
#include "addon/tables/contract_charge.h"
#include "host/forms/buffered_binding.h"
#include "host/forms/strings.h"

namespace velonte {

// Said as the zone is typed, and by the save of a flat or percentage contract.
inline constexpr StringResource ZoneRepeated{31132, "La zona indicata è già stata inserita nel contratto."};

// A contract is found by its customer, its type and its description. The type decides which of the
// header's terms the clerk may type.
class DBTOrbContratti : public DBTMaster<TOrbContratti> {
public:
    void LockFieldsForNew() override;
    void LockFieldsForEdit() override;

private:
    void SetFindableFields() override;
};

// The charges that the contract puts on its waybills, numbered from 1.
class DBTOrbContrattiSpese : public DBTSlaveBuffered<TOrbContrattiSpese> {
public:
    DBTOrbContrattiSpese() { NumberRowsBy(Prototype().Riga); }

private:
    void PrepareRow(TOrbContrattiSpese& charge) override { DescribeCharge(charge); }
};

// The bands of the contract, numbered from 1 in the order they are shown. The bands of a zone stand
// together, and each starts where the one above it ends: a band taken out leaves no hole, and a contract
// whose bands do not follow one another, or run backwards, is not saved.
class DBTOrbContrattiZone : public DBTSlaveBuffered<TOrbContrattiZone> {
public:
    DBTOrbContrattiZone() { NumberRowsBy(Prototype().Riga); }

    // Locks the cells of every band as the contract's type says, and releases the others.
    void LockBands();

private:
    void LockRowFieldsForEdit(TOrbContrattiZone& band) override { LockBand(band); }
    void LockFieldsForNewRows(TOrbContrattiZone& band) override { LockBand(band); }
    void BeforeDelete(int index) override;
    void RenumberAfterInsert(int index) override;
    std::optional<RowError> CheckRow(const TOrbContrattiZone& band) override;
    std::optional<RowError> CheckRowsTogether() override;

    void LockBand(TOrbContrattiZone& band) const;
};

}  // namespace velonte
