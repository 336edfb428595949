#pragma once

namespace velonte::bench {

// Rows added to the sample company in one transaction, through the records. The current database is
// the company's.

// Issued deliveries of 1 to 15 March 2005 on receipt book B1, billed later, spread evenly over that many
// customers copied from C001. Each bills freight, a handling surcharge and one charge, so that in detail
// it makes five invoice lines: two of description and three priced.
void AddDueWaybills(int waybills, int customers);

// C001's contract prices Milano in ten bands of 10 kg, the last open upward, and nothing else.
void PriceMilanoInTenBands();

}  // namespace velonte::bench
