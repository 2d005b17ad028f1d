#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/AsyncToken.h"
#include "platform/binding/Binding.h"
#include "platform/events/EventDispatcher.h"
#include "platform/maps/InstanceRegistry.h"
#include "platform/maps/LateInjectionRegistry.h"

namespace tivora::platform::maps {

// A set of handler lists, one per event type, on the app's dispatcher, and of injector
// lists, one per target class. A handler list is a plain function that runs its steps
// in order: fetch shared instances with `get`, call their methods, `call` an
// asynchronous operation with its result and fault steps, `announce` further events,
// and return early (or `stop` the event for the maps after this one) when a condition
// holds. Lists start listening when the map is created, so maps that handle the same
// type run in creation order. An injector list assigns or binds properties of shared
// instances into its target when the target exists (at once, or once it is built) and
// keeps them bound for the life of the map. A view's injector lists run when it is
// first shown (through the one LateInjectionRegistry of the app, made by the first map
// that needs it). A map with no list at all holds a place.
class EventMap
{
public:
    EventMap(events::EventDispatcher& dispatcher, InstanceRegistry& registry)
        : dispatcher_(dispatcher), registry_(registry)
    {}
    virtual ~EventMap() = default;
    EventMap(const EventMap&) = delete;
    EventMap& operator=(const EventMap&) = delete;

protected:
    // Declares the handler list of `type`; `E` is the class its senders dispatch.
    template <typename E> void on(const std::string& type, std::function<void(E&)> list)
    {
        subscriptions_.push_back(
            dispatcher_.listen(type, [list = std::move(list)](events::Event& event) { list(static_cast<E&>(event)); }));
    }

    template <typename T> T& get() { return registry_.get<T>(); }

    // Runs `onResult` or `onFault` when `token` answers.
    template <typename R, typename OnResult>
    void call(const async::AsyncToken<R>& token, OnResult onResult,
              std::function<void(const async::Fault&)> onFault = {})
    {
        token.addResponder(std::function<void(const R&)>(std::move(onResult)), std::move(onFault));
    }

    void announce(events::Event& event) { dispatcher_.dispatchEvent(event); }
    template <typename E> void announce(E&& event)
    {
        E copy = std::forward<E>(event);
        dispatcher_.dispatchEvent(copy);
    }

    // Ends the event: the lists of maps created after this one do not run.
    static void stop(events::Event& event) { event.stopImmediatePropagation(); }

    // Runs `list` with the target of class `T` as soon as it exists.
    template <typename T> void injectInto(std::function<void(T&)> list) { registry_.whenAvailable<T>(std::move(list)); }

    // Runs `list` with each view of class `V` that asks for injection.
    template <typename V> void injectOnShow(std::function<void(V&)> list)
    {
        lateInjections().forView<V>(std::move(list));
    }
    // The same for every view that is a `V`, whatever its own class.
    template <typename V> void injectOnShowEvery(std::function<void(V&)> list)
    {
        lateInjections().forEveryView<V>(std::move(list));
    }
    // The shared instance of `P`; when there is none yet, one made with the dispatcher,
    // whose own injector lists have run when this returns.
    template <typename P> P& build()
    {
        if (P* existing = registry_.find<P>())
            return *existing;
        return registry_.put(std::make_shared<P>(dispatcher_));
    }
    // Registers `handler` of `target` on the dispatcher for `type`, once per target and
    // type; `target` lives as long as the app.
    template <typename E, typename T> void listenOn(T& target, const std::string& type, void (T::*handler)(E&))
    {
        lateInjections().listen(
            &target, type, [&target, handler](events::Event& event) { (target.*handler)(static_cast<E&>(event)); });
    }

    // Binds `property` of `source` into `setter`: now, and again on every change.
    template <typename V, typename Setter>
    void bind(events::EventDispatcher& source, const binding::Property<V>& property, Setter setter)
    {
        bindings_.push_back(binding::bindProperty(source, property, std::move(setter)));
    }
    // Sets the target through `setter` with what `read` gives: now, and again on every
    // `changeEvent` of `source`. For sources whose getter does more than read a
    // property (it may start a load, or the value is no property at all).
    template <typename Read, typename Setter>
    void follow(events::EventDispatcher& source, const std::string& changeEvent, Read read, Setter setter)
    {
        bindings_.emplace_back(source, changeEvent,
                               [read = std::move(read), setter = std::move(setter)]() { setter(read()); });
    }

    events::EventDispatcher& dispatcher() { return dispatcher_; }
    InstanceRegistry& registry() { return registry_; }
    LateInjectionRegistry& lateInjections()
    {
        if (auto* existing = registry_.find<LateInjectionRegistry>())
            return *existing;
        return registry_.put(std::make_shared<LateInjectionRegistry>(dispatcher_));
    }

private:
    events::EventDispatcher& dispatcher_;
    InstanceRegistry& registry_;
    std::vector<events::Subscription> subscriptions_;
    std::vector<binding::Binding> bindings_;
};

} // namespace tivora::platform::maps
