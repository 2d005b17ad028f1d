/*
 * Turns instants into text and back, in fixed UTC forms and in local forms. The writers break the
 * instant into calendar fields first and format those. The parsers go the other way: they check
 * the layout, read the fields as numbers, check the ranges and only then build an instant, so an
 * impossible date ends in none and does not roll over into another one. The name tables are
 * indexed from 0 while months in the fields run from 1, hence the shifts by one between them.
 */
#include "platform/date/DateText.h"

#include <charconv>
#include <cstdlib>
#include <vector>

#include <fmt/format.h>

#include "platform/date/LocalCalendar.h"

namespace tivora::platform::date {

const char* const shortWeekdayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const fullWeekdayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const shortMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const fullMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};

namespace {

// The views point into `text`, so they are valid only as long as its characters are. A run of
// spaces counts as one separator, and leading or trailing ones give no empty word.
std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        std::size_t start = i;
        while (i < text.size() && text[i] != ' ')
            ++i;
        if (i > start)
            out.push_back(text.substr(start, i - start));
    }
    return out;
}

std::optional<int> number(std::string_view text)
{
    int out = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "12x", which would otherwise read as 12.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return out;
}

bool allDigits(std::string_view text)
{
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The fixed-width fields of ISO texts take no sign.
std::optional<int> digits(std::string_view text)
{
    // number() alone would take "-5" as a two-character field. Empty text passes allDigits(), but
    // number() refuses it.
    return allDigits(text) ? number(text) : std::nullopt;
}

bool isWeekdayName(std::string_view name)
{
    for (const char* weekday : shortWeekdayNames)
        if (name == weekday)
            return true;
    return false;
}

// Zero-based, with -1 for an unknown name; the match is case-sensitive.
int monthIndex(std::string_view name)
{
    for (int i = 0; i < 12; ++i)
        if (name == shortMonthNames[i])
            return i;
    return -1;
}

bool validFields(const CalendarFields& f)
{
    // The month is tested before daysInMonth() uses it to index its table. February 29 passes only
    // in a leap year, and second 60 is refused.
    return f.month >= 1 && f.month <= 12 && f.day >= 1 && f.day <= daysInMonth(f.year, f.month) && f.hour >= 0 &&
           f.hour < 24 && f.minute >= 0 && f.minute < 60 && f.second >= 0 && f.second < 60;
}

std::string padded(int value, std::size_t width)
{
    // The width is a minimum and never cuts: 7 at width 2 gives "07", while 2025 at width 2 stays
    // "2025".
    return fmt::format("{:0{}}", value, width);
}

} // namespace

std::string toUtcText(TimePoint t)
{
    CalendarFields f = utcFields(t);
    return fmt::format("{} {} {} {:02}:{:02}:{:02} {} UTC", shortWeekdayNames[f.weekday], shortMonthNames[f.month - 1],
                       f.day, f.hour, f.minute, f.second, f.year);
}

std::optional<TimePoint> parseUtcText(std::string_view text)
{
    auto parts = words(text);
    // The two size tests come before the indexing that relies on them: six words, and eight
    // characters in the time.
    if (parts.size() != 6 || parts[5] != "UTC" || parts[3].size() != 8 || parts[3][2] != ':' || parts[3][5] != ':')
        return std::nullopt;
    if (!isWeekdayName(parts[0]))
        return std::nullopt;
    int month = monthIndex(parts[1]);
    auto day = number(parts[2]);
    auto hour = number(parts[3].substr(0, 2));
    auto minute = number(parts[3].substr(3, 2));
    auto second = number(parts[3].substr(6, 2));
    auto year = number(parts[4]);
    if (month < 0 || !day || !hour || !minute || !second || !year)
        return std::nullopt;
    CalendarFields f{*year, month + 1, *day, *hour, *minute, *second};
    if (!validFields(f))
        return std::nullopt;
    return fromUtcFields(f);
}

std::string toIsoUtc(TimePoint t)
{
    CalendarFields f = utcFields(t);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", f.year, f.month, f.day, f.hour, f.minute, f.second,
                       f.millisecond);
}

