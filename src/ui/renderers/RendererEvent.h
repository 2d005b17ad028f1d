#pragma once

#include <QString>
#include <any>
#include <string>

#include "platform/events/Event.h"

namespace tivora::platform::ui {
class DisplayObject;
} // namespace tivora::platform::ui

namespace tivora::ui::renderers {

// The bubbling event of list rows, named by a verb and ".RendererEvent"; the drill-down
// rows send "drillDown.RendererEvent" with their item and its position.
class RendererEvent : public platform::events::Event
{
public:
    static constexpr const char* ADD = "add.RendererEvent";
    static constexpr const char* EDIT = "edit.RendererEvent";
    static constexpr const char* PREPARE_EDIT = "prepareEdit.RendererEvent";
    static constexpr const char* SAVE = "save.RendererEvent";
    static constexpr const char* SELECTED = "selected.RendererEvent";
    static constexpr const char* REMOVE = "remove.RendererEvent";
    static constexpr const char* DRILL_DOWN = "drillDown.RendererEvent";
    static constexpr const char* CHANGE = "change.RendererEvent";

    explicit RendererEvent(std::string type, bool bubbles = true, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {}

    int index = -1;
    std::any data;
    std::any newValue;
    platform::ui::DisplayObject* renderer = nullptr;
    QString name;
};

} // namespace tivora::ui::renderers
