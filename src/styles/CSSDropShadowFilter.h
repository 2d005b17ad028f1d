#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/ui/Filters.h"
#include "platform/ui/styles/StyleValue.h"

namespace tivora::styles {

// A drop shadow made from a style's array of values ("dropShadow", "textDropShadow"),
// in the order distance, angle, color, alpha, blurX, blurY, strength, quality,
// inner, knockout, hideObject. An array may stop early: the values it leaves out keep
// their defaults; entries after the eleventh are ignored. The filter is built again
// only when the values change, so a component that redraws often keeps one and gives
// it the style's array each time.
class CSSDropShadowFilter
{
public:
    static constexpr std::array<const char*, 11> properties = {
        "distance", "angle",   "color", "alpha",    "blurX",      "blurY",
        "strength", "quality", "inner", "knockout", "hideObject",
    };

    explicit CSSDropShadowFilter(const std::vector<platform::ui::StyleValue>& values = {});

    // The filter to put into a display object's filter list; the same object until
    // different values come.
    const std::shared_ptr<const platform::ui::DropShadowFilter>& filter() const { return filter_; }

    const std::vector<platform::ui::StyleValue>& values() const { return values_; }
    // Equal to the values applied last, entry by entry: nothing happens.
    void setValues(const std::vector<platform::ui::StyleValue>& values);

private:
    // Writes the values into the properties and builds the filter from all of them.
    void take(const std::vector<platform::ui::StyleValue>& values);
    void apply(std::size_t index, const platform::ui::StyleValue& value);

    // The eleven properties, from their defaults on.
    platform::ui::DropShadowFilter properties_;
    std::vector<platform::ui::StyleValue> values_;
    std::shared_ptr<const platform::ui::DropShadowFilter> filter_;
};

} // namespace tivora::styles
