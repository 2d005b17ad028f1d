#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/constants/FilterDate.h"
#include "model/vos/lists/DueDateLimits.h"
#include "model/vos/lists/ListTesting.h"
#include "platform/loop/ManualRunLoop.h"
#include "support/PinnedMoments.h"
#include "support/PrintedName.h"
#include "support/TimeZone.h"

namespace tivora::model {
namespace {

using namespace testing;
using platform::date::CalendarFields;
using platform::date::fromLocalFields;

class DueDateLimitsOnADay : public ::testing::TestWithParam<test::PinnedMoment>
{
protected:
    platform::loop::ManualRunLoop loop{fromLocalFields(GetParam().local)};
    Days days{loop.now()};
    // The last day of the one-month range: the local day one calendar month ahead.
    platform::date::TimePoint monthEnd = platform::date::dayValue(platform::date::addMonths(loop.now(), 1));
};

INSTANTIATE_TEST_SUITE_P(PinnedClock, DueDateLimitsOnADay, ::testing::ValuesIn(test::pinnedMoments()),
                         test::PrintedName());

// A due day falls under the first range that holds it; the filter ranges 2 to 4 take in
// the shorter ones. The limits are whole local days, whatever the time of day.
TEST_P(DueDateLimitsOnADay, RangesOfDueDays)
{
    struct Case
    {
        const char* scenario;
        platform::date::OptionalDate due;
        std::uint32_t code;
        std::vector<std::uint32_t> matching;
    };
    const Case cases[] = {
        {"no due date", std::nullopt, FilterDate::NONE, {}},
        {"due last year", days.plus(-365), FilterDate::OVERDUE, {1}},
        {"due today", days.today, FilterDate::OVERDUE, {1}},
        {"due tomorrow", days.tomorrow, FilterDate::ONE_WEEK, {2, 3, 4}},
        {"due in a week", days.plus(7), FilterDate::ONE_WEEK, {2, 3, 4}},
        {"due in eight days", days.plus(8), FilterDate::TWO_WEEKS, {3, 4}},
        {"due in two weeks", days.plus(14), FilterDate::TWO_WEEKS, {3, 4}},
        {"due in fifteen days", days.plus(15), FilterDate::ONE_MONTH, {4}},
        {"due a month ahead", monthEnd, FilterDate::ONE_MONTH, {4}},
        {"due the day after a month ahead", monthEnd + Days::oneDay, FilterDate::NONE, {}},
    };
    const DueDateLimits limits = DueDateLimits::current();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        EXPECT_EQ(limits.codeOf(c.due), c.code);
        std::vector<std::uint32_t> matching;
        for (std::uint32_t code = 0; code <= 5; ++code)
            if (limits.matches(code, c.due))
                matching.push_back(code);
        EXPECT_EQ(matching, c.matching);
    }
}

// Due dates are compared by day, not as instants with the clock: in the evening west of
// UTC the instant of tomorrow's day value has already passed, and in the morning east of
// UTC today's has not yet come.
TEST(DueDateLimitsAcrossZones, TheTimeOfDayDoesNotMoveADueDay)
{
    struct Case
    {
        const char* zone;
        CalendarFields local;
    };
    const Case cases[] = {
        {"PST8PDT,M3.2.0,M11.1.0", {2025, 3, 14, 20, 0, 0, 0}},
        {"JST-9", {2025, 3, 14, 8, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        // given
        test::ScopedTimeZone zone(c.zone);
        platform::loop::ManualRunLoop loop(fromLocalFields(c.local));
        Days days(loop.now());

        // when
        const DueDateLimits limits = DueDateLimits::current();

        // then
        EXPECT_EQ(limits.codeOf(days.today), FilterDate::OVERDUE);
        EXPECT_EQ(limits.codeOf(days.tomorrow), FilterDate::ONE_WEEK);
    }
}

} // namespace
} // namespace tivora::model
