#pragma once

#include <string>

namespace tivora::platform::events {

class EventDispatcher;

// One announcement. Subclasses carry their payload as public members.
class Event
{
public:
    // Where a dispatch stands: on the way down to the target, at it, or back up.
    enum class Phase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type(std::move(type)), bubbles(bubbles), cancelable(cancelable)
    {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    std::string type;
    bool bubbles;
    bool cancelable;

    // Set by the dispatcher: where the event was dispatched, and whose listeners run now.
    EventDispatcher* target = nullptr;
    EventDispatcher* currentTarget = nullptr;
    Phase eventPhase = Phase::None;

    // Listeners of the current dispatcher still run; no further dispatcher is reached.
    void stopPropagation() { propagationStopped_ = true; }
    // No further listener runs, on this dispatcher or any other.
    void stopImmediatePropagation() { propagationStopped_ = immediateStopped_ = true; }
    void preventDefault()
    {
        if (cancelable)
            defaultPrevented_ = true;
    }
    bool isDefaultPrevented() const { return defaultPrevented_; }
    bool isPropagationStopped() const { return propagationStopped_; }
    bool isImmediatePropagationStopped() const { return immediateStopped_; }

private:
    bool propagationStopped_ = false;
    bool immediateStopped_ = false;
    bool defaultPrevented_ = false;
};

// Casts the event a listener receives to the class its sender dispatched.
template <typename E> E& as(Event& event)
{
    return static_cast<E&>(event);
}

} // namespace tivora::platform::events
