#include "platform/events/EventDispatcher.h"

#include <algorithm>
#include <map>
#include <utility>

namespace tivora::platform::events {

namespace {
struct Entry
{
    EventDispatcher::ListenerId id;
    int priority;
    Listener listener;
    bool removed = false;
};
} // namespace

struct EventDispatcher::Registry
{
    // Entries are shared so that a dispatch in progress sees a removal at once.
    std::map<std::string, std::vector<std::shared_ptr<Entry>>, std::less<>> byType;
    ListenerId nextId = 1;
    // Cleared when the dispatcher is destroyed; a dispatch in progress may outlive it.
    bool alive = true;

    void remove(ListenerId id)
    {
        for (auto& [type, entries] : byType) {
            auto found = std::find_if(entries.begin(), entries.end(), [id](const auto& e) { return e->id == id; });
            if (found != entries.end()) {
                (*found)->removed = true;
                entries.erase(found);
                return;
            }
        }
    }
};

// The registry is made with the first listener: most records never get one.
EventDispatcher::EventDispatcher() = default;

EventDispatcher::EventDispatcher(const EventDispatcher&) {}

EventDispatcher& EventDispatcher::operator=(const EventDispatcher&)
{
    return *this;
}

EventDispatcher::~EventDispatcher()
{
    if (!registry_)
        return;
    registry_->alive = false;
    for (auto& [type, entries] : registry_->byType)
        for (auto& entry : entries)
            entry->removed = true;
}

EventDispatcher::ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener, int priority)
{
    if (!registry_)
        registry_ = std::make_shared<Registry>();
    auto& entries = registry_->byType[type];
    ListenerId id = registry_->nextId++;
    auto entry = std::make_shared<Entry>(Entry{id, priority, std::move(listener)});
    // After every entry of the same or a higher priority: registration order within one.
    auto position =
        std::find_if(entries.begin(), entries.end(), [priority](const auto& e) { return e->priority < priority; });
    entries.insert(position, std::move(entry));
    return id;
}

void EventDispatcher::removeEventListener(ListenerId id)
{
    if (registry_)
        registry_->remove(id);
}

Subscription EventDispatcher::listen(const std::string& type, Listener listener, int priority)
{
    ListenerId id = addEventListener(type, std::move(listener), priority);
    return Subscription(registry_, id);
}

bool EventDispatcher::hasEventListener(const std::string& type) const
{
    if (!registry_)
        return false;
    auto found = registry_->byType.find(type);
    return found != registry_->byType.end() && !found->second.empty();
}

bool EventDispatcher::dispatchEvent(Event& event)
{
    event.target = this;
    if (!event.bubbles) {
        // Held for the dispatch, so a listener may destroy this dispatcher.
        if (std::shared_ptr<Registry> registry = registry_)
            deliver(event, *this, *registry);
        event.currentTarget = nullptr;
        return !event.isDefaultPrevented();
    }
    // The path is fixed before any listener runs, and each registry is held, so a
    // listener may destroy any dispatcher on it: a destroyed one is skipped.
    std::vector<std::pair<EventDispatcher*, std::shared_ptr<Registry>>> path{{this, registry_}};
    for (EventDispatcher* parent = bubbleParent(); parent; parent = parent->bubbleParent())
        path.emplace_back(parent, parent->registry_);
    for (auto& [dispatcher, registry] : path) {
        if (registry && registry->alive)
            deliver(event, *dispatcher, *registry);
        if (event.isPropagationStopped())
            break;
    }
    event.currentTarget = nullptr;
    return !event.isDefaultPrevented();
}

void EventDispatcher::deliver(Event& event, EventDispatcher& current, Registry& registry)
{
    auto found = registry.byType.find(event.type);
    if (found == registry.byType.end())
        return;
    std::vector<std::shared_ptr<Entry>> snapshot = found->second;
    event.currentTarget = &current;
    for (const auto& entry : snapshot) {
        if (entry->removed)
            continue;
        entry->listener(event);
        if (event.isImmediatePropagationStopped())
            return;
    }
}

Subscription::Subscription(std::weak_ptr<EventDispatcher::Registry> registry, EventDispatcher::ListenerId id)
    : registry_(std::move(registry)), id_(id)
{}

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other) {
        reset();
        registry_ = std::move(other.registry_);
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

Subscription::~Subscription()
{
    reset();
}

void Subscription::reset()
{
    if (auto registry = registry_.lock())
        registry->remove(id_);
    registry_.reset();
    id_ = 0;
}

bool Subscription::active() const
{
    return !registry_.expired();
}

} // namespace tivora::platform::events
