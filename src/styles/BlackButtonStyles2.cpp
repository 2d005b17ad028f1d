/*
 * Sets up a dark button with its text at the top left, taking its sizes from the square button
 * table. Its resting picture is set at construction; updateCSSState hands both picture sets to
 * showPressed.
 */
#include "styles/BlackButtonStyles2.h"

#include "styles/StyleAssets.h"

namespace tivora::styles {

namespace {
// Only the 320 entry is a picture of its own; the first two are those BlackButtonStyles uses.
const PerDensity<const ui::ImageClassRef*> UP{&StyleAssets::blackButton_background_160,
                                              &StyleAssets::blackButton_background_240,
                                              &StyleAssets::blackButton2_background_320};
const PerDensity<const ui::ImageClassRef*> DOWN{&StyleAssets::blackButton_backgroundDown_160,
                                                &StyleAssets::blackButton_backgroundDown_240,
                                                &StyleAssets::blackButton2_backgroundDown_320};
} // namespace

BlackButtonStyles2::BlackButtonStyles2()
{
    color = 0xFFFFFF;
    verticalAlign = "top";
    horizontalAlign = "left";
    drawExtendedtArea = true;
    setSizes(byDensity(squareButtonSizes()));
    // At the other densities extendedWidth stays as it is after setSizes.
    if (applicationDPI() == 320)
        extendedWidth = 160;
    background = byDensity(UP);
}

void BlackButtonStyles2::updateCSSState()
{
    showPressed(UP, DOWN);
}

} // namespace tivora::styles
