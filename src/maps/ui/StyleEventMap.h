#pragma once

#include <functional>

#include "platform/maps/EventMap.h"

namespace tivora::platform::ui {
class Stage;
} // namespace tivora::platform::ui

namespace tivora::maps::ui {

// The looks, set before the content is created ("preinitialize"): the stage renders at
// low quality, then the phone style set is registered, which the raw components read as
// they are created.
class StyleEventMap : public platform::maps::EventMap
{
public:
    // Registers the phone style set; none leaves the registry as it is.
    using StyleSet = std::function<void()>;

    // The stage outlives the map.
    StyleEventMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry,
                  platform::ui::Stage& stage, StyleSet registerStyleSet = {});
};

} // namespace tivora::maps::ui
