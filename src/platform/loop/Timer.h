#pragma once

#include <cstdint>
#include <memory>

#include "platform/events/EventDispatcher.h"
#include "platform/loop/RunLoop.h"

namespace tivora::platform::loop {

// A timer on the run loop that announces "timer" every `delay` ms, `repeatCount`
// times (0: until stopped), then "timerComplete". Every start runs the full delay.
class Timer : public events::EventDispatcher
{
public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";

    Timer(RunLoop& loop, std::int64_t delayMs, int repeatCount = 0);
    ~Timer() override;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Nothing while running; after the last repetition a start begins a new run.
    void start();
    void stop();
    // Stops and counts the repetitions from 0 again.
    void reset();
    bool running() const { return timer_ != 0; }

    std::int64_t delay() const { return delayMs_; }
    // A running timer starts its present wait again with the new delay.
    void setDelay(std::int64_t delayMs);
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int count) { repeatCount_ = count; }
    int currentCount() const { return currentCount_; }

private:
    void arm();
    void fire();

    RunLoop& loop_;
    std::int64_t delayMs_;
    int repeatCount_;
    int currentCount_ = 0;
    TimerId timer_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tivora::platform::loop
