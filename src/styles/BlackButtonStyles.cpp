/*
 * Sets the dark button's text color, alignment and sizes, and starts it with the resting picture
 * for the density. updateCSSState passes both picture sets on to showPressed, so the two sets must
 * match density by density.
 */
#include "styles/BlackButtonStyles.h"

#include "styles/StyleAssets.h"

namespace tivora::styles {

namespace {
// The entries stand in the order 160, 240, 320.
const PerDensity<const ui::ImageClassRef*> UP{&StyleAssets::blackButton_background_160,
                                              &StyleAssets::blackButton_background_240,
                                              &StyleAssets::blackButton_background_320};
const PerDensity<const ui::ImageClassRef*> DOWN{&StyleAssets::blackButton_backgroundDown_160,
                                                &StyleAssets::blackButton_backgroundDown_240,
                                                &StyleAssets::blackButton_backgroundDown_320};
} // namespace

BlackButtonStyles::BlackButtonStyles()
{
    color = 0xFFFFFF;
    verticalAlign = "top";
    drawExtendedtArea = true;
    setSizes(byDensity(darkButtonSizes()));
    background = byDensity(UP);
}

void BlackButtonStyles::updateCSSState()
{
    showPressed(UP, DOWN);
}

} // namespace tivora::styles
