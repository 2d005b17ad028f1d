/*
 * Sets the bar picture, minimum height and paddings shared by the bulk edit bars for the current
 * density, and names the two button keys as style fields. The field table is linked to the one of
 * ComponentStyles.
 */
#include "styles/BaseEditBarStyles.h"

#include "styles/StyleAssets.h"

namespace tivora::styles {

BaseEditBarStyles::BaseEditBarStyles()
{
    background = byDensity(PerDensity<const ui::ImageClassRef*>{&StyleAssets::bulkEdit_background_160,
                                                                &StyleAssets::bulkEdit_background_240,
                                                                &StyleAssets::bulkEdit_background_320});
    minHeight = byDensity(PerDensity<int>{49, 73, 98});
    paddingTop = byDensity(PerDensity<int>{14, 21, 28});
    paddingLeft = byDensity(PerDensity<int>{30, 45, 60});
    // Copied once the left padding is set, so both sides are equal: 30, 45 or 60.
    paddingRight = paddingLeft;
    paddingBottom = byDensity(PerDensity<int>{10, 15, 20});
}

const StyleFields& BaseEditBarStyles::fields()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const StyleFields table(
        {
            StyleFields::field("leftButtonStyle", &BaseEditBarStyles::leftButtonStyle),
            StyleFields::field("rightButtonStyle", &BaseEditBarStyles::rightButtonStyle),
        },
        &ComponentStyles::fields());
    return table;
}

} // namespace tivora::styles
