/*
 * Drives Timer on a ManualRunLoop, whose virtual clock the test advances, so each announcement
 * falls on an exact millisecond. A table of scripts goes through run, which performs the steps at
 * their times and returns a log such as timer@700 to compare. The remaining tests cover lifetime:
 * a timer destroyed by its own listener, and one that leaves scope while still running.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/loop/ManualRunLoop.h"
#include "platform/loop/Timer.h"

namespace tivora::platform::loop {
namespace {

// A timer driven through a script of steps at given times; what it announced, with
// the time of each announcement.
struct Step
{
    // Absolute loop time, not a gap since the previous step. Steps must be in ascending order,
    // since run advances by the difference.
    std::int64_t at;
    std::function<void(Timer&)> action;
};

std::vector<std::string> run(std::int64_t delay, int repeat, const std::vector<Step>& steps, std::int64_t until)
{
    ManualRunLoop loop;
    Timer timer(loop, delay, repeat);
    std::vector<std::string> heard;
    timer.addEventListener(Timer::TIMER,
                           [&](events::Event&) { heard.push_back("timer@" + std::to_string(loop.monotonicMs())); });
    timer.addEventListener(Timer::TIMER_COMPLETE,
                           [&](events::Event&) { heard.push_back("complete@" + std::to_string(loop.monotonicMs())); });
    for (const Step& step : steps) {
        // Timers due up to this time fire before the action: with a delay of 100, a stop at 250
        // comes after the announcements at 100 and 200. Steps at the same time advance by 0 and
        // run in listed order.
        loop.advance(step.at - loop.monotonicMs());
        step.action(timer);
    }
    loop.advance(until - loop.monotonicMs());
    return heard;
}

void start(Timer& t)
{
    t.start();
}
void stop(Timer& t)
{
    t.stop();
}

TEST(Timer, AnnouncesAtItsDelays)
{
    struct Case
    {
        const char* name;
        std::int64_t delay;
        int repeat;
        std::vector<Step> steps;
        std::vector<std::string> heard;
    };
    // Expected times count from the latest start of the wait: setDelay(1000) at 400 gives 1400.
    // After the reset at 150 the repetition announced at 100 no longer counts, so the new start
    // brings two more, at 250 and 350.
    const std::vector<Case> cases = {
        {"one shot", 700, 1, {{0, start}}, {"timer@700", "complete@700"}},
        // A press let go and pressed again: the long tap waits its full time again.
        {"restart after a stop runs the full delay",
         700,
         1,
         {{0, start}, {500, stop}, {500, start}},
         {"timer@1200", "complete@1200"}},
        {"a start while running changes nothing", 700, 1, {{0, start}, {500, start}}, {"timer@700", "complete@700"}},
        {"stopped before it is due", 700, 1, {{0, start}, {699, stop}}, {}},
        {"three repetitions", 100, 3, {{0, start}}, {"timer@100", "timer@200", "timer@300", "complete@300"}},
        {"without end until stopped", 100, 0, {{0, start}, {250, stop}}, {"timer@100", "timer@200"}},
        {"a new delay while running starts the wait again",
         700,
         1,
         {{0, start}, {400, [](Timer& t) { t.setDelay(1000); }}},
         {"timer@1400", "complete@1400"}},
        {"a start after the last repetition runs again",
         100,
         1,
         {{0, start}, {500, start}},
         {"timer@100", "complete@100", "timer@600", "complete@600"}},
        {"reset counts from the start",
         100,
         2,
         {{0, start}, {150, [](Timer& t) { t.reset(); }}, {150, start}},
         {"timer@100", "timer@250", "timer@350", "complete@350"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c.delay, c.repeat, c.steps, 3000), c.heard) << c.name;
}

// A popup closed by its own auto-close timer destroys the timer from its listener.
TEST(Timer, ListenerMayDestroyTheTimer)
{
    ManualRunLoop loop;
    auto timer = std::make_unique<Timer>(loop, 100, 1);
    int completes = 0;
    // Destroys the Timer while it is still announcing, so nothing after this listener may touch
    // it; the completion that normally follows the last repetition must not come.
    timer->addEventListener(Timer::TIMER, [&](events::Event&) { timer.reset(); });
    timer->addEventListener(Timer::TIMER_COMPLETE, [&](events::Event&) { ++completes; });
    timer->start();
    loop.advance(200);
    EXPECT_EQ(timer, nullptr);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(loop.activeTimers(), 0u);
}

TEST(Timer, DestroyedTimerLeavesNothingOnTheLoop)
{
    ManualRunLoop loop;
    {
        Timer timer(loop, 100);
        timer.start();
        EXPECT_TRUE(timer.running());
        EXPECT_EQ(loop.activeTimers(), 1u);
    }
    EXPECT_EQ(loop.activeTimers(), 0u);
}

} // namespace
} // namespace tivora::platform::loop
