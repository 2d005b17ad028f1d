#include "platform/events/EventDispatcher.h"

#include <algorithm>
#include <map>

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

EventDispatcher::EventDispatcher() : registry_(std::make_shared<Registry>()) {}

EventDispatcher::EventDispatcher(const EventDispatcher&) : registry_(std::make_shared<Registry>()) {}

EventDispatcher& EventDispatcher::operator=(const EventDispatcher&)
{
    return *this;
}

EventDispatcher::~EventDispatcher()
{
    for (auto& [type, entries] : registry_->byType)
        for (auto& entry : entries)
            entry->removed = true;
}

EventDispatcher::ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener, int priority)
{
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
    registry_->remove(id);
}

Subscription EventDispatcher::listen(const std::string& type, Listener listener, int priority)
{
    return Subscription(registry_, addEventListener(type, std::move(listener), priority));
}

bool EventDispatcher::hasEventListener(const std::string& type) const
{
    auto found = registry_->byType.find(type);
    return found != registry_->byType.end() && !found->second.empty();
}

bool EventDispatcher::dispatchEvent(Event& event)
{
    event.target = this;
    for (EventDispatcher* current = this; current; current = current->bubbleParent()) {
        current->deliver(event);
        if (!event.bubbles || event.isPropagationStopped())
            break;
    }
    event.currentTarget = nullptr;
    return !event.isDefaultPrevented();
}

void EventDispatcher::deliver(Event& event)
{
    auto found = registry_->byType.find(event.type);
    if (found == registry_->byType.end())
        return;
    // Keeps the registry alive should a listener destroy this dispatcher.
    std::shared_ptr<Registry> keep = registry_;
    std::vector<std::shared_ptr<Entry>> snapshot = found->second;
    event.currentTarget = this;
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
