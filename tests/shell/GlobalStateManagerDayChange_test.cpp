#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/NavigationEvent.h"
#include "events/TaskCollectionEvent.h"
#include "platform/date/LocalCalendar.h"
#include "platform/loop/ManualRunLoop.h"
#include "shell/GlobalStateManager.h"
#include "shell/Heard.h"

namespace tivora::shell {
namespace {

using events::NavigationEvent;
using events::TaskCollectionEvent;
using platform::date::CalendarFields;
using platform::date::TimePoint;
using Texts = std::vector<std::string>;

constexpr std::int64_t HOUR = 3600 * 1000;
constexpr std::int64_t DAY = 24 * HOUR;

TimePoint local(int year, int month, int day, int hour = 0, int minute = 0)
{
    return platform::date::fromLocalFields(CalendarFields{year, month, day, hour, minute});
}

const Texts COUNTERS = {"GET_STATS today",         "GET_STATS next",  "GET_STATS waiting",  "GET_STATS future",
                        "GET_STATS notifications", "GET_STATS inbox", "GET_STATS projects", "GET_STATS backburner",
                        "GET_STATS contexts",      "GET_STATS tags",  "GET_STATS repeating"};

Texts dailyProcessing()
{
    Texts out{"PROCESS_ARCHIVES", "PROCESS_REPEATING"};
    out.insert(out.end(), COUNTERS.begin(), COUNTERS.end());
    out.push_back("PROCESS_DATE_CHANGE");
    return out;
}

// A manager started on a Friday afternoon, local time, with the requests it sends heard.
class DayChangeTest : public ::testing::Test
{
protected:
    explicit DayChangeTest(TimePoint start = local(2025, 3, 7, 14, 5)) : loop(start) {}

