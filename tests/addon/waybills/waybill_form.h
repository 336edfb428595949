#pragma once

#include <gmock/gmock.h>

#include "addon/waybills/waybill_bindings.h"
#include "host/forms/working_date.h"
#include "tests/support/installed_tables.h"

namespace velonte {

// The bindings of one waybill form, as the form attaches them.
struct WaybillForm {
    explicit WaybillForm(bool isPickup) : header(isPickup) {
        header.AttachSlave(charges);
        header.AttachSlave(parcels);
        header.AttachSlave(international);
    }

    TOrbBollette& Waybill() { return header.Record; }

    DBTOrbBollette header;
    DBTOrbBolletteSpese charges;
    DBTOrbBolletteColli parcels;
    DBTOrbBolletteInternazionale international;
};

// A new company, worked on 15 March 2005.
class WaybillTables : public testing::Test {
protected:
    WaybillTables() { SetWorkingDate(MakeDate(2005, 3, 15)); }

    InstalledTables tables;
};

}  // namespace velonte
