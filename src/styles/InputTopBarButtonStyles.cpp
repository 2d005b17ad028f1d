/*
 * Sets the sizes and the up picture once, in the constructor; a later state change goes through
 * updateCSSState to the two picture tables.
 */
#include "styles/InputTopBarButtonStyles.h"

#include "styles/StyleAssets.h"

namespace tivora::styles {

namespace {
// Rows run 160, 240, 320. At 240 the hit area is 68 high from -10, so it ends at 58, 10 below the
// least height of 48.
const PerDensity<PictureButtonSizes> SIZES{
    {40, 32, 16, 20, 20, 4, {5, -1, 10, -1}, 45, -7},
    {60, 48, 24, 30, 30, 7, {7, -1, 16, -1}, 68, -10},
    {80, 64, 32, 40, 40, 10, {10, -1, 20, -1}, 90, -14},
};
const PerDensity<const ui::ImageClassRef*> UP{&StyleAssets::searchButton_backgroundUp_160,
                                              &StyleAssets::searchButton_backgroundUp_240,
                                              &StyleAssets::searchButton_backgroundUp_320};
const PerDensity<const ui::ImageClassRef*> DOWN{&StyleAssets::searchButton_backgroundDown_160,
                                                &StyleAssets::searchButton_backgroundDown_240,
                                                &StyleAssets::searchButton_backgroundDown_320};
} // namespace

InputTopBarButtonStyles::InputTopBarButtonStyles()
{
    color = 0xFFFFFF;
    verticalAlign = "top";
    drawExtendedtArea = true;
    setSizes(byDensity(SIZES));
    // Needed before any state is written, since updateCSSState runs only from setCurrentCSSState.
    background = byDensity(UP);
}

void InputTopBarButtonStyles::updateCSSState()
{
    showPressed(UP, DOWN);
}

} // namespace tivora::styles
