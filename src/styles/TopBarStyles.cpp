/*
 * Gives the top bars their common values by density, which derived constructors then adjust. Their
 * own code runs after this constructor, so what they set wins.
 */
#include "styles/TopBarStyles.h"

#include "styles/StyleAssets.h"

namespace tivora::styles {

TopBarStyles::TopBarStyles()
{
    fontSize = byDensity(PerDensity<int>{22, 33, 44});
    color = 0xFFFFFF;
    paddingLeft = byDensity(PerDensity<int>{10, 15, 20});
    // Copies the value: a later change of paddingLeft does not carry over.
    paddingRight = paddingLeft;
    gap = byDensity(PerDensity<int>{4, 6, 8});
    slices = {-1, -1, -1, -1};
    background = byDensity(PerDensity<const ui::ImageClassRef*>{
        &StyleAssets::topBar_background_160, &StyleAssets::topBar_background_240, &StyleAssets::topBar_background_320});
    minHeight = byDensity(PerDensity<int>{45, 68, 90});
    paddingTop = byDensity(PerDensity<int>{7, 10, 14});
}

const StyleFields& TopBarStyles::fields()
{
    static const StyleFields table(
        {
            StyleFields::field("gap", &TopBarStyles::gap),
            StyleFields::field("leftButtonStyle", &TopBarStyles::leftButtonStyle),
            StyleFields::field("rightButtonStyle", &TopBarStyles::rightButtonStyle),
        },
        &ComponentStyles::fields());
    return table;
}

void TopBarStyles::setTallBarAt320()
{
    // At 320 the minimum height goes from 90 to 110 and the top padding from 14 to 12; at 240 the
    // bar keeps 68 and 10.
    if (applicationDPI() != 320)
        return;
    background = &StyleAssets::topBar_background_320_b10;
    minHeight = 110;
    paddingTop = 12;
}

} // namespace tivora::styles
