/*
 * Hands one change-log record to whoever stores it, under one of two types. The constructor has no
 * default for the record, so a sender has to pass one, yet a null pointer still compiles and
 * arrives as null.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace tivora::model {
class ChangeLog;
} // namespace tivora::model

namespace tivora::events {

// A change-log record to store.
class ChangeLogEvent : public platform::events::Event
{
public:
    static constexpr const char* ADD = "ChangeLogEvent.ADD";
    static constexpr const char* ADD_SHARED = "ChangeLogEvent.ADD_SHARED";

    explicit ChangeLogEvent(std::string type, std::shared_ptr<model::ChangeLog> changeLog, bool bubbles = false,
                            bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), changeLog(std::move(changeLog))
    {}

    std::shared_ptr<model::ChangeLog> changeLog;
};

} // namespace tivora::events
