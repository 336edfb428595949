#pragma once

#include "host/values/dates.h"

namespace velonte {

// What the VAT competence date update proposes: the month of the working date, and for its documents
// the last day of the quarter after the one that the month is in.
struct VatPeriod {
    Date from;
    Date to;
    Date vatDate;
};

VatPeriod ProposedVatPeriod(Date workingDate);

}  // namespace velonte
