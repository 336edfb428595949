#pragma once

#include "addon/tables/charge.h"
#include "addon/tables/contract.h"
#include "addon/tables/contract_band.h"
#include "addon/tables/contract_charge.h"
#include "host/forms/buffered_binding.h"

namespace velonte {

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
// together, and each starts where the one above it ends.
class DBTOrbContrattiZone : public DBTSlaveBuffered<TOrbContrattiZone> {
public:
    DBTOrbContrattiZone() { NumberRowsBy(Prototype().Riga); }

    // Locks the cells of every band as the contract's type says, and releases the others.
    void LockBands();

private:
    void LockRowFieldsForEdit(TOrbContrattiZone& band) override { LockBand(band); }
    void LockFieldsForNewRows(TOrbContrattiZone& band) override { LockBand(band); }
    void RenumberAfterInsert(int index) override;
    std::optional<RowError> CheckRow(const TOrbContrattiZone& band) override;

    void LockBand(TOrbContrattiZone& band) const;
};

}  // namespace velonte
