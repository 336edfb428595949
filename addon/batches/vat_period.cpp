/*
 * Derives the proposed dates from the working date by calendar arithmetic alone.
 */
#include "addon/batches/vat_period.h"

namespace velonte {
namespace {

using namespace std::chrono;

Date LastDayOf(year_month month) { return year_month_day(month / last); }

}  // namespace

VatPeriod ProposedVatPeriod(Date workingDate) {
    const year_month month = workingDate.year() / workingDate.month();
    // November gives (11 - 1) % 3 = 1, and 2 - 1 + 3 = 4 months on is March, with the year carried
    // over.
    const unsigned monthOfQuarter = (static_cast<unsigned>(month.month()) - 1) % 3;
    const year_month lastOfNextQuarter = month + months(2 - monthOfQuarter + 3);
    return {.from = Date(month / 1), .to = LastDayOf(month), .vatDate = LastDayOf(lastOfNextQuarter)};
}

}  // namespace velonte
