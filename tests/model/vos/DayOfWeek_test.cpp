#include <gtest/gtest.h>

#include "model/vos/DayOfWeek.h"

namespace tivora::model {
namespace {

// Stored entries read back into the same day and offset, and write out as they came.
TEST(DayOfWeek, StoredEntriesRoundTrip)
{
    struct Case
    {
        const char* text;
        int day;
        int offset;
    };
    const Case cases[] = {{"SU", 0, 0},   {"MO", 1, 0},     {"TU:2", 2, 2}, {"WE:-1", 3, -1},
                          {"TH:3", 4, 3}, {"FR:-1", 5, -1}, {"SA:5", 6, 5}};
    for (const Case& c : cases) {
        DayOfWeek entry;
        entry.initFromString(c.text);
        EXPECT_EQ(entry, DayOfWeek(c.day, c.offset)) << c.text;
        EXPECT_EQ(entry.shortLabel(), c.text);
        EXPECT_EQ(entry.isDefault(), c.offset == 0) << c.text;
    }
}

// An unknown day code keeps the day the entry had; a missing offset is 0.
TEST(DayOfWeek, UnknownCodeKeepsTheDay)
{
    DayOfWeek entry(DayOfWeek::THURSDAY_NUMBER, 3);
    entry.initFromString("XX");
    EXPECT_EQ(entry, DayOfWeek(DayOfWeek::THURSDAY_NUMBER, 0));

    DayOfWeek fresh;
    fresh.initFromString("mo:2");
    EXPECT_EQ(fresh, DayOfWeek(DayOfWeek::SUNDAY_NUMBER, 2));
}

// The English text names the ordinal within the period, also beyond the 20th and
// from the end below the last.
TEST(DayOfWeek, EnglishText)
{
    struct Case
    {
        int day;
        int offset;
        const char* text;
    };
    const Case cases[] = {
        {1, 0, "Monday"},
        {0, 0, "Sunday"},
        {6, 0, "Saturday"},
        {2, 1, "the 1st Tuesday"},
        {2, 2, "the 2nd Tuesday"},
        {3, 3, "the 3rd Wednesday"},
        {1, 4, "the 4th Monday"},
        {1, 11, "the 11th Monday"},
        {1, 20, "the 20th Monday"},
        {1, 21, "the 21st Monday"},
        {1, 22, "the 22nd Monday"},
        {1, 53, "the 53rd Monday"},
        {5, -1, "the last Friday"},
        {1, -2, "the 2nd last Monday"},
        {1, -3, "the 3rd last Monday"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DayOfWeek(c.day, c.offset).toString(), c.text);
}

} // namespace
} // namespace tivora::model
