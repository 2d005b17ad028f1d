/*
 * Checks how an option turns its kind into a frequency, which label the editor gets for an id, and
 * how the start date passes between a stored UTC day and local midnight. The first two tests walk
 * plain tables; the third writes through one view of the date and reads through the other.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "model/vos/RecurringOption.h"
#include "platform/date/LocalCalendar.h"

namespace tivora::model {
namespace {

// Each kind of choice stands for one frequency; "NONE" and unknown kinds for none.
TEST(RecurringOption, FrequencyOfEachKind)
{
    struct Case
    {
        const char* type;
        const char* frequency;
    };
    const Case cases[] = {{"DAILY", "DAILY"},
                          {"DAILY_MULTIPLE", "DAILY"},
                          {"WEEKLY", "WEEKLY"},
                          {"WEEKLY_MULTIPLE", "WEEKLY"},
                          {"WEEKLY_DAY_OF_WEEK", "WEEKLY"},
                          {"MONTHLY", "MONTHLY"},
                          {"MONTHLY_MULTIPLE", "MONTHLY"},
                          {"MONTHLY_BY_DAY", "MONTHLY"},
                          {"MONTHLY_LAST_DAY", "MONTHLY"},
                          {"YEARLY", "YEARLY"},
                          {"YEARLY_MULTIPLE", "YEARLY"},
                          {"NONE", ""},
                          {"HOURLY", ""}};
    for (const Case& c : cases) {
        // A new option for each row, so no kind can lean on what an earlier one left behind.
        RecurringOption option;
        option.setType(std::string(c.type));
        EXPECT_EQ(option.frequency(), c.frequency) << c.type;
    }
    RecurringOption fresh;
    // Before a type is set, the option already counts as NONE with an interval of 1.
    EXPECT_EQ(fresh.type(), "NONE");
    EXPECT_EQ(fresh.interval(), 1);
    EXPECT_FALSE(fresh.days().has_value());
}

TEST(RecurringOption, EditorLabels)
{
    struct Case
    {
        const char* id;
        std::optional<std::string> label;
    };
    // MONTHLY_LAST_DAY has a frequency but no label, so callers must expect none.
    const Case cases[] = {{"NONE", "Never"},
                          {"DAILY", "Every day"},
                          {"WEEKLY", "Every week"},
                          {"MONTHLY", "Every month"},
                          {"YEARLY", "Every year"},
                          {"MULTIPLE", "Every \"x\" period"},
                          {"WEEKLY_DAY_OF_WEEK", "On days of the week"},
                          {"MONTHLY_BY_DAY", "Every \"x\" day of each month"},
                          {"MONTHLY_LAST_DAY", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(RecurringOption::getUILabel(c.id), c.label) << c.id;
}

// The local start date is the start's calendar day at local midnight, and back.
TEST(RecurringOption, LocalStartDate)
{
    using namespace std::chrono;
    const auto day = time_point_cast<milliseconds>(sys_days{2025y / March / 9});
    RecurringOption option;
    EXPECT_FALSE(option.localStartDate().has_value());
    option.setStartOnDate(day);
    // Read in local fields: west of UTC, 00:00 UTC on the 9th is still the 8th.
    EXPECT_EQ(platform::date::localFields(*option.localStartDate()).day, 9);
    // One minute before midnight is already the 10th in UTC for western zones, yet the stored day
    // must stay the 9th.
    option.setLocalStartDate(platform::date::fromLocalFields({2025, 3, 9, 23, 59}));
    EXPECT_EQ(option.startOnDate(), day);
}

} // namespace
} // namespace tivora::model
