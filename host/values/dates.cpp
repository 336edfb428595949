/*
 * Converts dates to and from the clerk's day-first form and the ISO form, and does the day
 * arithmetic. The parsers check the digits, build the date with MakeDate and return nothing unless
 * it is a real day with a year above zero. The formatters write over a fixed pattern through
 * PutDigits, and turn to the slower fmt call only when a number does not fit.
 */
#include "host/values/dates.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

#include "host/values/numbers.h"
#include "host/values/text.h"

namespace velonte {
namespace {

// A year of two digits from here on belongs to the last century.
constexpr int CenturyPivot = 70;

// The limit on digits also keeps the sum from overflowing; the callers here ask for four at most.
std::optional<int> Digits(std::string_view text, std::size_t mostDigits) {
    if (text.empty() || text.size() > mostDigits) return std::nullopt;
    int value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') return std::nullopt;
        value = value * 10 + (digit - '0');
    }
    return value;
}

// The number that the digits from `at` make; -1 when one is no digit. The text must be long enough.
template <std::size_t Count>
int DigitsAt(std::string_view text, std::size_t at) {
    int value = 0;
    for (std::size_t digit = at; digit < at + Count; ++digit) {
        if (text[digit] < '0' || text[digit] > '9') return -1;
        value = value * 10 + (text[digit] - '0');
    }
    return value;
}

// The year must have two or four digits: the evenness check refuses one and three.
std::optional<Date> DateOf(std::string_view yearText, std::string_view monthText, std::string_view dayText) {
    auto year = Digits(yearText, 4);
    const auto month = Digits(monthText, 2);
    const auto day = Digits(dayText, 2);
    if (!year || !month || !day || yearText.size() % 2 != 0) return std::nullopt;
    // 69 becomes 2069 and 70 becomes 1970. A year written with four digits is left alone.
    if (yearText.size() == 2) *year += *year < CenturyPivot ? 2000 : 1900;
    const Date date = MakeDate(*year, *month, *day);
    return date.ok() && *year > 0 ? std::optional(date) : std::nullopt;
}

}  // namespace

// Does not check the date: 31 February is built as it stands, and the caller must ask ok().
Date MakeDate(int year, int month, int day) { return std::chrono::year(year) / month / day; }

Date Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The system counts years from 1900 and months from 0.
    return MakeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

int YearOf(Date date) { return static_cast<int>(date.year()); }

// Goes through a count of days, which carries over months and years: 31/01/2024 plus 1 is
// 01/02/2024.
Date AddDays(Date date, int days) { return std::chrono::sys_days(date) + std::chrono::days(days); }

// Negative when the second date is the earlier one; from 28/02/2024 to 01/03/2024 it is 2, because
// of the leap day.
int DaysBetween(Date from, Date to) {
    return static_cast<int>((std::chrono::sys_days(to) - std::chrono::sys_days(from)).count());
}

namespace {

// Writes the number over the placeholder's digits, with leading zeros. False when it does not fit.
bool PutDigits(std::string& text, std::size_t at, std::size_t width, int number) {
    if (number < 0) return false;
    // Writes from the last digit back. With width 2, 7 gives 07, while 123 writes 23 and leaves 1,
    // which makes the answer false; the text is then already changed and must be dropped.
    for (std::size_t digit = width; digit-- > 0; number /= 10)
        text[at + digit] = static_cast<char>('0' + number % 10);
    return number == 0;
}

}  // namespace

// Lists and reports show thousands of dates, so the usual ones are written digit by digit.
std::string FormatDate(Date date) {
    const auto day = static_cast<int>(unsigned(date.day()));
    const auto month = static_cast<int>(unsigned(date.month()));
    std::string text = "00/00/0000";
    if (PutDigits(text, 0, 2, day) && PutDigits(text, 3, 2, month) && PutDigits(text, 6, 4, YearOf(date)))
        return text;
    // Reached for a year below zero or above 9999, for example.
    return fmt::format("{:02}/{:02}/{:04}", unsigned(date.day()), unsigned(date.month()), YearOf(date));
}

std::optional<Date> ParseDate(std::string_view text) {
    std::string plain(Trim(text));
    std::ranges::replace_if(
        plain, [](char mark) { return mark == '-' || mark == '.'; }, '/');
    const auto fields = Split(plain, '/');
    if (fields.size() == 3) return DateOf(fields[2], fields[1], fields[0]);
    // Without separators the day and month take two digits each, so six characters are the least
    // that leave a year of two. Seven leave three, which DateOf refuses.
    if (fields.size() != 1 || plain.size() < 6) return std::nullopt;
    return DateOf(fields[0].substr(4), fields[0].substr(2, 2), fields[0].substr(0, 2));
}

std::string FormatIsoDate(Date date) {
    const auto day = static_cast<int>(unsigned(date.day()));
    const auto month = static_cast<int>(unsigned(date.month()));
    std::string text = "0000-00-00";
    if (PutDigits(text, 0, 4, YearOf(date)) && PutDigits(text, 5, 2, month) && PutDigits(text, 8, 2, day))
        return text;
    return fmt::format("{:04}-{:02}-{:02}", YearOf(date), unsigned(date.month()), unsigned(date.day()));
}

// Every stored date is read through here, digit by digit.
std::optional<Date> ParseIsoDate(std::string_view text) {
    // The length is checked first, because the fixed positions below are read without a check. A
    // date followed by a time is refused.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const int year = DigitsAt<4>(text, 0);
    const int month = DigitsAt<2>(text, 5);
    const int day = DigitsAt<2>(text, 8);
    // A wrong digit comes back as -1 and is stopped here, before it reaches MakeDate; a month or
    // day of 00 is left for ok() to refuse.
    if (year <= 0 || month < 0 || day < 0) return std::nullopt;
    const Date date = MakeDate(year, month, day);
    return date.ok() ? std::optional(date) : std::nullopt;
}

}  // namespace velonte
