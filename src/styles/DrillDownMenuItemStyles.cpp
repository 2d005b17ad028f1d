/*
 * Turns the edit menu row into a settings menu row with a panel picture and an arrow. The
 * EditMenuItemStyles constructor runs first, so this one writes only what differs; the light text
 * colour, the top and bottom paddings, the gap and the value text's look stay as set there.
 */
#include "styles/DrillDownMenuItemStyles.h"

#include "styles/StyleAssets.h"

namespace tivora::styles {

DrillDownMenuItemStyles::DrillDownMenuItemStyles()
{
    background = byDensity(PerDensity<const ui::ImageClassRef*>{&StyleAssets::preferencePanel_background_160,
                                                                &StyleAssets::preferencePanel_background_240,
                                                                &StyleAssets::preferencePanel_background_320});
    slices = byDensity(PerDensity<std::vector<int>>{{19, 19, 69, 52}, {28, 27, 105, 79}, {38, 38, 104, 138}});
    minHeight = byDensity(PerDensity<int>{71, 107, 142});
    paddingLeft = byDensity(PerDensity<int>{20, 30, 40});
    // Replaces the base's wider right padding, making both sides equal: 20, 30 or 40.
    paddingRight = paddingLeft;
    fontSize = byDensity(PerDensity<int>{18, 26, 36});
    drillDown = byDensity(PerDensity<const ui::ImageClassRef*>{&StyleAssets::drillDownArrow_background_160,
                                                               &StyleAssets::drillDownArrow_background_240,
                                                               &StyleAssets::drillDownArrow_background_320});
    // Needed because the base constructor has switched it on.
    drawExtendedtArea = false;
}

const StyleFields& DrillDownMenuItemStyles::fields()
{
    static const StyleFields table({StyleFields::field("drillDown", &DrillDownMenuItemStyles::drillDown)},
                                   &EditMenuItemStyles::fields());
    return table;
}

} // namespace tivora::styles
