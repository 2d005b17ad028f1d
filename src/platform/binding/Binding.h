#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/binding/Property.h"
#include "platform/events/EventDispatcher.h"

namespace tivora::platform::binding {

// A one-way binding: runs `apply` once now and again on every `changeEvent` of
// `source`, until it is destroyed or the source is gone.
class Binding
{
public:
    Binding() = default;
    Binding(events::EventDispatcher& source, const std::string& changeEvent, std::function<void()> apply)
        : apply_(std::make_shared<std::function<void()>>(std::move(apply)))
    {
        auto run = apply_;
        subscription_ = source.listen(changeEvent, [run](events::Event&) { (*run)(); });
        (*apply_)();
    }

    bool active() const { return subscription_.active(); }
    void unbind() { subscription_.reset(); }

private:
    std::shared_ptr<std::function<void()>> apply_;
    events::Subscription subscription_;
};

// Binds a property of `source` into `setter`: the setter gets the current value now
// and every new value after.
template <typename T, typename Setter>
Binding bindProperty(events::EventDispatcher& source, const Property<T>& property, Setter setter)
{
    return Binding(source, property.changeEvent(), [&property, setter]() { setter(property.get()); });
}

} // namespace tivora::platform::binding
