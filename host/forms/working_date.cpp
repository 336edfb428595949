/*
 * Keeps one working date for the whole program; Today() is read once, at start-up.
 */
#include "host/forms/working_date.h"

namespace velonte {
namespace {

Date workingDate = Today();

}  // namespace

Date GetWorkingDate() { return workingDate; }

int WorkingYear() { return YearOf(workingDate); }

void SetWorkingDate(Date date) { workingDate = date; }

}  // namespace velonte
