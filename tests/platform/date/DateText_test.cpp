/*
 * Pins down how an instant is written and read as UTC text, ISO text, local text and by letter
 * pattern. Table rows build instants from UTC dates; the writer's text is compared with the row
 * and, for the two UTC forms, sent back through the parser. The tests of local text and patterns
 * set a ScopedTimeZone first, because the functions they call take no zone.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/date/DateText.h"
#include "support/TimeZone.h"

namespace tivora::platform::date {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

TimePoint at(year_month_day day, milliseconds sinceMidnight = 0ms)
{
    return TimePoint{sys_days{day}} + sinceMidnight;
}

// Instants compare as their ISO text, so a failure reads as a time.
std::string iso(std::optional<TimePoint> t)
{
    // No ISO text reads "none", so a refusal cannot pass for a time.
    return t ? toIsoUtc(*t) : "none";
}

struct TextCase
{
    TimePoint instant;
    std::string text;
};

// The stored UTC form of a time, in whatever zone the device is.
TEST(DateText, UtcTextFormAndItsParser)
{
    // The day has no leading zero, while hours, minutes and seconds have two digits. The October
    // row falls in the hour after Central Europe sets its clocks back, where parsing by way of
    // local time could come out an hour off.
    const std::vector<TextCase> cases = {
        {at(2025y / March / 7, 14h + 5min + 9s), "Fri Mar 7 14:05:09 2025 UTC"},
        {at(2025y / December / 25), "Thu Dec 25 00:00:00 2025 UTC"},
        {at(2024y / February / 29, 9h + 8min + 7s), "Thu Feb 29 09:08:07 2024 UTC"},
        {at(1970y / January / 1), "Thu Jan 1 00:00:00 1970 UTC"},
        {at(1969y / December / 31, 23h + 59min + 59s), "Wed Dec 31 23:59:59 1969 UTC"},
        {at(2025y / October / 26, 1h + 30min), "Sun Oct 26 01:30:00 2025 UTC"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(toUtcText(c.instant), c.text);
        EXPECT_EQ(iso(parseUtcText(c.text)), iso(c.instant));
    }
}

// The text keeps whole seconds: a read-back time is the second that holds the original.
TEST(DateText, UtcTextDropsMilliseconds)
{
    // This instant is -1 ms. Rounding toward zero would give second 0, Jan 1 1970; rounding down
    // gives second -1, the 23:59:59 expected here.
    TimePoint t = at(1969y / December / 31, 23h + 59min + 59s + 999ms);
    EXPECT_EQ(toUtcText(t), "Wed Dec 31 23:59:59 1969 UTC");
    EXPECT_EQ(iso(parseUtcText(toUtcText(t))), iso(at(1969y / December / 31, 23h + 59min + 59s)));
}

TEST(DateText, MalformedUtcTextIsRefused)
{
    // Feb 29 2025 is called a Saturday because Mar 1, the day it would roll over to, is one too; a
    // weekday check alone would not refuse it. The signed rows catch number reading that accepts a
    // leading + or -.
    const std::vector<std::string> texts = {
        "",
        "UTC",
        "Fri Mar 7 14:05:09 2025",
        "Fri Mar 7 14:05:09 2025 GMT",
        "Fri Mar 7 14:05:09 2025 UTC extra",
        "Fri Foo 7 14:05:09 2025 UTC",
        "Fri mar 7 14:05:09 2025 UTC",
        "Xyz Mar 7 14:05:09 2025 UTC",
        "Fri Mar 32 14:05:09 2025 UTC",
        "Fri Mar 0 14:05:09 2025 UTC",
        "Fri Mar -7 14:05:09 2025 UTC",
        "Fri Mar x 14:05:09 2025 UTC",
        "Sat Feb 29 14:05:09 2025 UTC",
        "Fri Mar 7 24:00:00 2025 UTC",
        "Fri Mar 7 14:60:00 2025 UTC",
        "Fri Mar 7 14:05:60 2025 UTC",
        "Fri Mar 7 14:5:09 2025 UTC",
        "Fri Mar 7 14-05-09 2025 UTC",
        "Fri Mar 7 1a:05:09 2025 UTC",
        "Fri Mar 7 -1:05:09 2025 UTC",
        "Fri Mar 7 14:05:09 20x5 UTC",
        "Fri Mar 7 14:05:09 +2025 UTC",
        "2025-03-07T14:05:09.000Z",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(iso(parseUtcText(text)), "none");
    }
}

TEST(DateText, IsoUtcFormAndItsParser)
{
    // Three digits of fraction are written even when they are zero.
    const std::vector<TextCase> cases = {
        {at(2025y / March / 7, 14h + 5min + 9s + 123ms), "2025-03-07T14:05:09.123Z"},
        {at(2024y / February / 29), "2024-02-29T00:00:00.000Z"},
        {at(1969y / December / 31, 23h + 59min + 59s + 999ms), "1969-12-31T23:59:59.999Z"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(toIsoUtc(c.instant), c.text);
        EXPECT_EQ(iso(parseIsoUtc(c.text)), iso(c.instant));
    }
}

TEST(DateText, IsoUtcFractionsAreOptionalAndCutToMilliseconds)
{
    // Fraction digits are decimal places, so .5 is 500 ms and .12 is 120 ms. Digits after the
    // third are cut, not rounded: .123999999 stays 123 ms.
    const std::vector<TextCase> cases = {
        {at(2025y / March / 7, 14h + 5min + 9s), "2025-03-07T14:05:09Z"},
        {at(2025y / March / 7, 14h + 5min + 9s + 500ms), "2025-03-07T14:05:09.5Z"},
        {at(2025y / March / 7, 14h + 5min + 9s + 120ms), "2025-03-07T14:05:09.12Z"},
        {at(2025y / March / 7, 14h + 5min + 9s + 123ms), "2025-03-07T14:05:09.123999999Z"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(iso(parseIsoUtc(c.text)), iso(c.instant));
    }
}

TEST(DateText, MalformedIsoUtcIsRefused)
{
    // Ten fraction digits are refused, though the nine in the test above pass. Fields such as -025
    // and +3 keep their proper width, so a check of lengths alone would let them through.
    const std::vector<std::string> texts = {
        "",
        "2025-03-07",
        "2025-03-07T14:05:09",
        "2025-03-07 14:05:09Z",
        "2025-03-07T14:05:09+01:00",
        "2025-03-07T14:05:09z",
        "2025-13-07T14:05:09Z",
        "2025-02-29T14:05:09Z",
        "2025-03-07T24:00:00Z",
        "2025-03-07T14:05:09.Z",
        "2025-03-07T14:05:09.12aZ",
        "2025-03-07T14:05:09,123Z",
        "2025-03-07T14:05:09.1234567890Z",
        "2025-3-07T14:05:09.000Z",
        "-025-03-07T14:05:09Z",
        "2025-+3-07T14:05:09Z",
        "2025-03-07T-1:05:09Z",
        "Fri Mar 7 14:05:09 2025 UTC",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(iso(parseIsoUtc(text)), "none");
    }
}

struct LocalTextCase
{
    // A zone in POSIX TZ form, whose sign is the opposite of the printed one: EST5 is five hours
    // west and prints GMT-0500.
    std::string zone;
    TimePoint instant;
    std::string text;
};

// The default text form reads local time with the local offset, so the two passes
// through a repeated hour read differently, and a day value west of UTC reads as
// the evening before.
TEST(DateText, LocalTextShowsTheOffsetOfItsZone)
{
    // On Oct 26, 00:30 and 01:30 UTC both read 02:30 in the CET zone, first at +0200, then at
    // +0100. The IST and NST rows check offsets with a half hour: midnight UTC less 3:30 is 20:30
    // the day before.
    const std::vector<LocalTextCase> cases = {
        {"UTC0", at(2025y / March / 11), "Tue Mar 11 00:00:00 GMT+0000 2025"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", at(2025y / March / 10, 23h), "Tue Mar 11 00:00:00 GMT+0100 2025"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", at(2025y / July / 1, 12h), "Tue Jul 1 14:00:00 GMT+0200 2025"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", at(2025y / October / 26, 30min), "Sun Oct 26 02:30:00 GMT+0200 2025"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", at(2025y / October / 26, 1h + 30min), "Sun Oct 26 02:30:00 GMT+0100 2025"},
        {"EST5", at(2025y / March / 5), "Tue Mar 4 19:00:00 GMT-0500 2025"},
        {"PST8PDT,M3.2.0,M11.1.0", at(2025y / January / 15, 20h), "Wed Jan 15 12:00:00 GMT-0800 2025"},
        {"PST8PDT,M3.2.0,M11.1.0", at(2025y / July / 4, 19h + 30min + 5s), "Fri Jul 4 12:30:05 GMT-0700 2025"},
        {"PST8PDT,M3.2.0,M11.1.0", at(1969y / December / 31), "Tue Dec 30 16:00:00 GMT-0800 1969"},
        {"JST-9", at(2025y / March / 6, 15h), "Fri Mar 7 00:00:00 GMT+0900 2025"},
        {"IST-5:30", at(2025y / March / 7), "Fri Mar 7 05:30:00 GMT+0530 2025"},
        {"NST3:30", at(2025y / March / 7), "Thu Mar 6 20:30:00 GMT-0330 2025"},
    };
    for (const LocalTextCase& c : cases) {
        SCOPED_TRACE(c.zone + " " + c.text);
        test::ScopedTimeZone zone(c.zone);
        EXPECT_EQ(toLocalText(c.instant), c.text);
    }
}

struct PatternCase
{
    TimePoint instant;
    std::string pattern;
    std::string text;
};

TEST(DateText, FormatByPattern)
{
    // given
    test::ScopedTimeZone zone("UTC0");
    // The number of letters picks the form: M gives 3, MM 03, MMM Mar and MMMM March, while a
    // single E gives the weekday as a number, 5 for Friday. Brackets do not quote; they are copied
    // around the value.
    const std::vector<PatternCase> cases = {
        {at(2025y / March / 11, 9h + 30min), "EEE M/D", "Tue 3/11"},
        {at(2025y / March / 7, 14h + 5min + 9s), "EEE, D MMM YYYY - L:NN A", "Fri, 7 Mar 2025 - 2:05 PM"},
        {at(2025y / March / 7, 7min), "EEE, D MMM YYYY - L:NN A", "Fri, 7 Mar 2025 - 12:07 AM"},
        {at(2025y / March / 7, 12h), "EEE, D MMM YYYY - L:NN A", "Fri, 7 Mar 2025 - 12:00 PM"},
        {at(2025y / November / 30, 9h + 30min), "EEE, D MMM YYYY - L:NN A", "Sun, 30 Nov 2025 - 9:30 AM"},
        {at(2025y / January / 2, 3h + 4min + 5s), "YYYY-MM-DD JJ:NN:SS", "2025-01-02 03:04:05"},
        {at(2025y / March / 7, 14h + 5min + 9s), "YYYY-MM-DD JJ:NN:SS", "2025-03-07 14:05:09"},
        {at(2025y / March / 7), "EEEE MMMM D, YYYY", "Friday March 7, 2025"},
        {at(2025y / March / 7), "YY/M/D E", "25/3/7 5"},
        {at(2025y / March / 7), "MM/DD", "03/07"},
        {at(2025y / March / 7), "[D]", "[7]"},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(c.pattern + " " + c.text);
        EXPECT_EQ(formatDate(c.instant, c.pattern), c.text);
    }
}

// J counts 0-23, H 1-24, K 0-11, L 1-12.
TEST(DateText, HourLettersAtMidnightAndNoon)
{
    test::ScopedTimeZone zone("UTC0");
    struct Case
    {
        int hour;
        std::string text;
    };
    // Hour 0 reads 24 for H and 12 for L, whose ranges have no 0. Hour 13 reads 1 for both K and
    // L.
    const std::vector<Case> cases = {
        {0, "0 24 0 12 AM"},   {1, "1 1 1 1 AM"},    {11, "11 11 11 11 AM"},
        {12, "12 12 0 12 PM"}, {13, "13 13 1 1 PM"}, {23, "23 23 11 11 PM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour);
        EXPECT_EQ(formatDate(at(2025y / March / 7, hours{c.hour}), "J H K L A"), c.text);
    }
    EXPECT_EQ(formatDate(at(2025y / March / 7), "JJ HH KK LL"), "00 24 00 12");
}

TEST(DateText, FormatReadsLocalTime)
{
    // 15:00 UTC is midnight of Mar 7 nine hours east and 07:00 of Mar 6 eight hours west, so date
    // and weekday must move with the hour.
    TimePoint t = at(2025y / March / 6, 15h);
    {
        test::ScopedTimeZone zone("JST-9");
        EXPECT_EQ(formatDate(t, "EEE M/D JJ:NN"), "Fri 3/7 00:00");
    }
    {
        test::ScopedTimeZone zone("PST8PDT,M3.2.0,M11.1.0");
        EXPECT_EQ(formatDate(t, "EEE M/D JJ:NN"), "Thu 3/6 07:00");
    }
}

} // namespace
} // namespace tivora::platform::date
