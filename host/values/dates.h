#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace velonte {

using Date = std::chrono::year_month_day;

Date MakeDate(int year, int month, int day);
Date Today();
int YearOf(Date date);
Date AddDays(Date date, int days);
int DaysBetween(Date from, Date to);

// 15/03/2005
std::string FormatDate(Date date);

// Reads 15/03/2005, 15-3-05, 15.3.2005, 150305 and 15032005.
std::optional<Date> ParseDate(std::string_view text);

// 2005-03-15, as the database and the command line have it.
std::string FormatIsoDate(Date date);
std::optional<Date> ParseIsoDate(std::string_view text);

}  // namespace velonte
