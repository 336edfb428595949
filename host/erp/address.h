#pragma once

#include "host/database/schema.h"

namespace velonte {

// The columns of a record that has a name and a postal address.
struct PostalAddress {
    void DescribeAddress(Columns& columns);

    StringValue Name;
    StringValue Address;
    StringValue Town;
    StringValue PostalCode;
    StringValue Province;
};

inline constexpr int VatNumberLength = 20;

}  // namespace velonte
