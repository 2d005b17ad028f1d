#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/maps/EventMap.h"
#include "shell/TrackingManager.h"

namespace tivora::platform::ui {
class DisplayObject;
class Stage;
} // namespace tivora::platform::ui

namespace tivora::maps::ui {

// The phone's services: every screen change is reported as a page view and every step
// back as an event (after the navigation map has made the section current), and the
// popup requests go to the popup layer, which fades a closed popup out. The popup layer
// and the tracker are built at their first use, both for the app's root view.
class PhoneMap : public platform::maps::EventMap
{
public:
    // The root view of the app, once the content exists; none before.
    using Root = std::function<platform::ui::DisplayObject*()>;

    struct Tracking
    {
        std::string formFactor = "phone";
        shell::AnalyticsProperties properties;
        shell::TrackingManager::TrackerFactory trackers;
    };

    // The stage outlives the map.
    PhoneMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry,
             platform::ui::Stage& stage, Root root, Tracking tracking);

    // The element at `index`; none outside the array.
    template <typename T> static std::optional<T> getItemAt(const std::vector<T>& array, std::ptrdiff_t index)
    {
        if (index < 0 || static_cast<std::size_t>(index) >= array.size())
            return std::nullopt;
        return array[static_cast<std::size_t>(index)];
    }
};

} // namespace tivora::maps::ui