std::optional<TimePoint> parseIsoUtc(std::string_view text)
{
    // yyyy-mm-ddThh:mm:ss[.fff]Z
    if (text.size() < 20 || text.back() != 'Z' || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    auto year = digits(text.substr(0, 4));
    auto month = digits(text.substr(5, 2));
    auto day = digits(text.substr(8, 2));
    auto hour = digits(text.substr(11, 2));
    auto minute = digits(text.substr(14, 2));
    auto second = digits(text.substr(17, 2));
    if (!year || !month || !day || !hour || !minute || !second)
        return std::nullopt;
    int millisecond = 0;
    // What stands between the seconds and the final Z. The 19 characters before it and the Z make
    // 20, so a text of 20 characters has no fraction.
    std::string_view rest = text.substr(19, text.size() - 20);
    if (!rest.empty()) {
        if (rest[0] != '.' || rest.size() < 2 || rest.size() > 10)
            return std::nullopt;
        if (!allDigits(rest.substr(1)))
            return std::nullopt;
        std::string fraction(rest.substr(1));
        // Cuts or fills to exactly three digits: "5" becomes "500", and "123456" becomes "123",
        // without rounding.
        fraction.resize(3, '0');
        millisecond = *number(fraction);
    }
    CalendarFields f{*year, *month, *day, *hour, *minute, *second, millisecond};
    if (!validFields(f))
        return std::nullopt;
    return fromUtcFields(f);
}

std::string toLocalText(TimePoint t)
{
    CalendarFields f = localFields(t);
    // The local reading taken as if it were UTC, less the true instant, is the offset. Local 00:00
    // on March 11 for 23:00 UTC on March 10 gives 60 minutes, written +0100.
    std::int64_t offsetMinutes =
        (toMs(fromUtcFields(CalendarFields{f.year, f.month, f.day, f.hour, f.minute, f.second, f.millisecond})) -
         toMs(t)) /
        60000;
    char sign = offsetMinutes < 0 ? '-' : '+';
    // The sign is written apart, so hours and minutes are split from a positive number: -210 gives
    // 3 and 30, thus -0330.
    std::int64_t magnitude = std::llabs(offsetMinutes);
    return fmt::format("{} {} {} {:02}:{:02}:{:02} GMT{}{:02}{:02} {}", shortWeekdayNames[f.weekday],
                       shortMonthNames[f.month - 1], f.day, f.hour, f.minute, f.second, sign, magnitude / 60,
                       magnitude % 60, f.year);
}

std::string formatDate(TimePoint t, std::string_view pattern)
{
    CalendarFields f = localFields(t);
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        char letter = pattern[i];
        // Takes a whole run of one letter at once, because its length chooses the form: "MMM" is
        // one run of 3, not three months.
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == letter)
            ++run;
        switch (letter) {
        case 'Y':
            // Only a run of exactly two shortens the year: 2025 gives "25" for YY but "2025" for
            // Y.
            out += run == 2 ? padded(f.year % 100, 2) : padded(f.year, run);
            break;
        case 'M':
            out += run >= 4   ? fullMonthNames[f.month - 1]
                   : run == 3 ? shortMonthNames[f.month - 1]
                              : padded(f.month, run);
            break;
        case 'D':
            out += padded(f.day, run);
            break;
        case 'E':
            out += run >= 4   ? fullWeekdayNames[f.weekday]
                   : run == 3 ? shortWeekdayNames[f.weekday]
                              : padded(f.weekday, run);
            break;
        case 'A':
            out += f.hour < 12 ? "AM" : "PM";
            break;
        case 'J':
            out += padded(f.hour, run);
            break;
        case 'H':
            // Midnight is written as 24; hours 1 to 23 stay as they are.
            out += padded(f.hour == 0 ? 24 : f.hour, run);
            break;
        case 'K':
            out += padded(f.hour % 12, run);
            break;
        case 'L':
            // Both 0 and 12 become 12, and 13 becomes 1.
            out += padded(f.hour % 12 == 0 ? 12 : f.hour % 12, run);
            break;
        case 'N':
            out += padded(f.minute, run);
            break;
        case 'S':
            out += padded(f.second, run);
            break;
        default:
            out.append(run, letter);
            break;
        }
        i += run;
    }
    return out;
}

} // namespace tivora::platform::date