    platform::loop::ManualRunLoop loop;
    platform::events::EventDispatcher app;
    testing::Heard heard{app,
                         {NavigationEvent::GET_STATS, TaskCollectionEvent::PROCESS_ARCHIVES,
                          TaskCollectionEvent::PROCESS_REPEATING, TaskCollectionEvent::PROCESS_DATE_CHANGE}};
    std::unique_ptr<GlobalStateManager> manager = std::make_unique<GlobalStateManager>(app, loop);
};

// The counters are asked for in the order of the menu's rows, each with a section of
// its own that has no item.
TEST_F(DayChangeTest, StartDataAsksForTheElevenCountersInMenuOrder)
{
    manager->startData();
    EXPECT_EQ(heard.described(), COUNTERS);
    for (std::size_t i = 0; i < heard.entries.size(); ++i) {
        ASSERT_NE(heard.entries[i].section, nullptr);
        EXPECT_FALSE(heard.entries[i].section->hasItem());
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(heard.entries[i].section, heard.entries[j].section);
    }
}

// The midnight timer runs the daily processing 10 ms after local midnight, once, in
// the order archives, repeating, counters, date change, and arms itself again.
TEST_F(DayChangeTest, MidnightRunsTheDailyProcessingOnce)
{
    // given
    manager->setupTimers();
    auto firing = platform::date::toMs(local(2025, 3, 8)) + GlobalStateManager::MIDNIGHT_DELAY_MS;
    // when
    loop.advance(firing - platform::date::toMs(loop.now()) - 1);
    // then
    EXPECT_TRUE(heard.entries.empty());
    // and when
    loop.advance(1);
    EXPECT_EQ(heard.described(), dailyProcessing());
    EXPECT_EQ(loop.activeTimers(), 1u);
    // and nothing more that day
    loop.advance(DAY - 2);
    EXPECT_EQ(heard.described(), dailyProcessing());
}

// Over a stretch of days that holds the zone's daylight-saving change, the processing
// runs once a day, each time at 00:00:00.010 local time.
struct Stretch
{
    std::string name;
    CalendarFields from;
    int days;
};

void PrintTo(const Stretch& stretch, std::ostream* out)
{
    *out << stretch.name;
}

class MidnightTimer : public DayChangeTest, public ::testing::WithParamInterface<Stretch>
{
protected:
    MidnightTimer() : DayChangeTest(platform::date::fromLocalFields(GetParam().from)) {}
};

TEST_P(MidnightTimer, FiresJustAfterEveryLocalMidnight)
{
    // given
    std::vector<CalendarFields> firings;
    auto listening = app.listen(TaskCollectionEvent::PROCESS_ARCHIVES, [&](platform::events::Event&) {
        firings.push_back(platform::date::localFields(loop.now()));
    });
    manager->setupTimers();
    // when
    auto end = platform::date::addDays(platform::date::startOfLocalDay(loop.now()), GetParam().days);
    loop.advance(platform::date::toMs(end) - platform::date::toMs(loop.now()) + HOUR);
    // then
    ASSERT_EQ(firings.size(), static_cast<std::size_t>(GetParam().days));
    auto expectedDay = platform::date::addDays(platform::date::fromLocalFields(GetParam().from), 1);
    for (const auto& fired : firings) {
        auto expected = platform::date::localFields(expectedDay);
        EXPECT_EQ((std::vector<int>{fired.year, fired.month, fired.day, fired.hour, fired.minute, fired.second,
                                    fired.millisecond}),
                  (std::vector<int>{expected.year, expected.month, expected.day, 0, 0, 0, 10}));
        expectedDay = platform::date::addDays(expectedDay, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(DayChangeTest, MidnightTimer,
                         ::testing::Values(
                             // Holds the spring change of Europe (30 March) and of North America (9 March).
                             Stretch{"Spring", CalendarFields{2025, 3, 7, 14, 5}, 25},
                             // Holds the autumn change of Europe (26 October) and of North America (2 November).
                             Stretch{"Autumn", CalendarFields{2025, 10, 24, 23, 59}, 12}),
                         [](const auto& info) { return info.param.name; });

// The first check finds the day the app started on: coming back the same day does
// nothing, even late in the evening.
TEST_F(DayChangeTest, ForegroundOnTheSameDayDoesNothing)
{
    manager->awake();
    loop.setWallClock(local(2025, 3, 7, 23, 59));
    manager->awake();
    manager->sleep();
    EXPECT_TRUE(heard.entries.empty());
}

// Coming back on another day processes once; the midnight timer due meanwhile then
// finds the day done, and the one it arms processes the next day.
TEST_F(DayChangeTest, ForegroundOnANewDayProcessesOnce)
{
    // given the app in the background over the weekend, its timer not fired
    manager->setupTimers();
    loop.setWallClock(local(2025, 3, 10, 8, 0));
    // when
    manager->awake();
    manager->awake();
    // then
    EXPECT_EQ(heard.described(), dailyProcessing());
    // and when the stale timer comes due later that day, then the next midnight
    heard.entries.clear();
    loop.advance(12 * HOUR);
    EXPECT_TRUE(heard.entries.empty());
    loop.advance(platform::date::toMs(local(2025, 3, 11, 0, 1)) - platform::date::toMs(loop.now()));
    EXPECT_EQ(heard.described(), dailyProcessing());
}

// Exactly one month later, on the same day of the month, is another day.
TEST_F(DayChangeTest, OneMonthLaterOnTheSameDayOfTheMonthIsANewDay)
{
    loop.setWallClock(platform::date::addMonths(loop.now(), 1));
    manager->awake();
    EXPECT_EQ(heard.described(), dailyProcessing());
}

// A timer that fires a little before midnight (the clock was put back meanwhile)
// finds the same day; the one it arms fires just after midnight.
TEST_F(DayChangeTest, ATimerFiringEarlyIsFollowedJustAfterMidnight)
{
    // given
    manager->setupTimers();
    loop.setWallClock(platform::date::fromMs(platform::date::toMs(loop.now()) - 1000));
    std::vector<CalendarFields> firings;
    auto listening = app.listen(TaskCollectionEvent::PROCESS_ARCHIVES, [&](platform::events::Event&) {
        firings.push_back(platform::date::localFields(loop.now()));
    });
    // when the first timer comes due one second before 00:00:00.010
    auto firstDue = platform::date::toMs(local(2025, 3, 8)) + GlobalStateManager::MIDNIGHT_DELAY_MS - 1000;
    loop.advance(firstDue - platform::date::toMs(loop.now()));
    // then
    EXPECT_TRUE(firings.empty());
    loop.advance(1000);
    ASSERT_EQ(firings.size(), 1u);
    EXPECT_EQ((std::vector<int>{firings[0].day, firings[0].hour, firings[0].second, firings[0].millisecond}),
              (std::vector<int>{8, 0, 0, 10}));
}

// The timer goes with the manager.
TEST_F(DayChangeTest, TheTimerEndsWithTheManager)
{
    manager->setupTimers();
    manager->setupTimers();
    EXPECT_EQ(loop.activeTimers(), 1u);
    manager.reset();
    EXPECT_EQ(loop.activeTimers(), 0u);
}

} // namespace
} // namespace tivora::shell
