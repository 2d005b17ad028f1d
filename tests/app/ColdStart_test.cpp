#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ApplicationFixture.h"
#include "platform/date/LocalCalendar.h"
#include "support/RelativeDateScript.h"
#include "support/TimeZone.h"

namespace tivora::app {
namespace {

namespace date = platform::date;
using Ids = std::vector<std::string>;

// A start in a zone at a local time of day.
struct ColdStartCase
{
    const char* name;
    const char* zone;
    int hour;
    int minute;
};

void PrintTo(const ColdStartCase& c, std::ostream* out)
{
    *out << c.name;
}

class ColdStartTest : public testing::ApplicationTest, public ::testing::WithParamInterface<ColdStartCase>
{
protected:
    ColdStartTest() : zone_(GetParam().zone)
    {
        loop.setWallClock(date::fromLocalFields({2025, 3, 14, GetParam().hour, GetParam().minute, 0, 0}));
    }

private:
    test::ScopedTimeZone zone_;
};

// The first start of a day does what a midnight with the app open would have done: the
// task finished yesterday is archived and today's occurrence of a repeating task becomes
// a task, both logged for sync, quietly, and the occurrence counts in Today. A second
// start that day finds nothing left to do.
TEST_P(ColdStartTest, TheFirstStartOfADayRunsTheDaysProcessing)
{
    // given a user who finished a task yesterday and repeats one daily, its dates written
    // further ahead than the app tops them up
    install(test::RelativeDateScript::fill(
        "UPDATE user SET id = 'u1';"
        "INSERT INTO task (id, title, priority, isProcessed, isDone, doneOn, userId, version, lastModifiedOn) "
        "VALUES ('done', 'Post the letter', 10, 1, 1, {dayStart-2h}, 'u1', 'v1', {dayStart-2h});"
        "INSERT INTO task (id, title, priority, isProcessed, isRecurringMaster, scheduleDate, userId, version) "
        "VALUES ('m', 'Water the plants', 20, 1, 1, {day}, 'u1', 'v2');"
        "INSERT INTO recurrence (taskId, type, frequency, interval, startOn, maxDateAdded, userId) "
        "VALUES ('m', 'DAILY', 'DAILY', 1, {day}, {day+220}, 'u1');"
        "INSERT INTO recurrence_date (id, taskId, occurrenceDate, userId) VALUES ('d0', 'm', {day}, 'u1'), "
        "('d1', 'm', {day+1}, 'u1');"));
    // when
    ASSERT_FALSE(start().error);
    // then
    EXPECT_EQ(column("SELECT id || ' ' || isArchived FROM task WHERE isDone = 1"), (Ids{"done 1"}));
    EXPECT_EQ(column("SELECT id || ' ' || title FROM task WHERE recurringTaskId = 'm'"), (Ids{"d0 Water the plants"}));
    EXPECT_EQ(column("SELECT id FROM recurrence_date ORDER BY id"), (Ids{"d1"}));
    EXPECT_EQ(column("SELECT action || ' ' || entityType || ' ' || entityId || ' ' || field FROM sync_log "
                     "ORDER BY entityType, entityId, field"),
              (Ids{"DELETE RECURRENCE_DATE d0 id", "CREATE TASK d0 id", "UPDATE TASK done isArchived"}));
    EXPECT_TRUE(notices->shown.empty());
    EXPECT_TRUE(notices->errors.empty());
    EXPECT_EQ(menuRow("today").count(), 1u);

    // when the app starts again later that day
    const Ids tasksBefore = column("SELECT id || ' ' || version FROM task ORDER BY id");
    const Ids logBefore = column("SELECT entityId || ' ' || field || ' ' || modifiedOn FROM sync_log ORDER BY 1");
    loop.advance(60'000);
    ASSERT_FALSE(start().error);
    // then
    EXPECT_EQ(column("SELECT id || ' ' || version FROM task ORDER BY id"), tasksBefore);
    EXPECT_EQ(column("SELECT entityId || ' ' || field || ' ' || modifiedOn FROM sync_log ORDER BY 1"), logBefore);
    EXPECT_EQ(menuRow("today").count(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Zones, ColdStartTest,
                         ::testing::Values(ColdStartCase{"UTC_just_after_midnight", "UTC0", 0, 5},
                                           ColdStartCase{"UTC_just_before_midnight", "UTC0", 23, 55},
                                           ColdStartCase{"Japan_just_after_midnight", "JST-9", 0, 5},
                                           ColdStartCase{"Japan_just_before_midnight", "JST-9", 23, 55},
                                           ColdStartCase{"Pacific_just_after_midnight", "PST8PDT,M3.2.0,M11.1.0", 0, 5},
                                           ColdStartCase{"Pacific_just_before_midnight", "PST8PDT,M3.2.0,M11.1.0", 23,
                                                         55}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tivora::app
