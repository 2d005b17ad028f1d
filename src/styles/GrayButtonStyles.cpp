/*
 * Builds the gray button from the size and state helpers of ButtonStyles, adding its own pictures
 * and white text.
 */
#include "styles/GrayButtonStyles.h"

#include "styles/StyleAssets.h"

namespace tivora::styles {

namespace {
const PerDensity<const ui::ImageClassRef*> UP{&StyleAssets::grayButton_background_160,
                                              &StyleAssets::grayButton_background_240,
                                              &StyleAssets::grayButton_background_320};
const PerDensity<const ui::ImageClassRef*> DOWN{&StyleAssets::grayButton_backgroundDown_160,
                                                &StyleAssets::blackButton_backgroundDown_240,
                                                &StyleAssets::blackButton_backgroundDown_320};
} // namespace

GrayButtonStyles::GrayButtonStyles()
{
    color = 0xFFFFFF;
    // The label therefore sits at the paddingTop that setSizes copies from the dark button's row.
    verticalAlign = "top";
    drawExtendedtArea = true;
    setSizes(byDensity(darkButtonSizes()));
    // Shows the up picture until a state update calls showPressed.
    background = byDensity(UP);
}

void GrayButtonStyles::updateCSSState()
{
    showPressed(UP, DOWN);
}

} // namespace tivora::styles
