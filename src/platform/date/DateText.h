#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/date/Clock.h"

namespace tivora::platform::date {

extern const char* const shortWeekdayNames[7];
extern const char* const fullWeekdayNames[7];
extern const char* const shortMonthNames[12];
extern const char* const fullMonthNames[12];

// The UTC text form that stored times keep: "Fri Mar 7 14:05:09 2025 UTC".
std::string toUtcText(TimePoint t);
// Reads the UTC text form back (whole seconds); none for any other text. The weekday
// must be a weekday's name; which one is not checked.
std::optional<TimePoint> parseUtcText(std::string_view text);

// ISO 8601 in UTC with milliseconds: "2025-03-07T14:05:09.000Z".
std::string toIsoUtc(TimePoint t);
// Reads ISO 8601 UTC ("Z"), with or without fractional seconds; none otherwise.
std::optional<TimePoint> parseIsoUtc(std::string_view text);

// The local default text form of an instant, unique per instant:
// "Tue Mar 11 00:00:00 GMT+0100 2025".
std::string toLocalText(TimePoint t);

// Formats `t` in local time by a pattern of letter runs; other characters stand as
// they are. Y year (YY two digits), M month (M, MM number; MMM short, MMMM full name),
// D day of the month, E weekday (EEE short, EEEE full name; E, EE number from 0),
// A AM/PM, J hour 0-23, H hour 1-24, K hour 0-11, L hour 1-12, N minutes, S seconds;
// for numbers the run's length is the least number of digits.
std::string formatDate(TimePoint t, std::string_view pattern);

} // namespace tivora::platform::date
