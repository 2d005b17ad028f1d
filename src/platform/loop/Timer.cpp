/*
 * Builds a repeating timer from the run loop's one-shot timers: each firing is counted, arms the
 * next wait unless it is the last, and is then announced. `timer_` holds the waiting loop timer,
 * or 0 when none waits.
 */
#include "platform/loop/Timer.h"

namespace tivora::platform::loop {

Timer::Timer(RunLoop& loop, std::int64_t delayMs, int repeatCount)
    : loop_(loop), delayMs_(delayMs), repeatCount_(repeatCount)
{}

Timer::~Timer()
{
    *alive_ = false;
    stop();
}

void Timer::start()
{
    if (running())
        return;
    // Only a finished run counts from 0 again; a timer stopped after 2 of 5 fires 3 more times.
    if (repeatCount_ > 0 && currentCount_ >= repeatCount_)
        currentCount_ = 0;
    arm();
}

void Timer::stop()
{
    if (timer_ != 0)
        loop_.cancelTimer(timer_);
    timer_ = 0;
}

void Timer::reset()
{
    stop();
    currentCount_ = 0;
}

void Timer::setDelay(std::int64_t delayMs)
{
    delayMs_ = delayMs;
    if (running()) {
        stop();
        arm();
    }
}

void Timer::arm()
{
    timer_ = loop_.startTimer(delayMs_, [this] { fire(); });
}

void Timer::fire()
{
    // The loop's timer is spent, so during the last "timer" event running() is already false and a
    // listener can start a new run.
    timer_ = 0;
    ++currentCount_;
    bool last = repeatCount_ > 0 && currentCount_ >= repeatCount_;
    // Armed before the listeners run, so one of them may stop or restart the timer.
    if (!last)
        arm();
    // A listener may destroy the timer.
    std::shared_ptr<bool> alive = alive_;
    events::Event tick(TIMER);
    dispatchEvent(tick);
    if (last && *alive) {
        events::Event complete(TIMER_COMPLETE);
        dispatchEvent(complete);
    }
}

} // namespace tivora::platform::loop
