#pragma once

#include <string>

#include "platform/events/Event.h"

namespace tivora::shell {

// The application's life as its host reports it on the application dispatcher: before
// the content is created, once it is, and each move to the foreground or background.
class ApplicationEvent : public platform::events::Event
{
public:
    static constexpr const char* PREINITIALIZE = "preinitialize";
    static constexpr const char* APPLICATION_COMPLETE = "applicationComplete";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";

    explicit ApplicationEvent(std::string type) : Event(std::move(type)) {}
};

} // namespace tivora::shell
