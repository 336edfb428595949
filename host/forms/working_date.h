#pragma once

#include "host/values/dates.h"

// The day that the clerk is working on: new documents carry it. It is today until it is set.
namespace velonte {

Date GetWorkingDate();
int WorkingYear();
void SetWorkingDate(Date date);

}  // namespace velonte
