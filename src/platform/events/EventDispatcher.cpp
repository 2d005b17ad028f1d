/*
 * Keeps listeners in a registry that is separate from the dispatcher, so that it can outlive it.
 * The dispatcher owns the registry, a subscription refers to it weakly, and a running dispatch
 * holds it for as long as it needs it. Adding sorts an entry into the list of its type, in one
 * table for capture and one for the rest; dispatching works out the path and hands each step to
 * the delivery loop, which runs over a copy of the list. Removal both erases an entry and flags
 * it, since such a copy may still hold it.
 */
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

using EntriesByType = std::map<std::string, std::vector<std::shared_ptr<Entry>>, std::less<>>;

// Ids are unique across types and tables, so the first match ends the search. The type's key stays
// behind even when its list becomes empty.
bool removeFrom(EntriesByType& table, EventDispatcher::ListenerId id)
{
    for (auto& [type, entries] : table) {
        auto found = std::find_if(entries.begin(), entries.end(), [id](const auto& e) { return e->id == id; });
        if (found != entries.end()) {
            (*found)->removed = true;
            entries.erase(found);
            return true;
        }
    }
    return false;
}

void markRemoved(EntriesByType& table)
{
    for (auto& [type, entries] : table)
        for (auto& entry : entries)
            entry->removed = true;
}
} // namespace

// Shared by the dispatcher, its subscriptions (weakly) and any dispatch under way.
struct EventDispatcher::Registry
{
    // Entries are shared so that a dispatch in progress sees a removal at once.
    EntriesByType byType;
    EntriesByType captureByType;
    // Both tables draw from this one counter. It starts at 1, so the 0 of an empty subscription
    // matches no entry.
    ListenerId nextId = 1;
    // Cleared when the dispatcher is destroyed; a dispatch in progress may outlive it.
    bool alive = true;

    void remove(ListenerId id)
    {
        if (!removeFrom(byType, id))
            removeFrom(captureByType, id);
    }
};

// The registry is made with the first listener: most records never get one.
EventDispatcher::EventDispatcher() = default;

EventDispatcher::EventDispatcher(const EventDispatcher&) {}

// The assigned dispatcher keeps the listeners it had and takes none from the other.
EventDispatcher& EventDispatcher::operator=(const EventDispatcher&)
{
    return *this;
}

EventDispatcher::~EventDispatcher()
{
    if (!registry_)
        return;
    // A dispatch in progress may still hold this registry. The cleared flag makes it skip this
    // dispatcher if it is yet to be reached, and the marks stop the remaining listeners if it is
    // being served right now.
    registry_->alive = false;
    markRemoved(registry_->byType);
    markRemoved(registry_->captureByType);
}

EventDispatcher::ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener, int priority)
{
    return add(type, std::move(listener), priority, false);
}

EventDispatcher::ListenerId EventDispatcher::addCaptureListener(const std::string& type, Listener listener,
                                                                int priority)
{
    return add(type, std::move(listener), priority, true);
}

EventDispatcher::ListenerId EventDispatcher::add(const std::string& type, Listener listener, int priority, bool capture)
{
    if (!registry_)
        registry_ = std::make_shared<Registry>();
    // Indexing creates an empty list for a type seen for the first time.
    auto& entries = (capture ? registry_->captureByType : registry_->byType)[type];
    ListenerId id = registry_->nextId++;
    auto entry = std::make_shared<Entry>(Entry{id, priority, std::move(listener)});
    // After every entry of the same or a higher priority: registration order within one.
    auto position =
        std::find_if(entries.begin(), entries.end(), [priority](const auto& e) { return e->priority < priority; });
    // With priorities 5, 0, 0 a new 5 goes to index 1, before the first lower entry, and a new 0
    // goes to the end.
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
    // The listener must be added before registry_ is read below: the first one creates the
    // registry, and a subscription made from a null pointer could not remove anything.
    ListenerId id = addEventListener(type, std::move(listener), priority);
    return Subscription(registry_, id);
}

Subscription EventDispatcher::listenCapture(const std::string& type, Listener listener, int priority)
{
    ListenerId id = addCaptureListener(type, std::move(listener), priority);
    return Subscription(registry_, id);
}

