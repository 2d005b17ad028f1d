#pragma once

#include "core/TileBitmap.h"
#include "platform/ui/core/ILayoutElement.h"

namespace tivora::core {

// A scale-9 bitmap that the framework's layout code can hold as an element while its
// owner sizes it: as a layout element it answers fixed values (every size 15 x 15,
// percent sizes 100, at 0, 0, no constraints, in the layout), and its sizing and
// placing are the tile bitmap's.
class BitmapSkin : public TileBitmap, public platform::ui::ILayoutElement
{
public:
    static constexpr double FIXED_SIZE = 15;

    explicit BitmapSkin(std::shared_ptr<platform::ui::BitmapData> source = nullptr,
                        std::optional<std::vector<int>> slices = std::nullopt);

    double getPreferredBoundsWidth(bool = true) const override { return FIXED_SIZE; }
    double getPreferredBoundsHeight(bool = true) const override { return FIXED_SIZE; }
    double getMinBoundsWidth(bool = true) const override { return FIXED_SIZE; }
    double getMinBoundsHeight(bool = true) const override { return FIXED_SIZE; }
    double getMaxBoundsWidth(bool = true) const override { return FIXED_SIZE; }
    double getMaxBoundsHeight(bool = true) const override { return FIXED_SIZE; }
    double getLayoutBoundsWidth(bool = true) const override { return FIXED_SIZE; }
    double getLayoutBoundsHeight(bool = true) const override { return FIXED_SIZE; }
    double getLayoutBoundsX(bool = true) const override { return 0; }
    double getLayoutBoundsY(bool = true) const override { return 0; }
    void setLayoutBoundsSize(double width, double height, bool postLayoutTransform = true) override;
    void setLayoutBoundsPosition(double x, double y, bool postLayoutTransform = true) override;

    double percentWidth() const override { return 100; }
    double percentHeight() const override { return 100; }
    const platform::ui::LayoutConstraints& constraints() const override;
    double baselinePosition() const override { return 0; }
    bool includeInLayout() const override { return true; }
};

} // namespace tivora::core
