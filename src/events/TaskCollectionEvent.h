/*
 * Selects by its type which task list to load, which processing step to run, or a search. The
 * constructor sets type and flags only, so a sender fills `itemId` or `searchString` afterwards
 * where the type needs one. `itemId` is type-erased and must be read back as exactly the type
 * stored: an id put in as a std::string comes out with std::any_cast<std::string>, while a string
 * literal assigned directly would be held as a const char* and that cast would fail.
 */
#pragma once

#include <any>
#include <optional>
#include <string>

#include "platform/events/Event.h"

namespace tivora::events {

// A request to load a list of tasks, to run the daily processing, or to search.
class TaskCollectionEvent : public platform::events::Event
{
public:
    static constexpr const char* GET_INBOX = "TaskCollectionEvent.GET_INBOX";
    static constexpr const char* GET_TODAY = "TaskCollectionEvent.GET_TODAY";
    static constexpr const char* GET_NEXT = "TaskCollectionEvent.GET_NEXT";
    static constexpr const char* GET_FUTURE = "TaskCollectionEvent.GET_FUTURE";
    static constexpr const char* GET_WAITING = "TaskCollectionEvent.GET_WAITING";
    static constexpr const char* GET_PROJECT = "TaskCollectionEvent.GET_PROJECT";
    static constexpr const char* GET_TAG = "TaskCollectionEvent.GET_TAG";
    static constexpr const char* GET_CONTEXT = "TaskCollectionEvent.GET_CONTEXT";
    static constexpr const char* GET_ARCHIVED = "TaskCollectionEvent.GET_ARCHIVED";
    static constexpr const char* GET_DELETED = "TaskCollectionEvent.GET_DELETED";
    static constexpr const char* GET_DELAYED = "TaskCollectionEvent.GET_DELAYED";
    static constexpr const char* GET_REPEATING = "TaskCollectionEvent.GET_REPEATING";
    static constexpr const char* PROCESS_ARCHIVES = "TaskCollectionEvent.PROCESS_ARCHIVES";
    static constexpr const char* PROCESS_DATE_CHANGE = "TaskCollectionEvent.PROCESS_DATE_CHANGE";
    static constexpr const char* PROCESS_REPEATING = "TaskCollectionEvent.PROCESS_REPEATING";
    static constexpr const char* PROCESS_REPEATING_DATES = "TaskCollectionEvent.PROCESS_REPEATING_DATES";
    static constexpr const char* SEARCH = "TaskCollectionEvent.SEARCH";

    explicit TaskCollectionEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {}

    // The current section's item: a Future day (std::shared_ptr<ui::FutureDate>) or a
    // project, context or tag id (std::string).
    std::any itemId;
    // Goes with SEARCH. No value means the sender set no text, which differs from a search for an
    // empty string.
    std::optional<std::string> searchString;
};

} // namespace tivora::events
