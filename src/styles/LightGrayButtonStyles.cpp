/*
 * Sets the gray text, the density's sizes and the up picture at construction, and leaves the
 * pressed look to the state hook.
 */
#include "styles/LightGrayButtonStyles.h"

#include "styles/StyleAssets.h"

namespace tivora::styles {

namespace {
// At 320 the button is at least 80 by 66, and its hit area, 90 high from -14, ends at 76, 10 below
// that height.
const PerDensity<PictureButtonSizes> SIZES{
    {40, 33, 16, 20, 20, 4, {15, -1, 43, -1}, 45, -7},
    {60, 49, 24, 30, 30, 8, {22, -1, 66, -1}, 68, -10},
    {80, 66, 32, 40, 40, 10, {30, -1, 86, -1}, 90, -14},
};
// These are the preferenceButton pictures, so replacing those assets changes this button too.
const PerDensity<const ui::ImageClassRef*> UP{&StyleAssets::preferenceButton_backgroundUp_160,
                                              &StyleAssets::preferenceButton_backgroundUp_240,
                                              &StyleAssets::preferenceButton_backgroundUp_320};
const PerDensity<const ui::ImageClassRef*> DOWN{&StyleAssets::preferenceButton_backgroundDown_160,
                                                &StyleAssets::preferenceButton_backgroundDown_240,
                                                &StyleAssets::preferenceButton_backgroundDown_320};
} // namespace

LightGrayButtonStyles::LightGrayButtonStyles()
{
    color = 0x777777;
    verticalAlign = "top";
    drawExtendedtArea = true;
    setSizes(byDensity(SIZES));
    // Gives the button a background before the first state is written.
    background = byDensity(UP);
}

void LightGrayButtonStyles::updateCSSState()
{
    showPressed(UP, DOWN);
}

} // namespace tivora::styles
