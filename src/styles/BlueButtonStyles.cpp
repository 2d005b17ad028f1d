/*
 * Sets up the blue button from its own size table, with bold text and the resting picture;
 * updateCSSState hands both picture sets to showPressed.
 */
#include "styles/BlueButtonStyles.h"

#include "styles/StyleAssets.h"

namespace tivora::styles {

namespace {
// One row for each density: 160, 240, 320. Some columns grow by 1.5 and 2, such as 44, 66, 88, but
// others do not, such as 10, 17, 20, so a row can't be computed from the first.
const PerDensity<PictureButtonSizes> SIZES{
    {0, 44, 16, 20, 20, 10, {10, -1, 40, -1}, 0, 0},
    {0, 66, 24, 30, 30, 17, {16, -1, 60, -1}, 0, 0},
    {0, 88, 32, 40, 40, 20, {20, -1, 82, -1}, 0, 0},
};
const PerDensity<const ui::ImageClassRef*> UP{&StyleAssets::blueButton_background_160,
                                              &StyleAssets::blueButton_background_240,
                                              &StyleAssets::blueButton_background_320};
const PerDensity<const ui::ImageClassRef*> DOWN{&StyleAssets::blueButton_backgroundDown_160,
                                                &StyleAssets::blueButton_backgroundDown_240,
                                                &StyleAssets::blueButton_backgroundDown_320};
} // namespace

BlueButtonStyles::BlueButtonStyles()
{
    color = 0xEFEFEF;
    fontWeight = "bold";
    verticalAlign = "top";
    setSizes(byDensity(SIZES));
    background = byDensity(UP);
}

void BlueButtonStyles::updateCSSState()
{
    showPressed(UP, DOWN);
}

} // namespace tivora::styles
