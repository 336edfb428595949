#pragma once

#include "host/database/record.h"

// The statements that shape a table. All of them belong inside a Transaction.
namespace velonte {

void CreateTable(const TableSchema& table);

// Runs the steps of the releases above the old one, up to the new one. A step adds its columns, fills
// those that say so, then gives the table its key. A column that is already there is not added again.
void UpgradeTable(const TableSchema& table, int oldRelease, int newRelease);

}  // namespace velonte