bool EventDispatcher::hasEventListener(const std::string& type) const
{
    if (!registry_)
        return false;
    for (const EntriesByType* table : {&registry_->byType, &registry_->captureByType}) {
        auto found = table->find(type);
        // A type whose listeners were all removed still has its key, so the list itself must be
        // checked.
        if (found != table->end() && !found->second.empty())
            return true;
    }
    return false;
}

bool EventDispatcher::dispatchEvent(Event& event)
{
    event.target = this;
    EventDispatcher* parent = bubbleParent();
    // With no parent there is nobody to capture or bubble, so the path need not be built.
    if (!parent) {
        // Held for the dispatch, so a listener may destroy this dispatcher.
        event.eventPhase = Event::Phase::AtTarget;
        if (std::shared_ptr<Registry> registry = registry_)
            deliver(event, *this, *registry, false);
        event.currentTarget = nullptr;
        event.eventPhase = Event::Phase::None;
        return !event.isDefaultPrevented();
    }
    // The path is fixed before any listener runs, and each registry is held, so a
    // listener may destroy any dispatcher on it: a destroyed one is skipped.
    struct PathStep
    {
        EventDispatcher* dispatcher;
        std::shared_ptr<Registry> registry;
    };
    // The target is at index 0 and the topmost parent last. A dispatcher that has no registry yet
    // is stored with null and is passed over, even if a listener gives it one during this
    // dispatch.
    std::vector<PathStep> path{{this, registry_}};
    for (; parent; parent = parent->bubbleParent())
        path.push_back({parent, parent->registry_});
    auto visit = [&event](PathStep& step, Event::Phase phase) {
        // The dispatcher pointer may dangle by now, so the held registry is asked first and the
        // pointer is used only when it is alive.
        if (step.registry && step.registry->alive) {
            event.eventPhase = phase;
            deliver(event, *step.dispatcher, *step.registry, phase == Event::Phase::Capturing);
        }
        return !event.isPropagationStopped();
    };
    bool going = true;
    // For a target A with parents B and C the path is A, B, C: this loop visits C and B, the next
    // step A, and the last loop B and C. Stopping at 1 leaves the target out and keeps the
    // unsigned index from wrapping.
    for (std::size_t i = path.size() - 1; going && i > 0; --i)
        going = visit(path[i], Event::Phase::Capturing);
    // Only the capturing phase selects the capture table, so the target's own capture listeners
    // are not called here.
    if (going)
        going = visit(path[0], Event::Phase::AtTarget);
    for (std::size_t i = 1; going && event.bubbles && i < path.size(); ++i)
        going = visit(path[i], Event::Phase::Bubbling);
    event.currentTarget = nullptr;
    event.eventPhase = Event::Phase::None;
    return !event.isDefaultPrevented();
}

void EventDispatcher::deliver(Event& event, EventDispatcher& current, Registry& registry, bool capture)
{
    EntriesByType& table = capture ? registry.captureByType : registry.byType;
    auto found = table.find(event.type);
    if (found == table.end())
        return;
    // Listeners may add or remove entries while the loop runs, which would invalidate iterators
    // into the live list. The copy also keeps a listener that removes itself alive until its call
    // returns.
    std::vector<std::shared_ptr<Entry>> snapshot = found->second;
    event.currentTarget = &current;
    for (const auto& entry : snapshot) {
        if (entry->removed)
            continue;
        entry->listener(event);
        // Stopping plain propagation does not end this loop; the caller checks for that between
        // dispatchers.
        if (event.isImmediatePropagationStopped())
            return;
    }
}

Subscription::Subscription(std::weak_ptr<EventDispatcher::Registry> registry, EventDispatcher::ListenerId id)
    : registry_(std::move(registry)), id_(id)
{}

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    // Without this check, assigning a subscription to itself would remove its own listener.
    if (this != &other) {
        // The listener held so far is removed before the new one is taken over, or nothing would
        // be left to remove it.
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
    // The lock fails when the registry is gone or was never set, and then there is nothing to
    // remove. Clearing both fields afterwards makes a second call do nothing.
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
