#pragma once

#include <QPointer>
#include <any>

#include "platform/events/Event.h"
#include "platform/ui/core/LightElement.h"

namespace tivora::platform::ui {

// A data group made a renderer for an item, or is about to drop one: "rendererMade"
// after the renderer was added and filled, "rendererLeaving" before it goes (not
// bubbling).
class RendererLifeEvent : public events::Event
{
public:
    static constexpr const char* RENDERER_MADE = "rendererMade";
    static constexpr const char* RENDERER_LEAVING = "rendererLeaving";

    RendererLifeEvent(std::string type, LightElement* renderer, int index, std::any data)
        : Event(std::move(type)), renderer(renderer), index(index), data(std::move(data))
    {}

    QPointer<LightElement> renderer;
    int index;
    std::any data;
};

} // namespace tivora::platform::ui
