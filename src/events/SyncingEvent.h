#pragma once

#include <any>
#include <memory>
#include <string>

#include "platform/date/Clock.h"
#include "platform/events/Event.h"

namespace tivora::model {
class User;
} // namespace tivora::model

namespace tivora::events {

// A request of the sync engine. The requests of a sync go by "SyncEvent.", the fetches of a
// pull by "SyncingEvent.", all within this one class.
class SyncingEvent : public platform::events::Event
{
public:
    static constexpr const char* START = "SyncEvent.START";
    static constexpr const char* START_SHARE = "SyncEvent.START_SHARE";
    static constexpr const char* PULL = "SyncEvent.PULL";
    static constexpr const char* PULL_SHARE = "SyncEvent.PULL_SHARE";
    static constexpr const char* PUSH = "SyncEvent.PUSH";
    static constexpr const char* PUSH_SHARE = "SyncEvent.PUSH_SHARE";
    static constexpr const char* CHECK_SHARING = "SyncEvent.CHECK_SHARING";
    static constexpr const char* START_MANUAL = "SyncEvent.START_MANUAL";
    static constexpr const char* RETRIEVE_TASKS = "SyncingEvent.RETRIEVE_TASKS";
    static constexpr const char* RETRIEVE_ENTITIES = "SyncingEvent.RETRIEVE_ENTITIES";
    static constexpr const char* RETRIEVE_PROJECTS = "SyncingEvent.RETRIEVE_PROJECTS";
    static constexpr const char* RETRIEVE_CONTEXTS = "SyncingEvent.RETRIEVE_CONTEXTS";
    static constexpr const char* RETRIEVE_SOURCES = "SyncingEvent.RETRIEVE_SOURCES";
    static constexpr const char* RETRIEVE_TAGS = "SyncingEvent.RETRIEVE_TAGS";
    static constexpr const char* RETRIEVE_CONTACTS = "SyncingEvent.RETRIEVE_CONTACTS";
    static constexpr const char* RETRIEVE_RECURRENCES = "SyncingEvent.RETRIEVE_RECURRENCES";
    static constexpr const char* RETRIEVE_RECURRENCE_DATES = "SyncingEvent.RETRIEVE_RECURRENCE_DATES";

    explicit SyncingEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {}

    // PUSH: the data read from the change log; RETRIEVE: the ids to fetch next and what
    // is still to walk of the pull.
    std::any syncData;
    std::shared_ptr<model::User> user;
    // The time of the last completed pull.
    platform::date::OptionalDate since;
};

} // namespace tivora::events
