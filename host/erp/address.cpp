/*
 * Adds a record's name and postal address to its columns, marking just the province as Code.
 */
#include "host/erp/address.h"

namespace velonte {

void PostalAddress::DescribeAddress(Columns& columns) {
    columns.Stored("Name", Name, 64);
    columns.Stored("Address", Address, 64);
    columns.Stored("Town", Town, 32);
    columns.Stored("PostalCode", PostalCode, 8);
    columns.Stored("Province", Province, 3).Code();
}

}  // namespace velonte
