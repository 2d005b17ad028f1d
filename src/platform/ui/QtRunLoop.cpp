/*
 * Runs tasks and timers on Qt's event loop through one receiver object, whose thread is the loop's
 * thread. Starting or cancelling a timer from another thread is posted there, so both change the
 * timer map on that thread without a lock. Ids come from an atomic counter, which lets a caller
 * have one before its timer exists.
 */
#include "platform/ui/QtRunLoop.h"

#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <limits>

namespace tivora::platform::ui {

QtRunLoop::QtRunLoop() : receiver_(std::make_unique<QObject>())
{
    clock_.start();
}

QtRunLoop::~QtRunLoop()
{
    // The timers are children of the receiver and go with it.
    timers_.clear();
}

void QtRunLoop::post(Task task)
{
    // With the receiver as context, calls still queued when it is destroyed are dropped.
    QMetaObject::invokeMethod(receiver_.get(), std::move(task), Qt::QueuedConnection);
}

loop::TimerId QtRunLoop::startTimer(std::int64_t delayMs, Task task)
{
    loop::TimerId id = nextTimer_++;
    if (QThread::currentThread() == receiver_->thread())
        armOnLoopThread(id, delayMs, std::move(task));
    else
        post([this, id, delayMs, task = std::move(task)]() mutable { armOnLoopThread(id, delayMs, std::move(task)); });
    return id;
}

void QtRunLoop::armOnLoopThread(loop::TimerId id, std::int64_t delayMs, Task task)
{
    auto* timer = new QTimer(receiver_.get());
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, receiver_.get(), [this, id, timer, task = std::move(task)] {
        // Removed before the task runs, so cancelling this id from within the task finds nothing.
        timers_.erase(id);
        // The task may start or cancel timers; this one is done either way.
        Task run = task;
        // Deleted later because the timer is still emitting its signal here.
        timer->deleteLater();
        run();
    });
    timers_.emplace(id, timer);
    // A negative delay fires as soon as possible; one beyond the int range is cut to about 24.8
    // days.
    timer->start(static_cast<int>(std::clamp<std::int64_t>(delayMs, 0, std::numeric_limits<int>::max())));
}

void QtRunLoop::cancelTimer(loop::TimerId id)
{
    if (QThread::currentThread() != receiver_->thread()) {
        // Calls posted from one thread keep their order, so a cancel follows the start it refers
        // to. The timer may still fire before the cancel arrives.
        post([this, id] { cancelTimer(id); });
        return;
    }
    auto found = timers_.find(id);
    if (found == timers_.end())
        return;
    found->second->stop();
    found->second->deleteLater();
    timers_.erase(found);
}

std::int64_t QtRunLoop::monotonicMs() const
{
    return clock_.elapsed();
}

date::TimePoint QtRunLoop::now() const
{
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

void QtRunLoop::workStarted()
{
    ++outstanding_;
}

void QtRunLoop::workFinished()
{
    --outstanding_;
}

} // namespace tivora::platform::ui
