/*
 * Converts the deadline between its written form and seconds since the epoch. ParseDeadline checks
 * the fixed positions and ranges first, then takes one of two ways: without a zone the C library
 * interprets the time as local, with one the seconds are computed here, independent of the
 * server's zone. DeadlineText goes back to local time for display.
 */
#include "programs/rallyweb/app/deadline.h"

#include <ctime>

namespace rally::web {

namespace {

std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
  if (at + count > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t k = at; k < at + count; ++k) {
    if (text[k] < '0' || text[k] > '9') return std::nullopt;
    value = value * 10 + (text[k] - '0');
  }
  return value;
}

// Days from 1970-01-01 to the date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
  // The year is counted from March, so that a leap day falls at its end; January and February
  // belong to the year before. For 2027-01-03 this gives year 2026, era 5, day 308 of the year and
  // 9804 of the era, thus 5 * 146097 + 9804 - 719468 = 20821.
  year -= month <= 2;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const auto yearOfEra = static_cast<unsigned>(year - era * 400);
  const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

bool IsLeap(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<std::int64_t> ParseDeadline(std::string_view text) {
  const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2),
             hour = Digits(text, 11, 2), minute = Digits(text, 14, 2);
  if (!year || !month || !day || !hour || !minute || text.size() < 16 || text[4] != '-' ||
      text[7] != '-' || (text[10] != 'T' && text[10] != ' ') || text[13] != ':')
    return std::nullopt;
  // The month is tested before DaysInMonth uses it as an index.
  if (*month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month) || *hour > 23 ||
      *minute > 59)
    return std::nullopt;
  const std::string_view zone = text.substr(16);
  if (zone.empty()) {
    std::tm local{};
    local.tm_year = *year - 1900;
    local.tm_mon = *month - 1;
    local.tm_mday = *day;
    local.tm_hour = *hour;
    local.tm_min = *minute;
    // A negative value leaves it to mktime to find out whether summer time applies on that date.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
    return static_cast<std::int64_t>(seconds);
  }
  int offsetMinutes = 0;
  if (zone != "Z") {
    // Both +01:00 and -0530 are accepted; the colon only moves the minutes from position 3 to 4.
    const bool colon = zone.size() == 6 && zone[3] == ':';
    if ((zone.size() != 5 && !colon) || (zone[0] != '+' && zone[0] != '-')) return std::nullopt;
    const auto hours = Digits(zone, 1, 2), minutes = Digits(zone, colon ? 4 : 3, 2);
    if (!hours || !minutes || *hours > 14 || *minutes > 59) return std::nullopt;
    offsetMinutes = (*hours * 60 + *minutes) * (zone[0] == '-' ? -1 : 1);
  }
  const std::int64_t days =
      DaysFromCivil(*year, static_cast<unsigned>(*month), static_cast<unsigned>(*day));
  // The offset is subtracted to reach UTC: 18:00+01:00 is 17:00 UTC, and -0530 adds five and a
  // half hours.
  return days * 86400 + *hour * 3600 + *minute * 60 - offsetMinutes * 60;
}

std::string DeadlineText(std::int64_t deadline) {
  const auto seconds = static_cast<std::time_t>(deadline);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[64];
  std::strftime(text, sizeof text, "%e. %m. %Y %H:%M", &local);
  std::string result = text;
  // %e pads a one-digit day with a blank, which is removed here.
  if (!result.empty() && result.front() == ' ') result.erase(0, 1);
  // "3. 01. 2027": Czech writes the month without its zero.
  const std::size_t month = result.find(". 0");
  if (month != std::string::npos) result.erase(month + 2, 1);
  return result;
}

}  // namespace rally::web
