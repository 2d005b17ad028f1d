/*
 * Passes the layout calls on to the tile bitmap, so that one override answers for both base
 * classes, and supplies the empty constraints.
 */
#include "core/BitmapSkin.h"

namespace tivora::core {

BitmapSkin::BitmapSkin(std::shared_ptr<platform::ui::BitmapData> source, std::optional<std::vector<int>> slices)
    : TileBitmap(std::move(source), std::move(slices))
{}

void BitmapSkin::setLayoutBoundsSize(double width, double height, bool postLayoutTransform)
{
    TileBitmap::setLayoutBoundsSize(width, height, postLayoutTransform);
}

void BitmapSkin::setLayoutBoundsPosition(double x, double y, bool postLayoutTransform)
{
    TileBitmap::setLayoutBoundsPosition(x, y, postLayoutTransform);
}

const platform::ui::LayoutConstraints& BitmapSkin::constraints() const
{
    // Returned by reference, so it must outlive the call; all skins share it.
    static const platform::ui::LayoutConstraints none;
    return none;
}

} // namespace tivora::core
