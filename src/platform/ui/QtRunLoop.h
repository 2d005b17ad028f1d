#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <atomic>
#include <map>
#include <memory>

#include "platform/loop/RunLoop.h"

class QTimer;

namespace tivora::platform::ui {

// The app thread's run loop once the window exists: Qt's event loop. Posted work is
// a queued call (from any thread); timers are precise single-shot QTimers.
class QtRunLoop final : public loop::RunLoop
{
public:
    QtRunLoop();
    ~QtRunLoop() override;
    QtRunLoop(const QtRunLoop&) = delete;
    QtRunLoop& operator=(const QtRunLoop&) = delete;

    void post(Task task) override;
    // Timers may be started from any thread; they fire on the loop's thread.
    loop::TimerId startTimer(std::int64_t delayMs, Task task) override;
    void cancelTimer(loop::TimerId id) override;
    std::int64_t monotonicMs() const override;
    date::TimePoint now() const override;
    void workStarted() override;
    void workFinished() override;

    // Work announced by worker threads that has not posted back yet.
    std::size_t outstandingWork() const { return outstanding_.load(); }

private:
    void armOnLoopThread(loop::TimerId id, std::int64_t delayMs, Task task);

    // Receives the queued calls; lives on the thread that made the loop.
    std::unique_ptr<QObject> receiver_;
    std::map<loop::TimerId, QTimer*> timers_;
    std::atomic<loop::TimerId> nextTimer_{1};
    std::atomic<std::size_t> outstanding_{0};
    QElapsedTimer clock_;
};

} // namespace tivora::platform::ui
