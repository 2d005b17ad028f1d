/*
 * Fills in the slider's pictures, sizes and text look once for the density, and adds the thumb to
 * the fields found by name.
 */
#include "styles/SliderStyles.h"

#include "styles/StyleAssets.h"

namespace tivora::styles {

SliderStyles::SliderStyles()
{
    background = byDensity(PerDensity<const ui::ImageClassRef*>{
        &StyleAssets::slider_background_160, &StyleAssets::slider_background_240, &StyleAssets::slider_background_320});
    slices = byDensity(PerDensity<std::vector<int>>{{11, -1, 60, -1}, {17, -1, 91, -1}, {22, -1, 120, -1}});
    thumb = byDensity(PerDensity<const ui::ImageClassRef*>{
        &StyleAssets::slider_thumb_160, &StyleAssets::slider_thumb_240, &StyleAssets::slider_thumb_320});
    minHeight = byDensity(PerDensity<int>{54, 81, 108});
    paddingLeft = byDensity(PerDensity<int>{2, 3, 4});
    // Right and top copy the left padding, so that one must be set first; at 240 all three are 3.
    paddingRight = paddingLeft;
    paddingTop = paddingLeft;
    fontSize = byDensity(PerDensity<int>{18, 28, 36});
    color = 0xFFFFFF;
}

const StyleFields& SliderStyles::fields()
{
    // The link to the base table lets getStyle go on to the inherited fields.
    static const StyleFields table({StyleFields::field("thumb", &SliderStyles::thumb)}, &ComponentStyles::fields());
    return table;
}

} // namespace tivora::styles
