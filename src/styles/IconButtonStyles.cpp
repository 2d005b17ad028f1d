/*
 * Sets the metrics that icon buttons share by density and swaps the icon on a state change. The
 * two helpers take effect only when a derived class calls them.
 */
#include "styles/IconButtonStyles.h"

namespace tivora::styles {

IconButtonStyles::IconButtonStyles()
{
    gap = byDensity(PerDensity<int>{10, 15, 20});
    fontSize = byDensity(PerDensity<int>{16, 24, 32});
}

void IconButtonStyles::setBulkEditButton(const PerDensity<IconSize>& iconSize)
{
    minWidth = byDensity(iconSize).width;
    minHeight = byDensity(iconSize).height;
    extendedWidth = byDensity(PerDensity<int>{40, 60, 80});
    // Copies the width just set, so it must come second: at 240 the area is 60 by 60, offset by
    // -10 and -13.
    extendedHeight = extendedWidth;
    extendedX = byDensity(PerDensity<int>{-7, -10, -13});
    extendedY = byDensity(PerDensity<int>{-9, -13, -17});
    drawExtendedtArea = true;
    color = 0xEBEBEB;
    horizontalAlign = "left";
}

void IconButtonStyles::showPressedIcon(const PerDensity<const ui::ImageClassRef*>& up,
                                       const PerDensity<const ui::ImageClassRef*>& down)
{
    // The base's hook first, as every icon button object does; it switches nothing.
    ButtonStyles::updateCSSState();
    // The density is asked again at each call.
    icon = byDensity(currentCSSState() == "down" ? down : up);
}

} // namespace tivora::styles
