/*
 * Listeners that write down what a presenter sends, so that tests can compare it afterwards. One
 * recorder subscribes to the application's dispatcher and copies the payload of each request; the
 * other subscribes to the presenter itself and keeps only event types. Both append in the order
 * heard, and both must exist before the action under test, since earlier events are not seen.
 */
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/BulkEditEvent.h"
#include "events/NavigationEvent.h"
#include "events/PrintEvent.h"
#include "events/TaskCollectionEvent.h"
#include "events/TaskEvent.h"
#include "model/vos/Task.h"
#include "platform/events/EventDispatcher.h"
#include "ui/model/Section.h"

namespace tivora::ui::views::testing {

// The requests a presenter sends on the application dispatcher, in order, with what
// they carry.
class Requests
{
public:
    // Fields that the event's class does not carry stay empty; section is the target for both a
    // bulk move and a navigation.
    struct Request
    {
        std::string type;
        std::shared_ptr<model::Task> task;
        std::vector<std::shared_ptr<model::Task>> items;
        std::shared_ptr<Section> section;
        std::optional<std::string> searchString;
        std::any content;
    };

    // The handlers capture this, so the recorder has to stay at its address while they are
    // subscribed. A request type not listed here is not recorded.
    explicit Requests(platform::events::EventDispatcher& dispatcher)
    {
        using namespace events;
        for (const char* type :
             {TaskEvent::ADD, TaskEvent::VIEW, BulkEditEvent::MOVE, BulkEditEvent::DELETE, BulkEditEvent::ORDER,
              BulkEditEvent::RESTORE, BulkEditEvent::EMPTY_TRASH, NavigationEvent::GO_TO, NavigationEvent::GO_BACK,
              TaskCollectionEvent::SEARCH, PrintEvent::PRINT})
            subscriptions_.push_back(dispatcher.listen(
                type, [this](platform::events::Event& event) { note(event); }, 100));
    }

    std::vector<std::string> types() const
    {
        std::vector<std::string> out;
        for (const auto& request : all)
            out.push_back(request.type);
        return out;
    }
    // Forgets the requests so far but keeps listening, which lets a test drop the noise of its
    // setup.
    void clear() { all.clear(); }

    std::vector<Request> all;

private:
    void note(platform::events::Event& event)
    {
        // Initialised by position, so the values must follow the order of the members in Request.
        Request request{event.type, nullptr, {}, nullptr, std::nullopt, {}};
        // The payload is chosen by the event's class, not its type string: an event whose class
        // matches none of the casts is still recorded, with its type alone.
        if (auto* task = dynamic_cast<events::TaskEvent*>(&event))
            request.task = task->task;
        if (auto* bulk = dynamic_cast<events::BulkEditEvent*>(&event)) {
            request.items = bulk->items;
            request.section = bulk->moveTo;
        }
        if (auto* navigation = dynamic_cast<events::NavigationEvent*>(&event))
            request.section = navigation->section;
        if (auto* search = dynamic_cast<events::TaskCollectionEvent*>(&event))
            request.searchString = search->searchString;
        if (auto* print = dynamic_cast<events::PrintEvent*>(&event))
            request.content = print->content;
        all.push_back(std::move(request));
    }

    std::vector<platform::events::Subscription> subscriptions_;
};

// The change events a presenter announces on itself, in order.
class Announced
{
public:
    // Only the types passed in are heard; listing one twice subscribes twice and doubles its
    // count.
    Announced(platform::events::EventDispatcher& presenter, const std::vector<std::string>& types)
    {
        for (const auto& type : types)
            subscriptions_.push_back(
                presenter.listen(type, [this](platform::events::Event& event) { all.push_back(event.type); }));
    }
    // After hearing A, B, A, the count for A is 2, and a type never heard gives 0.
    int count(const std::string& type) const
    {
        int n = 0;
        for (const auto& heard : all)
            n += heard == type ? 1 : 0;
        return n;
    }

    std::vector<std::string> all;

private:
    std::vector<platform::events::Subscription> subscriptions_;
};

} // namespace tivora::ui::views::testing
