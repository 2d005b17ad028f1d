#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.h"

namespace tivora::platform::events {

using Listener = std::function<void(Event&)>;

class Subscription;

// Listeners per event type, called synchronously in priority order (higher first),
// then in registration order. A dispatch runs over the listeners present when it
// began: one added meanwhile waits for the next dispatch, one removed meanwhile is
// not called any more. Dispatching from inside a listener is allowed.
//
// An event dispatched on a dispatcher with bubble parents travels a path fixed when
// the dispatch begins: down from the topmost parent to the target's parent through
// the capture listeners (every event), then the target's ordinary listeners, then,
// when it bubbles, back up through the parents' ordinary listeners.
class EventDispatcher
{
public:
    using ListenerId = std::uint64_t;

    EventDispatcher();
    // A copy has listeners of its own: none.
    EventDispatcher(const EventDispatcher&);
    EventDispatcher& operator=(const EventDispatcher&);
    virtual ~EventDispatcher();

    ListenerId addEventListener(const std::string& type, Listener listener, int priority = 0);
    // A listener of the capture phase: it hears events on their way down to a target
    // below this dispatcher, never those dispatched on this dispatcher itself.
    ListenerId addCaptureListener(const std::string& type, Listener listener, int priority = 0);
    void removeEventListener(ListenerId id);
    // The same, removed again when the returned subscription is destroyed.
    Subscription listen(const std::string& type, Listener listener, int priority = 0);
    Subscription listenCapture(const std::string& type, Listener listener, int priority = 0);
    // Whether any listener of either phase is registered for `type`.
    bool hasEventListener(const std::string& type) const;

    // Delivers `event` here, then, when it bubbles, to each parent in turn (the parents
    // at the start of the dispatch). Returns false when a listener prevented the default.
    bool dispatchEvent(Event& event);

protected:
    // The next dispatcher a bubbling event reaches; display objects override it.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

private:
    friend class Subscription;
    struct Registry;

    ListenerId add(const std::string& type, Listener listener, int priority, bool capture);
    static void deliver(Event& event, EventDispatcher& current, Registry& registry, bool capture);

    std::shared_ptr<Registry> registry_;
};

// Removes its listener when destroyed, unless the dispatcher is already gone.
class Subscription
{
public:
    Subscription() = default;
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    void reset();
    bool active() const;

private:
    friend class EventDispatcher;
    Subscription(std::weak_ptr<EventDispatcher::Registry> registry, EventDispatcher::ListenerId id);

    std::weak_ptr<EventDispatcher::Registry> registry_;
    EventDispatcher::ListenerId id_ = 0;
};

} // namespace tivora::platform::events
