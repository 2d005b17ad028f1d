#pragma once

#include <string>
#include <utility>

#include "platform/events/EventDispatcher.h"

namespace tivora::platform::binding {

// A value that announces a named change event ("todayChanged") on its owner when it
// is set to a different value.
template <typename T> class Property
{
public:
    Property(events::EventDispatcher& owner, std::string changeEvent, T initial = T{})
        : owner_(owner), changeEvent_(std::move(changeEvent)), value_(std::move(initial))
    {}
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;

    const T& get() const { return value_; }
    operator const T&() const { return value_; }
    const std::string& changeEvent() const { return changeEvent_; }

    // Returns whether the value changed (and so was announced).
    bool set(T value)
    {
        if (value == value_)
            return false;
        value_ = std::move(value);
        announce();
        return true;
    }
    // Sets and announces even when the value is the same, for holders that always tell.
    void setAndAnnounce(T value)
    {
        value_ = std::move(value);
        announce();
    }
    // Sets without announcing, for an owner that announces later, once the state that
    // depends on the value is in order.
    void assign(T value) { value_ = std::move(value); }
    void announce()
    {
        events::Event changed(changeEvent_);
        owner_.dispatchEvent(changed);
    }

private:
    events::EventDispatcher& owner_;
    std::string changeEvent_;
    T value_;
};

} // namespace tivora::platform::binding
